#pragma once
// The 2D physics room: one Box2D world per game world, stepped by the frame loop every 0.02 s of
// game time, after every component's on_physics_step.
//
// What the game can rely on:
// - Bodies own the pose of their objects. After each step the body's pose is written to the
//   transform; a write to the transform by anyone else (or to one of its parents) moves the body
//   before the next step.
// - Structural changes (new bodies and colliders, body type, mass, size, radius, trigger flag,
//   enabled flag, layer) are applied once, as the net change, right before the next step (and
//   before any query). A body switched kinematic -> dynamic -> kinematic within one frame is left
//   alone, contacts included.
// - Collision reports (begin, stay, end) are buffered during the step and delivered after it, in
//   the order Box2D found them, to every component of the object owning each collider, on both
//   sides, once per pair of colliders (a capsule is one collider). Stays come every step while
//   touching, unless both bodies sleep. Colliders of one body never report each other. A report
//   whose receiver was destroyed or deactivated earlier in the batch is dropped, and an object
//   that goes inactive hears nothing more of what happened before. As in the usual engines,
//   reports reach disabled components too. Objects holding nothing but physics parts get none.
// - Triggers are tracked by this room itself after every step: each enabled trigger collider is
//   tested against every enabled collider (broad phase, then the exact shapes), whatever the body
//   types. Both sides are told: the trigger's object gets on_trigger_enter(other) and the other
//   collider's object gets on_trigger_enter(trigger); a trigger overlapping another trigger is one
//   pair and each side hears once. An area that grows never re-reports what it already held.
//   Leaving is reported when either side moves away or is disabled (after the step), and at once,
//   inside the call, when either side is deactivated or destroyed, so the handler can still read
//   the collider that left (the side going away hears nothing). The layer matrix filters trigger
//   pairs as it filters contacts.
// - Ray casts hit triggers, skip disabled colliders and the "ignore rays" layer 2. A ray that
//   starts inside a collider does not hit that collider (a beam leaving its cannon's muzzle, a
//   shot inside the wind area).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

class b2World;

namespace kb {

class Collider;
class Rigidbody;

constexpr int kIgnoreRaysLayer = 2;

struct RaycastHit {
  Ref<Collider> collider;
  Vec2 point{};
  Vec2 normal{};          // surface normal at the hit, facing the ray
  float distance = 0.0f;  // from the origin, in world units
  float fraction = 0.0f;  // of the cast length
  Collider* get() const;
};

namespace detail {
struct PhysicsImpl;
}

class PhysicsWorld final : public WorldSystem {
 public:
  // Box2D's usual solver settings: enough for stacked castles, and what the benchmark compares.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr float kNoLimit = 1.0e5f;  // ray length used for "no maximum distance"

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // Starts as the world's matrix (WorldOptions::layer_matrix); changes here are this world's.
  const LayerMatrix& layer_matrix() const;
  void set_layer_collision(int a, int b, bool collide);

  Vec2 gravity() const;  // (0, -9.81) unless changed
  void set_gravity(Vec2 g);

  // --- queries (they apply pending changes first)
  std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float max_distance = kNoLimit,
                                    std::uint32_t layer_mask = kAllLayers);
  // Every collider on the ray, nearest first, once each.
  std::vector<RaycastHit> raycast_all(Vec2 origin, Vec2 direction, float max_distance = kNoLimit,
                                      std::uint32_t layer_mask = kAllLayers);
  // The first collider (in creation order) containing the point, or nullptr.
  Collider* overlap_point(Vec2 point, std::uint32_t layer_mask = kAllLayers);
  std::vector<Collider*> overlap_circle(Vec2 centre, float radius,
                                        std::uint32_t layer_mask = kAllLayers);
  // The colliders a trigger overlapped at the end of the last step.
  void trigger_overlaps(const Collider& trigger, std::vector<Collider*>& out) const;
  // The same, only those on bodies awake now: what costs the awake bodies, not the whole field.
  void awake_trigger_overlaps(const Collider& trigger, std::vector<Collider*>& out) const;

  // --- state for the headless runner and tests
  // Positions, angles and velocities of every body, quantised, in creation order.
  std::uint64_t state_hash() const;
  std::size_t body_count() const;
  std::uint64_t step_count() const;

  // Applies pending changes now (the step and the queries do this themselves).
  void sync();

  void physics_step(float dt) override;

  World& world() const { return world_; }
  // Engine internals: the Box2D world, and the records shared by the room's components.
  b2World& native();
  detail::PhysicsImpl& impl() { return *impl_; }

 private:
  World& world_;
  std::unique_ptr<detail::PhysicsImpl> impl_;
};

}  // namespace kb

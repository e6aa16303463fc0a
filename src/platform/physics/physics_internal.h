#pragma once
// Records shared by the physics room's sources. Not for game code.
#include <box2d/box2d.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace kb {
class Joint;
}

namespace kb::detail {

inline b2Vec2 to_b2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 from_b2(b2Vec2 v) {
  return {v.x, v.y};
}

inline bool finite(b2Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Field comparison that treats NaN as equal to itself, so a bad value does not rebuild every step.
inline bool same(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// Bit for bit: what a field held when it was last read (a NaN equals itself, -0 differs from 0).
inline bool same_bits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

inline std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0x100000001B3ull;
}

// Identity and write count of every transform from `o` up to (not including) `stop`; any write,
// scale change or re-parenting on the way changes it. `reached` tells whether `stop` was met.
inline std::uint64_t chain_signature(const GameObject* o, const GameObject* stop, bool* reached) {
  std::uint64_t h = 1469598103934665603ull;
  for (; o && o != stop; o = o->transform().parent()) {
    h = mix(h, reinterpret_cast<std::uintptr_t>(o));
    h = mix(h, o->transform().write_serial());
  }
  if (reached) *reached = o == stop;
  return h;
}

struct BodyRec {
  b2Body* body = nullptr;
  Rigidbody* rigidbody = nullptr;  // nullptr: the static body made for a plain collider's object
  GameObject* object = nullptr;
  Ref<GameObject> object_ref;
  Ref<Rigidbody> rigidbody_ref;
  std::uint64_t seq = 0;    // creation order
  std::uint64_t chain = 0;  // the object's transform chain when last matched
  std::vector<int> colliders;
  // What the Box2D body was last set to.
  BodyType type = BodyType::Static;
  float mass = 0.0f;
  bool auto_mass = false;
  float gravity_scale = 1.0f;
  float linear_damping = 0.0f;
  float angular_damping = 0.0f;
  bool fixed_rotation = false;
  bool bullet = false;
  b2Vec2 pre_velocity{0.0f, 0.0f};
  bool alive = false;
  bool failed = false;  // taken out after its state went non-finite
  bool mass_dirty = false;
  bool nested = false;         // under another body's object: its pose is written after the others
  bool queued = false;         // in the list of bodies the next sync looks at
  bool mass_queued = false;    // in the list of bodies whose mass the next sync sets
  bool force_queued = false;   // in the list of bodies with forces for the next step
  std::uint64_t awake_at = 0;  // the last step it was awake when the step began
  std::uint64_t moved_at = 0;  // the step before which it was last moved by hand
};

struct ColliderRec {
  Collider* collider = nullptr;
  GameObject* object = nullptr;
  Ref<Collider> ref;
  Ref<GameObject> object_ref;
  int body = -1;
  std::vector<b2Fixture*> fixtures;
  std::uint64_t chain = 0;  // from the collider's object up to the body's
  // What the fixtures were built from.
  bool trigger = false;
  int layer = 0;
  float density = 0.0f, friction = 0.0f, bounciness = 0.0f;
  Vec2 rel_pos{};
  float rel_rot = 0.0f;  // radians
  Vec2 scale{1.0f, 1.0f};
  bool alive = false;
  bool in_world = false;
  bool needs_resolve = true;
  bool needs_build = true;
  bool queued = false;  // in the list of colliders the next sync looks at
  bool warned = false;
  std::vector<int> partners;       // the other sides of the trigger pairs it takes part in
  std::uint64_t noted_moving = 0;  // the step for which it is in PhysicsImpl::moved_colliders
  std::uint64_t built_at = 0;      // the step before which its fixtures or layer last changed
  std::uint64_t found_by = 0;      // the trigger query that last found it
  bool multi_fixture = false;      // built as several fixtures (capsules, split outlines, edges)
  std::uint64_t moved_checked = ~std::uint64_t{0};  // the step `moved` was worked out for
  bool moved = true;
  // The report callbacks the object's components have (Component::Callback bits), as of the
  // object's component serial `components_seen`.
  std::uint32_t hears = Component::kEveryCallback;
  std::uint64_t components_seen = ~std::uint64_t{0};
  std::uint64_t world_components_seen = ~std::uint64_t{0};  // World::component_changes()
};

enum class ReportKind { Begin, Stay, End };

struct ContactReport {
  ReportKind kind;
  Ref<Collider> a, b;
  Ref<GameObject> object_a, object_b;
  Ref<Rigidbody> body_a, body_b;
  b2Vec2 velocity_a, velocity_b;
  b2Vec2 normal;  // from a to b
  b2Vec2 points[2];
  int point_count = 0;
  // Stays read their points when first delivered, if the contact is still there.
  b2Contact* contact = nullptr;
  bool listen_a = true, listen_b = true;  // whether each side has anything that could hear it
};

// Box2D contacts are per fixture pair; reports are per collider pair. Pairs of colliders made of
// several fixtures count their touching contacts here.
struct ColliderContacts {
  int touching = 0;
  std::uint64_t begun_in = 0;   // the step the pair began touching
  std::uint64_t stayed_in = 0;  // the step its last stay was reported
};

// What lies near one trigger: every broad-phase entry whose box touched `box` (a margin around
// the trigger's own box) when it was filled, and since then everything that moved into it. Valid
// while its epoch is the tracking's: destroying any fixture starts every cache afresh.
struct TriggerCache {
  std::uint64_t epoch = 0;
  b2AABB box{};
  struct Near {
    b2Fixture* fixture;
    int child;
    b2AABB box;  // its broad-phase box when it was last seen near (it may have left since)
  };
  std::vector<Near> near;  // what was there when it was filled, then what moved in
  std::size_t filled = 0;  // how many of `near` the filling found
  int32 leaf = -1;         // its box in PhysicsImpl::trigger_boxes
};

// What triggers lie near one collider, for its look at the triggers that stood still while it
// moved: every trigger whose box met `box` when it was filled, and since then every trigger that
// moved into it. Kept by collider record; what it lists is checked when read (alive, a trigger,
// where it is now), so it stays true whatever is destroyed or rebuilt in between.
struct NearTriggers {
  b2AABB box{};
  struct Near {
    int collider;
    b2AABB box;  // the trigger's box when it was last seen near (it may have moved since)
  };
  std::vector<Near> near;
  std::size_t filled = 0;     // how many of `near` the filling found
  int32 leaf = -1;            // its box in PhysicsImpl::near_boxes; -1: not kept up to date
  std::uint64_t used_at = 0;  // the step it was last read
};

// trigger_shapes.cpp. Exact overlap of two shapes, as Box2D's own tests answer it.
bool shapes_overlap(const b2Shape* a, int ia, const b2Transform& xa, const b2Shape* b, int ib,
                    const b2Transform& xb);
// Whether a convex polygon holds a box with room to spare (the wind's field around a piece of
// debris): the exact test could only say yes.
bool polygon_holds(const b2PolygonShape& poly, const b2Transform& xf, const b2AABB& box);
// Whether a trigger overlaps a collider, shape by shape, the fixtures' boxes (the trigger's grown
// by `margin`) compared first.
bool colliders_overlap(const ColliderRec& trigger, const ColliderRec& other, float margin);

struct TriggerReport {
  bool enter;
  Ref<GameObject> receiver;
  Collider* other;  // valid for the whole step that made the report
  std::uint64_t pair;
  bool cancelled = false;
};

struct PhysicsImpl : b2ContactFilter, b2ContactListener, b2DestructionListener {
  explicit PhysicsImpl(World& w);
  ~PhysicsImpl() override;

  // b2ContactFilter / b2ContactListener / b2DestructionListener
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  // Components joining and leaving.
  void add_rigidbody(Rigidbody& rb);
  void remove_rigidbody(Rigidbody& rb);
  void add_collider(Collider& c);
  void remove_collider(Collider& c);
  void add_joint(Joint& j);
  void remove_joint(Joint& j);

  // physics_world.cpp: matching components and Box2D before a step, poses after it.
  void sync();
  void sync_body(int index);
  void sync_collider(int index);
  // What the next sync must look at (see sync()).
  void queue_body(int index);
  void queue_collider(int index);
  void queue_mass(BodyRec& b);
  void queue_forces(int index);
  void queue_written(GameObject& o);
  int resolve_body(ColliderRec& c);
  int static_body_for(GameObject& o);
  int new_body_record(GameObject& o);
  void create_b2_body(BodyRec& b);
  void destroy_body(int index);
  void apply_type(BodyRec& b);
  void apply_mass(BodyRec& b);
  void apply_pending_forces(BodyRec& b);
  void build_fixtures(int index);
  void clear_fixtures(ColliderRec& c);
  void detach_collider(int index);
  void sync_joints();
  BodyRec* awake_rigidbody(b2Body* body);
  void write_pose(BodyRec& b);
  void write_poses();
  bool check_finite(BodyRec& b, const char* when);
  // One step: begin_step (sync, forces, velocities before the step), solve (Box2D's step), then
  // the poses, the stays, the triggers and the delivery of every report.
  void step(float dt);
  void begin_step();
  void solve(float dt);
  // physics_sweep.cpp: continuous collision of the bodies that ask for it.
  void note_sweep(BodyRec& b);
  void sweep_continuous();

  // physics_reports.cpp: collision and trigger reports.
  static std::uint64_t pair_key(int a, int b);
  void track_triggers();
  void refresh_triggers();
  void fill_trigger_cache(int trigger, const b2AABB& box);
  NearTriggers& near_triggers_of(int collider, const b2AABB& box);
  void moved_near_colliders(int trigger, const b2AABB& box);
  void find_still_triggers(int collider);
  void forget_unused_near_triggers();
  void note_moving(int collider);
  void note_moving(const BodyRec& b);
  bool moved_since_last_step(ColliderRec& c);
  void mark_found(ColliderRec& c, std::uint64_t query, std::vector<int>& out);
  void add_stays();
  void report_pair(std::uint64_t key, bool enter);
  static void forget_partner(ColliderRec& c, int other);
  // physics_tracking_check.cpp. Compares the tracked pairs with every trigger tested against
  // every collider, counting the differences in tracking_faults: a check for tests.
  void check_pairs();
  void drop_pairs_of(int index, bool report_now, const std::vector<std::uint64_t>* unannounced);
  void deliver();
  void deliver_contact(ContactReport& r, bool to_a);
  void deliver_trigger(TriggerReport& r);
  // An object going inactive hears nothing more of what happened before, even if it is back
  // by the time the reports go out.
  void forget_reports_for(const GameObject& o);
  // The report callbacks of the collider's object (Component::Callback bits).
  std::uint32_t hears(ColliderRec& c);

  ColliderRec* rec_of(b2Fixture* f) {
    const auto i = static_cast<std::size_t>(f->GetUserData().pointer);
    return i > 0 && i <= colliders.size() ? &colliders[i - 1] : nullptr;
  }
  int index_of(const ColliderRec& c) const { return static_cast<int>(&c - colliders.data()); }
  std::uint32_t layer_of(const GameObject& o);

  World& world;
  b2World b2;
  b2Body* ground = nullptr;  // anchor for joints without a connected body
  LayerMatrix matrix;
  bool refilter_all = false;
  std::uint64_t matrix_changed_at = 0;
  std::vector<int> queued_bodies, queued_colliders, queued_masses, force_bodies;
  std::vector<GameObject*> written;  // scratch: transforms written since the last sync
  std::vector<int> nested_awake;     // scratch: nested bodies whose poses go second
  std::size_t live_bodies = 0;
  std::vector<BodyRec> bodies;
  std::vector<int> free_bodies;
  std::vector<int> body_order;  // creation order, dead entries dropped lazily
  std::vector<ColliderRec> colliders;
  std::vector<int> free_colliders;
  std::unordered_map<const GameObject*, int> rigidbody_of;
  std::unordered_map<const GameObject*, int> static_of;
  std::vector<int> triggers;          // colliders built as triggers
  int triggers_on[kLayerCount] = {};  // how many of them are on each layer
  std::vector<int> moved_triggers;    // scratch of each tracking
  bool triggers_dirty = false;
  std::vector<std::uint64_t> pairs;  // trigger pairs overlapping after the last step, sorted
  // Scratch of each tracking: the pairs of what moved, what it found, and the differences.
  std::vector<std::uint64_t> risk_pairs, found_pairs, next_pairs, gone_pairs, come_pairs;
  std::vector<int> found_scratch;
  std::vector<std::uint64_t> sort_scratch;
  struct TriggerPart {
    b2Fixture* fixture;
    int child;
    b2AABB box;
  };
  std::vector<TriggerPart> trigger_boxes_scratch;
  std::vector<TriggerCache> trigger_caches;      // by collider record
  std::unique_ptr<b2DynamicTree> trigger_boxes;  // the caches' boxes, to find what moved near
  std::uint64_t fixture_epoch = 1;               // counts fixtures destroyed
  std::uint64_t caches_epoch = 0;
  std::vector<NearTriggers> near_triggers;    // by collider record
  std::unique_ptr<b2DynamicTree> near_boxes;  // their boxes, to find whose a moving trigger enters
  std::vector<int> near_listed;               // the records whose lists have a box there
  std::vector<int> moved_colliders;           // moved or changed for the coming (or this) tracking
  bool check_tracking = false;
  std::uint64_t tracking_faults = 0;
  std::uint64_t tracking_seq = 1;  // counts trackings; what moved is noted for the next
  std::uint64_t query_seq = 0;
  std::vector<ContactReport> contact_reports;
  std::vector<TriggerReport> trigger_reports;
  std::vector<TriggerReport>* delivering_triggers = nullptr;
  std::size_t delivering_index = 0;
  std::vector<const b2Contact*> begun;  // contacts begun during this step
  std::unordered_map<std::uint64_t, ColliderContacts> multi_contacts;
  // Counts a contact of a pair made of several fixtures; whether it starts or ends the pair.
  bool multi_pair_changes(const ColliderRec& a, const ColliderRec& b, int delta);
  bool delivering_contacts = false;
  std::vector<ContactReport>* delivering_contact_list = nullptr;
  std::vector<const b2Contact*> ended;  // contacts ended while reports were being delivered
  std::vector<Joint*> joints;
  struct SweptBody {
    int body;
    b2Vec2 position;  // where the step began
    float angle;
  };
  std::vector<SweptBody> swept;        // the dynamic bodies awake as this step began
  std::vector<b2Fixture*> candidates;  // scratch of the sweep
  std::uint64_t body_seq = 0;
  std::uint64_t steps = 0;
  bool in_step = false;
};

}  // namespace kb::detail

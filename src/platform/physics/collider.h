#pragma once
// Base of every collider. A collider on an object without a Rigidbody of its own belongs to the
// nearest ancestor's body, or to a static body made for it when there is none; its reports go to
// the object that owns the collider. Sizes are in the object's local units (its scale applies).
#include <cstddef>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/watched.h"

namespace kb {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct PhysicsImpl;
}

class Collider : public Component {
 public:
  // Scene-editor values (and those of each shape's class). A write queues the collider, which
  // is matched before the next step. `enabled` (from Component) takes the collider out of the
  // world while false; its object's layer chooses what it meets.
  template <class T>
  using Field = Watched<T, Component>;
  Field<bool> is_trigger{this, false};  // overlaps are reported, nothing collides; adds no mass
  Field<Vec2> offset{this, Vec2{}};
  Field<float> density{this, 1.0f};  // only used by bodies whose mass comes from their colliders
  Field<float> friction{this, 0.4f};
  Field<float> bounciness{this, 0.0f};

  // The body it moves with; nullptr for a plain static collider.
  Rigidbody* attached_rigidbody() const;
  // Whether the collider is built into the physics world right now.
  bool in_world() const;
  // World bounding box of the built shape; false when it is not in the world.
  bool bounds(Vec2& min, Vec2& max) const;
  bool overlap_point(Vec2 world_point) const;

  void on_enable() override;
  void on_disable() override;
  void on_field_written() override;

  // Receives the shape in the collider object's frame, already scaled.
  class ShapeSink {
   public:
    virtual void circle(Vec2 centre, float radius) = 0;
    // Any simple outline: convex or not, any winding, any vertex count.
    virtual void polygon(const Vec2* points, std::size_t count) = 0;
    // Open chains face the left of their direction (a ground line listed left to right is solid
    // from above); loops face outwards. Two-sided chains collide from both sides.
    virtual void chain(const Vec2* points, std::size_t count, bool loop, bool one_sided) = 0;

   protected:
    ~ShapeSink() = default;
  };
  virtual void build_shape(ShapeSink& sink, Vec2 scale) const = 0;
  // Whether the shape's own fields changed since shape_built().
  virtual bool shape_changed() const = 0;
  virtual void shape_built() = 0;

 private:
  friend struct detail::PhysicsImpl;
  friend class PhysicsWorld;
  int record_ = -1;
};

}  // namespace kb

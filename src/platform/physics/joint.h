#pragma once
// What every joint shares: the body it joins this object's body to (or a fixed point of the
// world), the anchors, and whether the two bodies still collide. The component's `enabled` flag
// attaches and releases it: a disabled joint holds nothing, and an enabled one is joined again as
// it was set up, before the next step.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

struct b2Joint;

namespace kb {

class Rigidbody;
namespace detail {
struct PhysicsImpl;
}

class Joint : public Component {
 public:
  Ref<Rigidbody> connected_body;  // empty: joined to `connected_anchor` in the world
  Vec2 anchor{};                  // on this body, in its frame
  Vec2 connected_anchor{};        // on the connected body in its frame, or in the world
  bool enable_collision = false;  // whether the two bodies still collide with each other

  bool joined() const { return joint_ != nullptr; }

  void on_enable() override;
  void on_disable() override;

 protected:
  friend struct detail::PhysicsImpl;
  b2Joint* joint_ = nullptr;
  HandleId built_connected_{};
  Vec2 built_anchor_{}, built_connected_anchor_{};
  bool built_collision_ = false;
};

}  // namespace kb

#pragma once
// A spring between this object's body and another body (or a fixed point of the world): a
// Box2D distance joint with stiffness and damping.
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

struct b2Joint;

namespace kb {

class Rigidbody;
namespace detail {
struct PhysicsImpl;
}

class SpringJoint : public Component {
 public:
  Ref<Rigidbody> connected_body;        // empty: joined to `connected_anchor` in the world
  Vec2 anchor{};                        // on this body, in its frame
  Vec2 connected_anchor{};              // on the connected body in its frame, or in the world
  bool auto_configure_distance = true;  // rest length = the anchors' distance when joined
  float distance = 1.0f;
  float frequency = 1.0f;  // Hz; 0 makes a rigid rod
  float damping_ratio = 0.0f;
  bool enable_collision = false;  // whether the two bodies still collide with each other

  bool joined() const { return joint_ != nullptr; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend struct detail::PhysicsImpl;
  b2Joint* joint_ = nullptr;
  HandleId built_connected_{};
  Vec2 built_anchor_{}, built_connected_anchor_{};
  float built_distance_ = 0.0f, built_frequency_ = 0.0f, built_damping_ = 0.0f;
  bool built_collision_ = false;
};

}  // namespace kb

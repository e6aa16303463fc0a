#pragma once
// A spring between this object's body and another body (or a fixed point of the world): a
// Box2D distance joint with stiffness and damping.
#include "platform/physics/joint.h"

namespace kb {

class SpringJoint : public Joint {
 public:
  bool auto_configure_distance = true;  // rest length = the anchors' distance when first joined
  float distance = 1.0f;
  float frequency = 1.0f;  // Hz; 0 makes a rigid rod
  float damping_ratio = 0.0f;

 private:
  friend struct detail::PhysicsImpl;
  float built_distance_ = 0.0f, built_frequency_ = 0.0f, built_damping_ = 0.0f;
  bool distance_configured_ = false;  // released and re-attached, it keeps its rest length
};

}  // namespace kb

#pragma once
// A hinge between this object's body and another body (or a fixed point of the world): a Box2D
// revolute joint, optionally limited to a range of angles (the limbs of a rag doll).
//
// The joint angle is this body's rotation relative to the connected body, counted from how the
// two stood when they were joined, in degrees, counter-clockwise positive.
#include "platform/physics/joint.h"

namespace kb {

class HingeJoint : public Joint {
 public:
  // Places the connected anchor where this body's anchor is when they are first joined, so the
  // hinge holds the bodies as they stand.
  bool auto_configure_connected_anchor = true;
  bool use_limits = false;
  float lower_angle = 0.0f;  // degrees
  float upper_angle = 0.0f;  // degrees (a reversed pair is ordered)

  // The current joint angle in degrees (0 while not joined).
  float angle() const;

 private:
  friend struct detail::PhysicsImpl;
  bool built_limits_ = false;
  float built_lower_ = 0.0f, built_upper_ = 0.0f;
  bool anchor_configured_ = false;
  float reference_angle_ = 0.0f;  // radians, how the bodies stood when first joined
};

}  // namespace kb

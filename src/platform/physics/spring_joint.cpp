/*
 * Keeps a Box2D distance joint in step with the fields of each listed SpringJoint. Enabling only
 * lists the component; sync_joints later compares its fields with the built_ copies of what the
 * joint was last given, then creates, adjusts or destroys the joint. A spring whose own body is
 * not in Box2D yet waits in the list for a later sync. The list holds plain pointers, so disabling
 * must take the component out.
 */
#include "platform/physics/spring_joint.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics_internal.h"

namespace kb {

void SpringJoint::on_enable() {
  world().system<PhysicsWorld>().impl().add_joint(*this);
}

void SpringJoint::on_disable() {
  world().system<PhysicsWorld>().impl().remove_joint(*this);
}

namespace detail {

void PhysicsImpl::add_joint(SpringJoint& j) {
  if (std::find(joints.begin(), joints.end(), &j) == joints.end()) joints.push_back(&j);
}

void PhysicsImpl::remove_joint(SpringJoint& j) {
  if (j.joint_) b2.DestroyJoint(j.joint_);
  j.joint_ = nullptr;
  std::erase(joints, &j);
}

void PhysicsImpl::sync_joints() {
  for (SpringJoint* j : joints) {
    auto drop = [&] {
      if (j->joint_) b2.DestroyJoint(j->joint_);
      j->joint_ = nullptr;
    };
    Rigidbody* own = j->game_object().get<Rigidbody>();
    Rigidbody* other = j->connected_body.get();
    b2Body* a = own ? own->body_ : nullptr;
    b2Body* b = other ? other->body_ : ground;
    const bool values_ok = j->anchor.finite() && j->connected_anchor.finite() &&
                           std::isfinite(j->distance) && std::isfinite(j->frequency) &&
                           std::isfinite(j->damping_ratio);
    // A connected body that is gone leaves the spring loose rather than tied to the world.
    const bool lost = j->connected_body.id() != HandleId{} && !other;
    // Box2D does not allow a joint from a body to itself. The component stays listed, so the joint
    // comes back at the first sync that finds usable bodies and finite values.
    if (!a || !b || a == b || !values_ok || lost) {
      drop();
      continue;
    }
    // Bodies, anchors and the collision flag are fixed once a Box2D joint is made, so changing
    // them takes a new joint. So does crossing between rod and spring, whose length limits differ:
    // frequency 0 to 2 rebuilds, 2 to 4 is adjusted in place.
    const bool rebuild = !j->joint_ || j->joint_->GetBodyA() != a || j->joint_->GetBodyB() != b ||
                         j->built_connected_ != j->connected_body.id() ||
                         j->built_anchor_ != j->anchor ||
                         j->built_connected_anchor_ != j->connected_anchor ||
                         j->built_collision_ != j->enable_collision ||
                         (j->frequency > 0.0f) != (j->built_frequency_ > 0.0f);
    if (rebuild) {
      drop();
      b2DistanceJointDef def;
      def.bodyA = a;
      def.bodyB = b;
      def.localAnchorA = to_b2(j->anchor);
      def.localAnchorB = to_b2(j->connected_anchor);
      def.collideConnected = j->enable_collision;
      const b2Vec2 wa = a->GetWorldPoint(def.localAnchorA), wb = b->GetWorldPoint(def.localAnchorB);
      if (j->auto_configure_distance && !j->joint_) j->distance = (wb - wa).Length();
      def.length = std::max(j->distance, 0.0f);
      // A spring gets open limits so that its stiffness alone pulls it to length; a rod has both
      // limits pinned to the length.
      if (j->frequency > 0.0f) {
        def.minLength = 0.0f;
        def.maxLength = FLT_MAX;
        // Stiffness depends on the bodies' masses: 1 Hz with mass 1 against a static body gives (2
        // pi)^2, about 39.5.
        b2LinearStiffness(def.stiffness, def.damping, j->frequency,
                          std::max(0.0f, j->damping_ratio), a, b);
      } else {
        def.minLength = def.maxLength = def.length;
      }
      j->joint_ = b2.CreateJoint(&def);
      j->built_connected_ = j->connected_body.id();
      j->built_anchor_ = j->anchor;
      j->built_connected_anchor_ = j->connected_anchor;
      j->built_collision_ = j->enable_collision;
      j->built_distance_ = j->distance;
      j->built_frequency_ = j->frequency;
      j->built_damping_ = j->damping_ratio;
      continue;
    }
    auto* joint = static_cast<b2DistanceJoint*>(j->joint_);
    if (j->distance != j->built_distance_) {
      joint->SetLength(std::max(j->distance, 0.0f));
      if (j->frequency <= 0.0f) {
        joint->SetMinLength(joint->GetLength());
        joint->SetMaxLength(joint->GetLength());
      }
      j->built_distance_ = j->distance;
    }
    if (j->frequency != j->built_frequency_ || j->damping_ratio != j->built_damping_) {
      float stiffness = 0.0f, damping = 0.0f;
      // A rod leaves both at zero.
      if (j->frequency > 0.0f)
        b2LinearStiffness(stiffness, damping, j->frequency, std::max(0.0f, j->damping_ratio), a, b);
      joint->SetStiffness(stiffness);
      joint->SetDamping(damping);
      j->built_frequency_ = j->frequency;
      j->built_damping_ = j->damping_ratio;
    }
  }
}

}  // namespace detail
}  // namespace kb

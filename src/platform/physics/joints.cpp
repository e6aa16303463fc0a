// Joints matched with Box2D before each step: made, released, rebuilt when their bodies or
// anchors change, tuned in place otherwise.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/spring_joint.h"

namespace kb {

// Pairs Joint components with Box2D joints. Enabling only lists the component; sync_joints later
// makes the Box2D joint, once both bodies exist, and on each run either drops it, rebuilds it or
// retunes it in place. The built_ fields remember the values last handed to Box2D, and comparing
// them with the public fields is how a change is noticed. A dropped joint stays listed, so it is
// joined again once its bodies and values allow; disabling destroys it and takes it off the list.
void Joint::on_enable() {
  world().system<PhysicsWorld>().impl().add_joint(*this);
}

void Joint::on_disable() {
  world().system<PhysicsWorld>().impl().remove_joint(*this);
}

// Box2D measures from the reference angle stored when the hinge was configured, in radians; about
// 1.571 comes back as 90 degrees. An unjoined hinge reads 0.
float HingeJoint::angle() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() / kDegToRad : 0.0f;
}

namespace detail {

// The search keeps the list free of duplicates, so enabling twice still syncs the joint once.
void PhysicsImpl::add_joint(Joint& j) {
  if (std::find(joints.begin(), joints.end(), &j) == joints.end()) joints.push_back(&j);
}

// The built_ values and configured flags are left alone, which lets a joint enabled again keep its
// measured distance or reference angle.
void PhysicsImpl::remove_joint(Joint& j) {
  if (j.joint_) b2.DestroyJoint(j.joint_);
  j.joint_ = nullptr;
  std::erase(joints, &j);
}

void PhysicsImpl::sync_joints() {
  for (Joint* j : joints) {
    auto drop = [&] {
      if (j->joint_) b2.DestroyJoint(j->joint_);
      j->joint_ = nullptr;
    };
    Rigidbody* own = j->game_object().get<Rigidbody>();
    Rigidbody* other = j->connected_body.get();
    b2Body* mine = own ? own->body_ : nullptr;
    b2Body* theirs = other ? other->body_ : ground;
    auto* spring = dynamic_cast<SpringJoint*>(j);
    auto* hinge = dynamic_cast<HingeJoint*>(j);
    bool values_ok = j->anchor.finite() && j->connected_anchor.finite();
    if (spring)
      values_ok = values_ok && std::isfinite(spring->distance) &&
                  std::isfinite(spring->frequency) && std::isfinite(spring->damping_ratio);
    if (hinge)
      values_ok =
          values_ok && std::isfinite(hinge->lower_angle) && std::isfinite(hinge->upper_angle);
    // A connected body that is gone leaves the joint loose rather than tied to the world.
    const bool lost = j->connected_body.id() != HandleId{} && !other;
    // Box2D needs two different, existing bodies, and a NaN handed to its solver would spread to
    // both of them.
    if (!j->enabled || !mine || !theirs || mine == theirs || !values_ok || lost ||
        (!spring && !hinge)) {
      drop();
      continue;
    }
    // Springs pull this body (A) towards the other (B); hinges turn this body (B) about the
    // other (A), so the joint angle reads as this body's.
    b2Body* a = spring ? mine : theirs;
    b2Body* b = spring ? theirs : mine;
    // The joint's own fields moved away from what it was built with: a rebuild, and a fresh
    // automatic configuration (a joint released and attached again keeps its set-up).
    const bool moved = j->connected_body.id() != j->built_connected_ ||
                       j->anchor != j->built_anchor_ ||
                       j->connected_anchor != j->built_connected_anchor_;
    // A replaced b2Body forces a rebuild without setting moved, so the saved distance or reference
    // angle is used again instead of being measured anew.
    bool rebuild = !j->joint_ || j->joint_->GetBodyA() != a || j->joint_->GetBodyB() != b ||
                   moved || j->built_collision_ != j->enable_collision;
    // Frequency above zero makes a spring, otherwise a rigid rod, and the two need different
    // length limits. Going from 0 to 2 rebuilds; from 2 to 3 is tuned below.
    if (spring)
      rebuild = rebuild || (spring->frequency > 0.0f) != (spring->built_frequency_ > 0.0f);
    if (rebuild) {
      drop();
      if (spring) {
        b2DistanceJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = to_b2(j->anchor);
        def.localAnchorB = to_b2(j->connected_anchor);
        def.collideConnected = j->enable_collision;
        // Measured on the first build or after the ends moved, and written back to the component:
        // world anchors at (0, 0) and (3, 4) give 5.
        if (spring->auto_configure_distance && (!spring->distance_configured_ || moved)) {
          const b2Vec2 wa = a->GetWorldPoint(def.localAnchorA);
          const b2Vec2 wb = b->GetWorldPoint(def.localAnchorB);
          spring->distance = (wb - wa).Length();
        }
        spring->distance_configured_ = true;
        def.length = std::max(spring->distance, 0.0f);
        // A spring may take any length and is pulled back by its stiffness, worked out from both
        // bodies' masses; a rod has equal minimum and maximum.
        if (spring->frequency > 0.0f) {
          def.minLength = 0.0f;
          def.maxLength = FLT_MAX;
          b2LinearStiffness(def.stiffness, def.damping, spring->frequency,
                            std::max(0.0f, spring->damping_ratio), a, b);
        } else {
          def.minLength = def.maxLength = def.length;
        }
        j->joint_ = b2.CreateJoint(&def);
        // The raw field is stored, not the clamped length, so a negative distance does not look
        // changed at every sync.
        spring->built_distance_ = spring->distance;
        spring->built_frequency_ = spring->frequency;
        spring->built_damping_ = spring->damping_ratio;
      } else {
        // The present pose becomes angle 0: with b at 30 degrees and a at 10, the reference is 20.
        // The connected anchor must be settled here, before the definition below copies it.
        if (!hinge->anchor_configured_ || moved) {
          if (hinge->auto_configure_connected_anchor)
            hinge->connected_anchor =
                from_b2(a->GetLocalPoint(b->GetWorldPoint(to_b2(hinge->anchor))));
          hinge->reference_angle_ = b->GetAngle() - a->GetAngle();
          hinge->anchor_configured_ = true;
        }
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = to_b2(hinge->connected_anchor);
        def.localAnchorB = to_b2(hinge->anchor);
        def.referenceAngle = hinge->reference_angle_;
        def.collideConnected = j->enable_collision;
        def.enableLimit = hinge->use_limits;
        // Limits may be given in either order, but Box2D wants lower first: 45 and -45 become -45
        // to 45.
        def.lowerAngle = std::min(hinge->lower_angle, hinge->upper_angle) * kDegToRad;
        def.upperAngle = std::max(hinge->lower_angle, hinge->upper_angle) * kDegToRad;
        j->joint_ = b2.CreateJoint(&def);
        hinge->built_limits_ = hinge->use_limits;
        hinge->built_lower_ = hinge->lower_angle;
        hinge->built_upper_ = hinge->upper_angle;
      }
      j->built_connected_ = j->connected_body.id();
      j->built_anchor_ = j->anchor;
      // Copied after the build because a hinge may have just rewritten its connected anchor; the
      // old value would look like a move at the next sync.
      j->built_connected_anchor_ = j->connected_anchor;
      j->built_collision_ = j->enable_collision;
      continue;
    }
    // From here the ends, the collision flag and the spring-or-rod kind are unchanged, so the live
    // joint is adjusted and keeps its place in the simulation.
    if (spring) {
      auto* joint = static_cast<b2DistanceJoint*>(j->joint_);
      if (spring->distance != spring->built_distance_) {
        joint->SetLength(std::max(spring->distance, 0.0f));
        if (spring->frequency <= 0.0f) {
          joint->SetMinLength(joint->GetLength());
          joint->SetMaxLength(joint->GetLength());
        }
        spring->built_distance_ = spring->distance;
      }
      if (spring->frequency != spring->built_frequency_ ||
          spring->damping_ratio != spring->built_damping_) {
        // A rod keeps zero stiffness and damping, whatever its damping ratio.
        float stiffness = 0.0f, damping = 0.0f;
        if (spring->frequency > 0.0f)
          b2LinearStiffness(stiffness, damping, spring->frequency,
                            std::max(0.0f, spring->damping_ratio), a, b);
        joint->SetStiffness(stiffness);
        joint->SetDamping(damping);
        spring->built_frequency_ = spring->frequency;
        spring->built_damping_ = spring->damping_ratio;
      }
    } else {
      auto* joint = static_cast<b2RevoluteJoint*>(j->joint_);
      if (hinge->use_limits != hinge->built_limits_) {
        joint->EnableLimit(hinge->use_limits);
        hinge->built_limits_ = hinge->use_limits;
      }
      if (hinge->lower_angle != hinge->built_lower_ || hinge->upper_angle != hinge->built_upper_) {
        joint->SetLimits(std::min(hinge->lower_angle, hinge->upper_angle) * kDegToRad,
                         std::max(hinge->lower_angle, hinge->upper_angle) * kDegToRad);
        hinge->built_lower_ = hinge->lower_angle;
        hinge->built_upper_ = hinge->upper_angle;
      }
    }
  }
}

}  // namespace detail
}  // namespace kb

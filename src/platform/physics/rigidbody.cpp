#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics_internal.h"

namespace kb {

using detail::from_b2;
using detail::to_b2;

namespace {
bool reject(const Component& c, bool ok, const char* what) {
  if (!ok) log_error("physics: non-finite ", what, " for \"", c.game_object().name(), "\" ignored");
  return !ok;
}
}  // namespace

void Rigidbody::on_enable() {
  world().system<PhysicsWorld>().impl().add_rigidbody(*this);
}

void Rigidbody::on_disable() {
  world().system<PhysicsWorld>().impl().remove_rigidbody(*this);
}

void Rigidbody::on_field_written() {
  if (record_ >= 0) world().system<PhysicsWorld>().impl().queue_body(record_);
}

// A kinematic body at rest is a static one to Box2D (see the physics room), which keeps no
// velocity: set moving, it becomes kinematic there at once (and dynamic at the next sync, if
// that is what it was just made).
void Rigidbody::hold_moving(bool moving) {
  if (moving && body_ && body_->GetType() == b2_staticBody && body_type != BodyType::Static)
    body_->SetType(b2_kinematicBody);
}

bool Rigidbody::dynamic_now() const {
  return body_ && body_->GetType() == b2_dynamicBody && body_type == BodyType::Dynamic;
}

Vec2 Rigidbody::velocity() const {
  return body_ ? from_b2(body_->GetLinearVelocity()) : start_velocity_;
}

void Rigidbody::set_velocity(Vec2 v) {
  if (reject(*this, v.finite(), "velocity")) return;
  hold_moving(v != Vec2{});
  if (body_)
    body_->SetLinearVelocity(to_b2(v));
  else
    start_velocity_ = v;
}

float Rigidbody::angular_velocity() const {
  return (body_ ? body_->GetAngularVelocity() : start_angular_velocity_) * kRadToDeg;
}

void Rigidbody::set_angular_velocity(float deg) {
  if (reject(*this, std::isfinite(deg), "angular velocity")) return;
  hold_moving(deg != 0.0f);
  if (body_)
    body_->SetAngularVelocity(deg * kDegToRad);
  else
    start_angular_velocity_ = deg * kDegToRad;
}

Vec2 Rigidbody::position() const {
  return body_ ? from_b2(body_->GetPosition()) : transform().position();
}

float Rigidbody::rotation() const {
  return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

Vec2 Rigidbody::world_center_of_mass() const {
  return body_ ? from_b2(body_->GetWorldCenter()) : transform().position();
}

float Rigidbody::current_mass() const {
  return body_ ? body_->GetMass() : 0.0f;
}

// The physics room applies what is waiting only for the bodies that told it so.
void Rigidbody::note_pending() {
  if (record_ >= 0) world().system<PhysicsWorld>().impl().queue_forces(record_);
}

void Rigidbody::add_force(Vec2 f) {
  if (reject(*this, f.finite(), "force")) return;
  force_ += f;
  note_pending();
}

void Rigidbody::add_force_at_position(Vec2 f, Vec2 p) {
  if (reject(*this, f.finite() && p.finite(), "force")) return;
  force_ += f;
  torque_ += cross(p - world_center_of_mass(), f);
  note_pending();
}

void Rigidbody::add_impulse(Vec2 i) {
  if (reject(*this, i.finite(), "impulse")) return;
  if (dynamic_now())
    body_->ApplyLinearImpulseToCenter(to_b2(i), true);
  else
    impulse_ += i;  // applied once the body is in the world, if it is dynamic then
  note_pending();
}

void Rigidbody::add_impulse_at_position(Vec2 i, Vec2 p) {
  if (reject(*this, i.finite() && p.finite(), "impulse")) return;
  if (dynamic_now()) {
    body_->ApplyLinearImpulse(to_b2(i), to_b2(p), true);
  } else {
    impulse_ += i;
    angular_impulse_ += cross(p - world_center_of_mass(), i);
  }
  note_pending();
}

void Rigidbody::add_torque(float t) {
  if (reject(*this, std::isfinite(t), "torque")) return;
  torque_ += t;
  note_pending();
}

bool Rigidbody::is_sleeping() const {
  return body_ && !body_->IsAwake();
}

void Rigidbody::wake_up() {
  if (body_) body_->SetAwake(true);
}

}  // namespace kb

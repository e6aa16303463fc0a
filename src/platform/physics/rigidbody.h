#pragma once
// A body in the 2D physics world. It owns the pose of its object; colliders on the object and on
// children without a body of their own move with it. Its `enabled` flag changes nothing: a body
// leaves the world with its object (deactivated or destroyed) or with the component.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/watched.h"

class b2Body;

namespace kb {

namespace detail {
struct PhysicsImpl;
}

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody : public Component {
 public:
  // Scene-editor values. A write queues the body, which takes the net change of the frame
  // before the next step.
  template <class T>
  using Field = Watched<T, Component>;
  Field<BodyType> body_type{this, BodyType::Dynamic};
  Field<float> mass{this, 1.0f};           // kept through type changes; ignored with use_auto_mass
  Field<bool> use_auto_mass{this, false};  // mass from the colliders' density instead
  Field<float> gravity_scale{this, 1.0f};
  Field<float> linear_damping{this, 0.0f};
  Field<float> angular_damping{this, 0.05f};
  Field<bool> fixed_rotation{this, false};
  Field<bool> continuous{this, false};  // swept each step, so it cannot pass through things

  bool is_kinematic() const { return body_type == BodyType::Kinematic; }
  void set_kinematic(bool kinematic) {
    body_type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
  }

  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  float angular_velocity() const;  // degrees per second
  void set_angular_velocity(float degrees_per_second);

  Vec2 position() const;   // the body's origin in the world
  float rotation() const;  // degrees
  Vec2 world_center_of_mass() const;
  float current_mass() const;  // what the solver uses (0 for kinematic and static bodies)

  // A force for the next step only: a dynamic body gains F x 0.02 / mass in speed.
  void add_force(Vec2 force);
  void add_force_at_position(Vec2 force, Vec2 world_point);
  // An instant change of momentum.
  void add_impulse(Vec2 impulse);
  void add_impulse_at_position(Vec2 impulse, Vec2 world_point);
  void add_torque(float torque);  // for the next step only

  bool is_sleeping() const;
  void wake_up();
  // Whether the body is in the physics world (false before the first step after it was made,
  // and after its state went non-finite).
  bool simulated() const { return body_ != nullptr; }

  void on_enable() override;
  void on_disable() override;
  void on_field_written() override;

  b2Body* native_body() const { return body_; }  // engine internals and tests

 private:
  friend struct detail::PhysicsImpl;
  bool dynamic_now() const;
  void hold_moving(bool moving);
  void note_pending();

  int record_ = -1;
  b2Body* body_ = nullptr;
  Vec2 start_velocity_{};
  float start_angular_velocity_ = 0.0f;  // radians per second
  Vec2 force_{};
  float torque_ = 0.0f;
  Vec2 impulse_{};
  float angular_impulse_ = 0.0f;
};

}  // namespace kb

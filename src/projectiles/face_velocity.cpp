/*
 * Sets the rotation from the body's velocity each frame, so a velocity of (0, 5) gives 90 degrees.
 */
#include "projectiles/face_velocity.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void FaceVelocity::on_frame() {
  auto* rb = game_object().get<Rigidbody>();
  if (!rb || rb->is_kinematic()) return;
  const Vec2 v = rb->velocity();
  // At rest the direction would be noise or zero, so the old rotation stays.
  if (v.length_squared() < min_speed * min_speed) return;
  transform().set_rotation(atan2_deg(v.y, v.x));
}

}  // namespace kb

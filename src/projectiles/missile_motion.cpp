/*
 * Holds the shared flight arithmetic; the state stays with the caller, which passes it in again
 * each frame.
 */
#include "projectiles/missile_motion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace kb {

void missile_speed_step(Transform& t, const MissileSpeed& curve, float& altura, float& gy,
                        float& altura2, bool moving, float dt) {
  gy = altura > curve.switch_above ? curve.high : curve.low;
  // The last step carries altura just past limit. kPathMissile needs this: its factor changes from
  // 3 to 4 only above 5, which takes the speed from about 15 to 20.
  if (altura <= curve.limit) altura += dt;
  altura2 = altura * gy;
  if (moving) t.set_position(t.position() + t.right() * (altura2 * dt));
}

void missile_turn_towards(Transform& t, Vec2 to, float fraction) {
  if (to.x == 0 && to.y == 0) return;
  const float wanted = std::atan2(to.y, to.x) * 180.0f / 3.14159265358979f;
  // Picks the shorter way: from 170 to -170 the difference of -340 becomes +20.
  float delta = std::remainder(wanted - t.rotation(), 360.0f);
  t.set_rotation(t.rotation() + delta * std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace kb

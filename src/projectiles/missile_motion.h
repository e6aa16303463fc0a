#pragma once
// What every missile shares: it drives itself along its nose (its local +x) at a speed that grows
// with its flight time, and turns smoothly towards a steering target, a fraction of the way each
// frame (never in one snap). The speed curve: `altura` starts at `start` and grows with the frame
// time while it is at or below `limit`; the factor is `low`, or `high` once `altura` is above
// `switch_above`; the speed is `altura` x factor.
#include "platform/core/math.h"

namespace kb {

class Transform;

struct MissileSpeed {
  float start, limit, low, high, switch_above;
};

inline constexpr MissileSpeed kPathMissile{0, 5, 3, 4, 5};
inline constexpr MissileSpeed kFingerMissile{0, 7, 2, 2, 7};
inline constexpr MissileSpeed kCruiseMissile{2, 5, 3, 5, 5};
inline constexpr MissileSpeed kInterceptor{2, 5, 3, 6, 4};

// One frame of the speed: updates `gy`, `altura` and `altura2` and, when `moving`, moves the
// missile `altura2` x dt along its nose.
void missile_speed_step(Transform& t, const MissileSpeed& curve, float& altura, float& gy,
                        float& altura2, bool moving, float dt);
// Turns the missile's heading towards the direction of `to` (from the missile) by `fraction`
// (clamped to 0..1) along the shorter way round.
void missile_turn_towards(Transform& t, Vec2 to, float fraction);

}  // namespace kb

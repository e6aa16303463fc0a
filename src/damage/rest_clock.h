#pragma once
// How long a loose body has lain still. Loose castle blocks and fallen soldiers freeze where
// they lie once it has been long enough: a heap of debris then costs the physics nothing.
#include <cmath>

#include "platform/physics/rigidbody.h"

namespace kb {

struct RestClock {
  static constexpr double kRestAfter = 1.0;  // game seconds
  static constexpr float kSpeed = 0.03f;     // units per second
  static constexpr float kSpin = 3.0f;       // degrees per second

  double still_since = -1;  // game time since which it has lain still, or -1

  void reset() { still_since = -1; }
  // Whether `rb` has now (game time) lain still for kRestAfter; the clock restarts when it moves.
  bool rested(const Rigidbody& rb, double now) {
    const bool still = rb.velocity().length_squared() < kSpeed * kSpeed &&
                       std::fabs(rb.angular_velocity()) < kSpin;
    if (!still) {
      still_since = -1;
    } else if (still_since < 0) {
      still_since = now;
    } else if (now - still_since >= kRestAfter) {
      return true;
    }
    return false;
  }
  // Holds `rb` where it lies, kinematic at zero speed, as an unhit castle piece stands.
  static void freeze(Rigidbody& rb) {
    rb.set_velocity({});
    rb.set_angular_velocity(0);
    rb.set_kinematic(true);
  }
};

}  // namespace kb

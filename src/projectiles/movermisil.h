#pragma once
// The finger-steered missile (the player's manual missile). Launched pointing up, it climbs for
// 3 s, then turns towards the point the player taps: a press or a release sets a new target (a
// held finger does not keep moving it), and between taps it keeps turning towards the direction
// last set. Weapons set it off only after 3 s of flight.
#include "platform/core/math.h"
#include "projectiles/guided_missile.h"

namespace kb {

class Collider;

class Movermisil : public GuidedMissile {
 public:
  static constexpr float kTurn = 3.0f;
  static constexpr float kBlastRadius = 3.0f;
  static constexpr double kRemoveAfter = 2.7;
  static constexpr float kReleaseWindow = 0.1f;

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
};

}  // namespace kb

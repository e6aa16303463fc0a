#pragma once
// Clears the field between the rounds of a hand-laid attrition level for as long as it exists:
// the fallen castle and its pieces, secondary castles, mountains and TNT on the enemy's side, and
// it holds the player's cannons in reload meanwhile. Its template removes it before the next
// round is placed.
#include "platform/core/component.h"

namespace kb {

class RoundSweep : public Component {
 public:
  static constexpr float kEnemySideFrom = -27.0f;
  void on_frame() override;
};

}  // namespace kb

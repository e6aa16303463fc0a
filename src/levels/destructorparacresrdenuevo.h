#pragma once
// The league round cleaner, spawned between rounds. For as long as it exists it removes, every
// frame, the fallen enemy castle and its loose pieces, the mountains, the secondary castles, TNT
// and the player's missiles in flight, and holds the player's weapons in reload so nothing fires
// into the empty field. Its template sets how long it lives; the builder removes it before the
// next round's terrain and castle in any case.
#include "platform/core/component.h"

namespace kb {

class destructorparacresrdenuevo : public Component {
 public:
  // Pieces stand on the enemy's side from these x on (the laser league's player castles reach
  // further to the right).
  static constexpr float kEnemySideX = -27.0f;
  static constexpr float kLaserLeagueEnemySideX = -7.0f;
  static constexpr float kHeldReload = 10.0f;
  static constexpr float kHeldSlingshotReload = 5.0f;  // its next stone or bomb

  bool segurbatalaser = false;  // the laser league
  float lifetime = 5.0f;        // seconds until it removes itself

  void on_start() override;
  void on_frame() override;
};

}  // namespace kb

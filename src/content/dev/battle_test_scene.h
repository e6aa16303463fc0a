#pragma once
// "battletest" and its variants: a small battlefield for the battle interface before the real
// battle scenes exist: a ground, the battle camera, the wind, two little castles with their
// controllers and cannons, the battle kind's marker, a stand-in for the weapon panel at the
// bottom edge, and the battle interface. A development bar on the left ends the battle (win,
// lose) and adds battle gold, so every panel can be looked at by hand or by scripted presses.
#include <cstdint>

#include "platform/core/world.h"

namespace kb {

struct BattleTestSetup {
  enum class Kind { None, Individual, Time, League };
  Kind kind = Kind::Individual;
  int league = 1;                 // for Kind::League, 1..5
  bool turns = true;              // places the "batallaturnos" marker
  int enemy_cannons = 3;          // objects tagged "canon2" with the enemy cannon's damage part
  int player_cannon_objects = 2;  // objects tagged "canon1" (two make one cannon)
  std::int32_t battle_gold = 0;   // the player's castle's battle gold at the start
  bool dev_bar = true;
};

void build_battle_test(World& world, const BattleTestSetup& setup);
void register_battle_test_scenes();

}  // namespace kb

#pragma once
// "cannontest" and its variants: a battlefield for the player's cannons before the battle
// builders place one: a landscape, the battle camera, the wind, the player's castle (the store's
// selected cannon castle unless one is named) and an enemy castle from their layouts, the
// battle kind's marker and the battle interface.
#include <string>

#include "platform/core/world.h"

namespace kb {

struct CannonTestSetup {
  std::string player = {};  // a castle layout; empty: the store's selected cannon castle
  std::string enemy = "enemy_sample_1";
  std::string landscape = "hills";
  bool turns = false;  // places the "batallaturnos" marker
};

void build_cannon_test(World& world, const CannonTestSetup& setup);
void register_cannon_test_scenes();

}  // namespace kb

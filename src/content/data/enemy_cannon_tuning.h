#pragma once
// How the enemy cannons' shells fly (assets/tuning/enemy_cannon.json). The enemy's aim works with
// fixed powers and fixed steps per unit of miss, so these are what fit the aim to the field: the
// presets land near the player's castle and the steps close in on a soldier. Every kind flies
// alike, so one aim serves them all.
#include <string_view>

namespace kb {

class DataReader;
struct Tuning;

struct EnemyShotBallistics {
  float mass = 2.4f;
  float linear_damping = 0.0f;
  float gravity_scale = 1.0f;
  // The reload of the cannons of each set of enemy castles, in seconds (battles that give their
  // own reload replace it; the individual battle's is in individual_battle.json).
  float reload_easy = 15.0f;
  float reload_medium = 15.0f;
  float reload_hard = 15.0f;
};

bool read_enemy_cannon(DataReader& reader, std::string_view text, Tuning& out);

}  // namespace kb

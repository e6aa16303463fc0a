#pragma once
// How the enemy's cannons of a castle aim on a field: the castle faces a player castle on a
// landscape, with or without a mountain between them and with a steady wind, and its cannons
// fire by themselves for a while. Every shot is recorded: where it left from, its power and
// angle, the soldier it was meant for and where it came down. The enemy's shell tuning and the
// castles' cannon places are judged by these records.
#include <cstdint>
#include <string>
#include <vector>

namespace kb::castlegen {

struct AimField {
  std::string enemy = "enemy_easy_1";
  std::string player = "cannon_1";
  std::string landscape = "hills";
  std::string mountain;  // a solid mountain's landscape name, or none
  float wind = 0;        // the wind's force, positive towards the enemy
  float seconds = 120;
  int bombs = 50;  // the enemy's bomb percentage
  std::uint64_t seed = 1;
};

struct AimShot {
  int cannon = 0;  // which cannon of the castle, in creation order
  double at = 0;   // game seconds
  float x = 0, y = 0, angle = 0, power = 0;
  int kind = 1;
  float target = 0;   // the soldier's x when it fired
  float landed = 0;   // where it came down (x)
  float flight = 0;   // seconds in the air
  bool home = false;  // it came down on its own side of the field
};

struct AimReport {
  std::vector<AimShot> shots;
  int player_soldiers_at_start = 0;
  int player_soldiers_left = 0;
  double first_kill = -1;  // game seconds, or -1
  int enemy_pieces_broken = 0;
};

AimReport probe_aim(const AimField& field);

}  // namespace kb::castlegen

#pragma once
// "SceneDIFICIL", the time battle: the battle camera, the builder (tagged "CAAN") with every
// template and position it places, and the clock at the top centre. The builder makes the whole
// field as the scene is built and the battle interface follows 1.8 s later.
#include <string>

namespace kb {

class World;
class instacciadordemontanas;

namespace time_battle {

// The castles the content of the time battle adds (file names).
inline std::string monument(int n) {
  return "time_monument_" + std::to_string(n);
}
inline std::string mountain_castle(int n) {  // 1..4 easy, 5..8 medium, 9..12 hard
  return "time_mountain_castle_" + std::to_string(n);
}
// Hollow-top mountains: family 1 "rock", 2 "hills", 3 "desert", k = 1..3.
std::string hollow_mountain(int family, int k);
// Where a hollow-top mountain stands further back, behind the enemy's castle.
inline constexpr float kBackMountainX = 50.0f;

void set_templates(instacciadordemontanas& builder);
void build_scene(World& world);
void register_scene();

}  // namespace time_battle
}  // namespace kb

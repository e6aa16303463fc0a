#pragma once
// The missile weapons castle layouts place in weapon slots: the player's launcher
// "missile_launcher_player" (a rack the player taps, its panel at the bottom edge, the aim marker
// of the automatic missile to drag onto the enemy castle, and the path trigger above it whose
// two paths head right), the enemy's "missile_launcher_enemy" (the same in red, its paths
// heading left), the player's missile-defence station "missile_station", and the gun turrets
// "turret_player" and "turret_enemy".
namespace kb::missile_weapons {

inline constexpr const char* kLauncherPlayer = "missile_launcher_player";
inline constexpr const char* kLauncherEnemy = "missile_launcher_enemy";
inline constexpr const char* kStation = "missile_station";
inline constexpr const char* kTurretPlayer = "turret_player";
inline constexpr const char* kTurretEnemy = "turret_enemy";
// Where the path trigger stands above a launcher, and where the aim marker starts from it.
inline constexpr float kPathTriggerHeight = 6.0f;
inline constexpr float kMarkerStart = 76.0f;

void register_templates();

}  // namespace kb::missile_weapons

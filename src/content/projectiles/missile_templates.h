#pragma once
// What the missile weapons fire: the player's automatic and manual missiles, the enemy
// launcher's missile (tagged "Respawn", so that the shield and the player's missile-defence
// station catch it), the interceptor missile, the turrets' balls, and
// the missiles' launch flash, blast wave and ground burst.
namespace kb::missile_templates {

inline constexpr const char* kAuto = "missile_auto";
inline constexpr const char* kManual = "missile_manual";
inline constexpr const char* kEnemy = "missile_enemy";
inline constexpr const char* kInterceptor = "missile_interceptor";
inline constexpr const char* kLaunchFx = "fx_missile_launch";
inline constexpr const char* kBlastFx = "fx_missile_blast";
inline constexpr const char* kSmallBlastFx = "fx_missile_blast_small";
inline constexpr const char* kGroundFx = "fx_missile_ground";
inline constexpr const char* kTurretShotPlayer = "turret_shot_player";
inline constexpr const char* kTurretShotEnemy = "turret_shot_enemy";

void register_templates();

}  // namespace kb::missile_templates

#pragma once
// The lasers castle layouts place in weapon slots: the player's "laser_player" (a support with a
// barrel the panel turns, bulbs and a lens, the aiming object the player taps with its panel at
// the bottom edge) and the enemy's "laser_enemy" (the same in red, turning by itself). The
// muzzle of each sits close to its barrel's pivot, above the body's collider, since the beam's
// origin is taken once when the laser wakes up.
namespace kb::laser_weapons {

inline constexpr const char* kPlayer = "laser_player";
inline constexpr const char* kEnemy = "laser_enemy";
// The angle slider's range: a straight beam reaches the enemy castle at low angles.
inline constexpr float kAngleMin = -8.0f, kAngleMax = 30.0f, kAngleStart = 3.0f;
// Where the beam's origin sits from the body's centre (at any angle within the range).
inline constexpr float kPivotHeight = 0.42f, kMuzzle = 0.3f;

void register_templates();

}  // namespace kb::laser_weapons

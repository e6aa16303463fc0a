#pragma once
// The enemy's cannon, "cannon_enemy": a carriage with its damage part, the barrel that the aim
// turns, and at its muzzle the launcher with the aim and the barrel's art (switched off together
// while the cannon is broken), a warning sign over it while it is broken; and the four shots it
// fires, red-trimmed and tagged "proyectilenemigo", built on the player's bombs of the same
// families. Castle layouts place the cannon in weapon slots.
namespace kb {

class GameObject;

namespace enemy_cannon {

inline constexpr const char* kTemplate = "cannon_enemy";
// The same cannon reloading faster, for the medium and the hard enemy castles.
inline constexpr const char* kTemplateMedium = "cannon_enemy_medium";
inline constexpr const char* kTemplateHard = "cannon_enemy_hard";
// The four kinds: the ordinary shell, the two big shots the bomb percentage governs (a heavy
// blast and a time bomb), and the cluster shell that patience leads to.
inline constexpr const char* kShot = "enemy_shot";
inline constexpr const char* kShotBig = "enemy_shot_big";
inline constexpr const char* kShotCluster = "enemy_shot_cluster";
inline constexpr const char* kShotTime = "enemy_shot_time";
inline constexpr const char* kFragment = "enemy_shot_fragment";
inline constexpr const char* kMuzzleSmoke = "enemy_muzzle_smoke";
inline constexpr const char* kTrailDot = "fx_trail_dot_enemy";

// The muzzle's distance from the trunnion, along the barrel's -x.
inline constexpr float kMuzzle = 0.98f;
// The barrel at rest, before the first aim: 10 degrees above the horizon towards the player.
inline constexpr float kRestAngle = -10.0f;

// Builds one enemy cannon under `root`, reloading every `reload` seconds.
void build(GameObject& root, float reload);
// Registers the cannon, its shots and effects as castle templates.
void register_templates();

}  // namespace enemy_cannon
}  // namespace kb

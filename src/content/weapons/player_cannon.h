#pragma once
// The player's cannon, "cannon_player": a carriage with its damage part, the barrel that its
// panel turns, the muzzle with the launcher, the aim marker, the aiming object the player taps
// (on the layer rays ignore) with the panel component, and the panel itself at the bottom edge.
// Castle layouts place it in weapon slots.
namespace kb {

class GameObject;
class CannonPanelView;
class manejarcanomesconcanvaspropio;
struct Tuning;

namespace player_cannon {

inline constexpr const char* kTemplate = "cannon_player";
inline constexpr const char* kMuzzleSmoke = "muzzle_smoke";
// The panel's canvas order: over the battle's display and the end-of-turn button (the open
// ammunition grid reaches up beside it and must take the taps there), under the end panels and
// menus.
inline constexpr int kPanelOrder = 16;

// The sliders' ranges and starting values, as a scene editor sets them. The force range is
// tuned so that every part of the enemy castles can be reached (measured with the battle
// command's shots), with the projectiles' masses.
inline constexpr float kAngleMin = 0.0f, kAngleMax = 85.0f, kAngleStart = 40.0f;
inline constexpr float kForceMin = 0.0f, kForceMax = 2500.0f, kForceStart = 1250.0f;

void build(GameObject& root);
void register_templates();

// The panel's canvas under `cannon`, wired to the panel component and its view (cannon_panel.cpp).
GameObject& build_panel(GameObject& cannon, manejarcanomesconcanvaspropio& panel,
                        CannonPanelView& view, const Tuning& tuning);

}  // namespace player_cannon
}  // namespace kb

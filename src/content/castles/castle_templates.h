#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kb {

class GameObject;

// Drawing order of what stands in a castle: flags behind, then pieces, soldiers and weapons.
inline constexpr int kDecorOrder = -1;
inline constexpr int kPieceOrder = 0;
inline constexpr int kSoldierOrder = 4;
inline constexpr int kWeaponOrder = 6;

// Registers the templates castle layouts and tuning tables name (pieces, soldiers, TNT, cannons,
// projectiles) and the effects and pop-ups they spawn.
void register_castle_templates();
// The names of those templates (the content check builds every one).
const std::vector<std::string>& castle_template_names();
// Registers one of them.
void add_castle_template(std::string name, std::function<void(GameObject&)> build);

// Each family of them, registered by register_castle_templates.
void register_piece_templates();
void register_soldier_templates();
void register_projectile_templates();
void register_effect_templates();
// What castle layouts' controller slots become (cabar, cabarnuetro).
void register_castle_controllers();

}  // namespace kb

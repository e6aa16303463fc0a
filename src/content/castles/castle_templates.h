#pragma once
#include <string>
#include <vector>

namespace kb {

// Drawing order of what stands in a castle: flags behind, then pieces, soldiers and weapons.
inline constexpr int kDecorOrder = -1;
inline constexpr int kPieceOrder = 0;
inline constexpr int kSoldierOrder = 4;
inline constexpr int kWeaponOrder = 6;

// Registers the templates castle layouts and tuning tables name (pieces, soldiers, TNT, cannons,
// projectiles).
void register_castle_templates();
// The names of those templates.
const std::vector<std::string>& castle_template_names();

}  // namespace kb

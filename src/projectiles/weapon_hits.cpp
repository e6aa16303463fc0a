#include "projectiles/weapon_hits.h"

#include "platform/core/game_object.h"

namespace kb {

// The weapons' damage components (their hit points, destruction and repair) come with the
// weapons' damage; until a weapon carries one, a blast or a passing shell leaves it as it is.

void strike_weapon(GameObject& weapon,
                   const std::map<std::string, WeaponEffect, std::less<>>& effects) {
  (void)weapon;
  (void)effects;
}

void damage_weapon(GameObject& weapon, float amount) {
  (void)weapon;
  (void)amount;
}

}  // namespace kb

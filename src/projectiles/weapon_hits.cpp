#include "projectiles/weapon_hits.h"

#include "platform/core/game_object.h"

namespace kb {

void strike_weapon(GameObject& weapon,
                   const std::map<std::string, WeaponEffect, std::less<>>& effects) {
  (void)weapon;
  (void)effects;
}

}  // namespace kb

namespace kb {

void damage_weapon(GameObject& weapon, float amount) {
  (void)weapon;
  (void)amount;
}

}  // namespace kb

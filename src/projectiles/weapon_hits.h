#pragma once
// What a blast does to a weapon it reaches, by the weapon's damage component: destroy it now,
// set its hit points to 0 (it is destroyed in its next frame), or take 20 of them.
#include <map>
#include <string>

#include "projectiles/blast_rules.h"

namespace kb {

class GameObject;

void strike_weapon(GameObject& weapon,
                   const std::map<std::string, WeaponEffect, std::less<>>& effects);
// Lowers the hit points of every weapon damage component the object carries.
void damage_weapon(GameObject& weapon, float amount);

}  // namespace kb

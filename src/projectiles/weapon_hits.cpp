/*
 * Takes hit points from a weapon, or destroys it, through whichever of five damage components it
 * carries. strike_weapon looks up each component's name in the blast's effects table and lets
 * apply carry out the effect found, while damage_weapon uses no table and subtracts one amount
 * from each component present. The hit-point fields and destruction methods differ in name between
 * the components, so apply receives them as member pointers.
 */
#include "projectiles/weapon_hits.h"

#include "damage/destrccioncanon.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirellaserenemigo.h"
#include "damage/recibirdanosyreparar.h"
#include "platform/core/game_object.h"

namespace kb {

namespace {

// One weapon component: its name in the blast table, its hit points and its destruction.
template <class W, class Kill>
void apply(GameObject& weapon, const std::map<std::string, WeaponEffect, std::less<>>& effects,
           const char* name, float W::*hp, Kill kill) {
  W* w = weapon.get<W>();
  if (!w) return;
  // The name must match the table's key exactly, case included; a component with no entry is left
  // as it is.
  const auto it = effects.find(name);
  if (it == effects.end()) return;
  switch (it->second) {
    case WeaponEffect::Untouched:
      break;
    case WeaponEffect::Destroy:
      (w->*kill)();
      break;
    case WeaponEffect::SetZero:
      w->*hp = 0;
      break;
    case WeaponEffect::Minus20:
      // No lower limit is applied: 10 becomes -10.
      w->*hp -= 20;
      break;
    // Repeated blasts stop counting at zero or below: 30 goes to 10, then to -10, and stays there.
    case WeaponEffect::Minus20WhilePositive:
      if (w->*hp > 0) w->*hp -= 20;
      break;
  }
}

}  // namespace

void strike_weapon(GameObject& weapon,
                   const std::map<std::string, WeaponEffect, std::less<>>& effects) {
  apply(weapon, effects, "DestrccionCanon", &DestrccionCanon::currenthitpoints,
        &DestrccionCanon::Killing);
  apply(weapon, effects, "recibirdanosyreparar", &recibirdanosyreparar::danos,
        &recibirdanosyreparar::searoto);
  apply(weapon, effects, "Destrccioncanon2", &Destrccioncanon2::currenthitpoints,
        &Destrccioncanon2::Killing);
  apply(weapon, effects, "Destruirelcanonenemigo", &Destruirelcanonenemigo::currenthitpointsgto,
        &Destruirelcanonenemigo::Killingy);
  apply(weapon, effects, "destruirellaserenemigo", &destruirellaserenemigo::currenthitpointsgto,
        &destruirellaserenemigo::Killingy);
}

// Only lowers the numbers and calls no destruction method, so acting on zero or less is left to
// the components.
void damage_weapon(GameObject& weapon, float amount) {
  if (auto* w = weapon.get<DestrccionCanon>()) w->currenthitpoints -= amount;
  if (auto* w = weapon.get<recibirdanosyreparar>()) w->danos -= amount;
  if (auto* w = weapon.get<Destrccioncanon2>()) w->currenthitpoints -= amount;
  if (auto* w = weapon.get<Destruirelcanonenemigo>()) w->currenthitpointsgto -= amount;
  if (auto* w = weapon.get<destruirellaserenemigo>()) w->currenthitpointsgto -= amount;
}

}  // namespace kb

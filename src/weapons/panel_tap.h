#pragma once
// A weapon that opens its panel when tapped (the slingshot, the shield generator): at a press on
// the weapon's own tap shape its panel and aim marker open and every other panel and marker
// collected at the press closes, so one weapon's controls show at a time.
#include <cstdint>
#include <vector>

#include "platform/core/game_object.h"

namespace kb {

struct WeaponTap {
  std::vector<Ref<GameObject>> coleccion, coleccionapuntadores;  // what was open at the press

  // True when this frame's press landed on `weapon`'s own object (the panels are then switched).
  bool pressed(GameObject& weapon, std::uint32_t mask, const Ref<GameObject>& panel,
               const Ref<GameObject>& marker);
};

// Hides a weapon's panel and marker and every other panel and marker of the scene.
void close_weapon_panels(World& world, const Ref<GameObject>& panel, const Ref<GameObject>& marker);

}  // namespace kb

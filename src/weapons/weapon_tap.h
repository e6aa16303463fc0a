#pragma once
// Opening a weapon's panel by tapping the weapon: on a press that is not on an interface
// control, the tap shape under the pointer (of the layers in `mask`) is picked; when it is the
// weapon's own, that weapon's panel and aim marker open and every other panel and marker
// collected at the press closes, so one weapon's controls show at a time.
#include <cstdint>
#include <vector>

#include "platform/core/game_object.h"

namespace kb {

class Component;

struct WeaponTap {
  std::vector<Ref<GameObject>> coleccion, coleccionapuntadores;  // what was open at the press

  // True when this frame's press landed on `weapon`'s own object (the panels are then switched).
  bool pressed(GameObject& weapon, std::uint32_t mask, const Ref<GameObject>& panel,
               const Ref<GameObject>& marker);
};

// Hides a weapon's panel and marker and every other panel and marker of the scene.
void close_weapon_panels(World& world, const Ref<GameObject>& panel, const Ref<GameObject>& marker);

}  // namespace kb

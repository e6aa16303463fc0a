/*
 * Switches the scene from one open weapon panel to another on a tap, or closes all of them,
 * through the weapon_tap helpers.
 */
#include "weapons/panel_tap.h"

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "weapons/weapon_tap.h"

namespace kb {

bool WeaponTap::pressed(GameObject& weapon, std::uint32_t mask, const Ref<GameObject>& panel,
                        const Ref<GameObject>& marker) {
  // With no press this frame the tag look-ups are not run, and the lists keep what the last press
  // collected.
  if (!weapon.world().system<InputSystem>().pointer_down()) return false;
  weapon_tap::gather(weapon.world(), coleccion, coleccionapuntadores);
  if (!weapon_tap::tapped(weapon, static_cast<std::int32_t>(mask))) return false;
  weapon_tap::set_shown(panel, true);
  weapon_tap::set_shown(marker, true);
  weapon_tap::hide_others(coleccion, coleccionapuntadores, panel, marker);
  return true;
}

void close_weapon_panels(World& world, const Ref<GameObject>& panel,
                         const Ref<GameObject>& marker) {
  weapon_tap::set_shown(panel, false);
  weapon_tap::set_shown(marker, false);
  std::vector<Ref<GameObject>> panels, markers;
  weapon_tap::gather(world, panels, markers);
  // Empty keep references match no live entry, so nothing is spared.
  weapon_tap::hide_others(panels, markers, {}, {});
}

}  // namespace kb

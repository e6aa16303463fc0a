#include "weapons/weapon_tap.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace kb {

bool WeaponTap::pressed(GameObject& weapon, std::uint32_t mask, const Ref<GameObject>& panel,
                        const Ref<GameObject>& marker) {
  World& world = weapon.world();
  auto& input = world.system<InputSystem>();
  if (!input.pointer_down()) return false;
  // A press on an interface control belongs to the control, not to the weapon under it.
  if (world.system<UiSystem>().over_ui(input.pointer_position())) return false;
  coleccion.clear();
  coleccionapuntadores.clear();
  for (GameObject* o : world.find_all_with_tag(tags::kParacanvas)) coleccion.emplace_back(o);
  for (GameObject* o : world.find_all_with_tag(tags::kApuntadores))
    coleccionapuntadores.emplace_back(o);
  Camera* camera = world.system<RenderSystem>().main_camera();
  if (!camera) return false;
  TapShape* hit = TapShape::pick(world, camera->screen_to_world(input.pointer_position()), mask);
  if (!hit || &hit->game_object() != &weapon) return false;
  if (auto* p = panel.get()) p->set_active(true);
  if (auto* m = marker.get()) m->set_active(true);
  for (const auto& r : coleccion)
    if (auto* o = r.get(); o && !(r == panel) && o->compare_tag(tags::kParacanvas))
      o->set_active(false);
  for (const auto& r : coleccionapuntadores)
    if (auto* o = r.get(); o && !(r == marker) && o->compare_tag(tags::kApuntadores))
      o->set_active(false);
  return true;
}

void close_weapon_panels(World& world, const Ref<GameObject>& panel,
                         const Ref<GameObject>& marker) {
  if (auto* p = panel.get()) p->set_active(false);
  if (auto* m = marker.get()) m->set_active(false);
  for (GameObject* o : world.find_all_with_tag(tags::kParacanvas)) o->set_active(false);
  for (GameObject* o : world.find_all_with_tag(tags::kApuntadores)) o->set_active(false);
}

}  // namespace kb

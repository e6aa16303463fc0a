/*
 * Decides whether a press landed on a weapon, and collects, shows and hides weapon panels and
 * markers. WeaponTap calls gather before it switches anything, then shows its own pair and passes
 * the same lists to hide_others.
 */
#include "weapons/weapon_tap.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace kb::weapon_tap {

bool tapped(GameObject& own, std::int32_t layer_mask) {
  World& world = own.world();
  auto& input = world.system<InputSystem>();
  if (!input.pointer_down()) return false;
  // A press on an interface control belongs to the control, not to the weapon under it.
  if (world.system<UiSystem>().over_ui(input.pointer_position())) return false;
  Camera* camera = world.system<RenderSystem>().main_camera();
  if (!camera) return false;
  const Vec2 at = camera->screen_to_world(input.pointer_position());
  TapShape* hit = TapShape::pick(world, at, static_cast<std::uint32_t>(layer_mask));
  // Only the shape that pick returns counts, so where shapes overlap at most one weapon answers,
  // and a shape on a child object does not count for own.
  return hit && &hit->game_object() == &own;
}

void gather(World& world, std::vector<Ref<GameObject>>& panels,
            std::vector<Ref<GameObject>>& markers) {
  panels.clear();
  markers.clear();
  for (GameObject* o : world.find_all_with_tag(tags::kParacanvas)) panels.emplace_back(o);
  for (GameObject* o : world.find_all_with_tag(tags::kApuntadores)) markers.emplace_back(o);
}

void hide_others(const std::vector<Ref<GameObject>>& panels,
                 const std::vector<Ref<GameObject>>& markers, const Ref<GameObject>& keep_panel,
                 const Ref<GameObject>& keep_marker) {
  // The lists can be older than the objects' state: an entry whose object is gone or has lost its
  // tag is skipped.
  for (const auto& r : panels)
    if (auto* o = r.get(); o && !(r == keep_panel) && o->compare_tag(tags::kParacanvas))
      o->set_active(false);
  for (const auto& r : markers)
    if (auto* o = r.get(); o && !(r == keep_marker) && o->compare_tag(tags::kApuntadores))
      o->set_active(false);
}

// An empty reference is ignored, so a weapon may come without a panel or marker.
void set_shown(const Ref<GameObject>& o, bool shown) {
  if (auto* g = o.get()) g->set_active(shown);
}

}  // namespace kb::weapon_tap

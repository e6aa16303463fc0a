/*
 * Splits a press near the marker into two effects: the camera is held by clearing a flag on the
 * PinchZoom component, and dragging starts if the press picked the marker itself. The drag flag
 * lasts across frames until the release.
 */
#include "weapons/moverapuntadormisilauto.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "scenery/pinch_zoom.h"

namespace kb {

void moverapuntadormisilauto::on_start() {
  pink = world().find_component<PinchZoom>();
  seguromover = false;
}

void moverapuntadormisilauto::on_frame() {
  auto& input = world().system<InputSystem>();
  Camera* camera = world().system<RenderSystem>().main_camera();
  if (!camera) return;
  const Vec2 pointer = camera->screen_to_world(input.pointer_position());
  if (input.pointer_down()) {
    mouseWorldPoint2 = pointer;
    const Vec2 me = transform().position();
    // A square test, each axis on its own: 4 units off in both x and y still counts as near.
    if (std::fabs(pointer.x - me.x) < kNear && std::fabs(pointer.y - me.y) < kNear) {
      if (auto* p = pink.get()) p->seguromoverca = false;
      TapShape* hit = TapShape::pick(world(), pointer, static_cast<std::uint32_t>(lsayuer));
      if (hit && &hit->game_object() == &game_object()) seguromover = true;
    }
  }
  if (input.pointer_up()) {
    seguromover = false;
    if (auto* p = pink.get()) p->seguromoverca = true;
  }
  if (seguromover) transform().set_position(pointer);
}

}  // namespace kb

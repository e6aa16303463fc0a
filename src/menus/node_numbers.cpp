/*
 * Places each label's text on every frame by taking its node's position plus the offset from world
 * to screen and then to canvas units.
 */
#include "menus/node_numbers.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace kb {

void NodeNumbers::on_frame() {
  Camera* camera = world().system<RenderSystem>().main_camera();
  Canvas* c = canvas.get();
  if (!camera || !c) return;
  const Vec2 screen = camera->screen_size();
  for (const Label& l : labels) {
    GameObject* node = l.node.get();
    GameObject* text = l.text.get();
    if (!node || !text) continue;
    const Vec2 s = camera->world_to_screen(node->transform().position() + offset);
    const GameObject* cover = l.hidden_while.get();
    // The margin of 100 lets a number slide past the edge before it is hidden: on a screen 1280
    // wide, x = 1350 still counts as shown.
    const bool shown = s.x > -100 && s.x < screen.x + 100 && s.y > -100 && s.y < screen.y + 100 &&
                       !(cover && cover->active());
    if (text->active() != shown) text->set_active(shown);
    if (!shown) continue;
    if (auto* r = text->get<UiRect>()) r->position = c->screen_to_canvas(s);
  }
}

}  // namespace kb

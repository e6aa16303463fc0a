// "preview": one castle layout on its landscape, framed by the camera, with its name and counts,
// for reviewing castles by their pictures (a landscape's or mountain's name shows that instead):
//   keepbreaker --headless --scene preview --castle cannon_3 --screenshot cannon_3.png
#include "content/dev/preview.h"

#include <algorithm>
#include <string>

#include "content/castles/castle_info.h"
#include "content/castles/castle_picture.h"
#include "content/castles/castle_raising.h"
#include "content/catalogue.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {

namespace {

std::string& chosen_castle() {
  static std::string name;
  return name;
}

void build_preview(World& world) {
  GameObject& cam_obj = world.create_object("Main Camera");
  cam_obj.set_tag(tags::kMainCamera);
  Camera& cam = cam_obj.add<Camera>();
  cam.orthographic_size = 20;
  cam_obj.transform().set_position({-15, 15.31f});

  // A landscape or mountain by its name: the field as the battle camera sees it at the start
  // (a mountain at the centre of the hills).
  if (const Landscape* land = content().landscape(chosen_castle())) {
    if (land->kind == "mountain") {
      if (content().landscape("hills")) world.spawn(landscape_template("hills"));
      cam.orthographic_size = 8;
      cam_obj.transform().set_position({2, 5});
    } else {
      cam.orthographic_size = 36;
    }
    world.spawn(landscape_template(land->name));
    if (auto* r = world.find_system<RenderSystem>())
      r->set_closest_view_height(cam.orthographic_size * 2.0f);
    return;
  }
  const CastleLayout* layout = content().castle(chosen_castle());
  if (!layout && !content().castle_files.empty())
    layout = content().castle(*content().castle_files.begin());
  GameObject& canvas = make_canvas(world, "CanvasPreview");
  if (!layout) {
    make_text(canvas, "Nada", "No castle layouts", {0, 0}, {1200, 100}, 60);
    return;
  }
  const std::string land = layout->landscape.empty() ? "hills" : layout->landscape;
  if (content().landscape(land)) world.spawn(landscape_template(land));
  GameObject* castle = world.spawn(castle_template(layout->name), layout->origin);
  CastleRaising::finish_all(world);  // shown whole from the first frame

  // Frame the castle with a margin, the ground in view.
  Vec2 lo, hi;
  if (sprite_bounds(castle_sprites(*layout), lo, hi)) {
    lo.y = std::min(lo.y, layout->origin.y - 2.0f);
    float aspect = 16.0f / 9.0f;
    if (auto* r = world.find_system<RenderSystem>())
      aspect = static_cast<float>(r->screen_width()) / std::max(1, r->screen_height());
    const float half_h = std::max((hi.y - lo.y) * 0.5f, (hi.x - lo.x) * 0.5f / aspect) * 1.18f;
    cam.orthographic_size = std::max(3.0f, half_h);
    cam_obj.transform().set_position({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f + half_h * 0.06f});
  }
  if (auto* r = world.find_system<RenderSystem>())
    r->set_closest_view_height(cam.orthographic_size * 2.0f);

  const auto* info = castle ? castle->get<CastleInfo>() : nullptr;
  std::string caption = layout->name;
  if (info)
    caption += "   " + std::to_string(info->pieces) + " pieces, " + std::to_string(info->soldiers) +
               " soldiers, " + std::to_string(info->weapons) + " weapons, " +
               std::to_string(info->tnt) + " TNT";
  GameObject& label = make_text(canvas, "Nombre", caption, {60, -40}, {1800, 70}, 44, {0, 1});
  label.get<UiRect>()->pivot = {0, 1};
  auto& text = *label.get<Text>();
  text.align_x = 0.0f;
  text.bold = true;
}

}  // namespace

void set_preview_castle(std::string name) {
  chosen_castle() = std::move(name);
}

void register_preview_scene() {
  SceneRegistry::instance().add(escenas::kPreview, build_preview);
}

}  // namespace kb

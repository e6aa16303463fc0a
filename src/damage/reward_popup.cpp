#include "damage/reward_popup.h"

#include <algorithm>

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {

void RewardPopup::on_start() {
  start_ = transform().position();
  World& w = world();
  GameObject* canvas = w.find(kCanvasName);
  if (!canvas) canvas = &make_canvas(w, kCanvasName, 1);
  GameObject& label = make_text(*canvas, "Premio", text, {}, {260, 80}, font_size, {0, 0});
  auto* t = label.get<Text>();
  t->bold = true;
  t->color = color;
  t->best_fit = false;
  label_ = label;
  place();
}

void RewardPopup::on_frame() {
  age_ += world().time().delta_time();
  if (age_ >= lifetime) {
    world().destroy(game_object());
    return;
  }
  place();
}

void RewardPopup::place() {
  GameObject* label = label_.get();
  if (!label) return;
  const Vec2 at = start_ + Vec2{0, rise * age_};
  GameObject* cam_object = world().find_with_tag(tags::kMainCamera);
  Camera* cam = cam_object ? cam_object->get<Camera>() : nullptr;
  auto* canvas = label->transform().parent() ? label->transform().parent()->get<Canvas>() : nullptr;
  if (!cam || !canvas) return;
  label->get<UiRect>()->position = canvas->screen_to_canvas(cam->world_to_screen(at));
  // Full colour for the first half, then fading out.
  const float fade = std::clamp(2.0f * (1.0f - age_ / lifetime), 0.0f, 1.0f);
  label->get<Text>()->color.a = color.a * fade;
}

void RewardPopup::on_destroy() {
  if (auto* l = label_.get()) world().destroy(*l);
}

}  // namespace kb

/*
 * Shows a reward as text that follows a rising point of the field, folding neighbouring rewards
 * into one. The start reads the amount, may absorb another pop-up and only then creates the label,
 * so the label is made with the summed text. Each frame then ages the pop-up and places the label
 * again. The label hangs on the shared canvas, not under this object, so on_destroy() has to
 * remove it.
 */
#include "damage/reward_popup.h"

#include <algorithm>
#include <limits>

#include "data/vocabulary.h"
#include "menus/paginas_menu.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {

namespace {
// The number of a "+N" text, or 0.
long long parse_amount(const std::string& text) {
  // Twelve characters leave at most 11 digits, which cannot overflow a long long. "+15" gives 15,
  // while "+" and "+1a" give 0.
  if (text.size() < 2 || text.size() > 12 || text[0] != '+') return 0;
  long long n = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}
}  // namespace

void RewardPopup::take_over_a_neighbour() {
  RewardPopup* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  int showing = 0;
  for (RewardPopup* p : world().find_components<RewardPopup>()) {
    if (p == this || p->amount_ <= 0 || !p->label_.get()) continue;
    ++showing;
    const float d = distance(p->shown_at(), start_);
    if (d < best) best = d, nearest = p;
  }
  // The count leaves out this pop-up: with 8 others showing, the nearest is taken over at any
  // distance, with fewer only within 3 units.
  if (!nearest || (best > kMergeDistance && showing < kMostShown)) return;
  // The sum rises on from where the old one stands, with its fade begun again.
  amount_ = std::min(amount_ + nearest->amount_, 999'999'999LL);
  age_ = std::min(nearest->age_, lifetime * 0.25f);
  // Moves the start down by the rise already covered, so that shown_at() does not jump. With the
  // default values an old age of 1.0 is cut to 0.325, and the start lies 1.5 * 0.325 = 0.4875
  // units below the old position.
  start_ = nearest->shown_at() - Vec2{0, rise * age_};
  text = "+" + texto_oro(world(), amount_);
  world().destroy(nearest->game_object());
}

void RewardPopup::on_start() {
  start_ = transform().position();
  amount_ = parse_amount(text);
  if (amount_ > 0) take_over_a_neighbour();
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
  const Vec2 at = shown_at();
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

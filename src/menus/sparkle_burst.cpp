/*
 * Moves, shrinks and fades the object's child pictures by the time since it was shown. The first
 * enable that finds children records their sizes and alphas, and later ones only restart the
 * clock. apply() works from those records, so its scaling does not build up over frames.
 */
#include "menus/sparkle_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace kb {

void SparkleBurst::on_enable() {
  const auto& kids = transform().children();
  if (sparks_.empty()) {
    for (GameObject* c : kids) {
      auto* r = c->get<UiRect>();
      auto* i = c->get<Image>();
      sparks_.push_back({r ? r->size : Vec2{}, i ? i->color.a : 1.0f});
    }
  }
  t_ = 0.0f;
  apply();
}

void SparkleBurst::on_frame() {
  if (done()) return;
  t_ += static_cast<float>(world().time().unscaled_delta);
  apply();
}

void SparkleBurst::apply() {
  const auto& kids = transform().children();
  // Children added after the recording have no stored look and are left alone.
  const std::size_t n = std::min(kids.size(), sparks_.size());
  const float p = std::clamp((t_ - delay) / std::max(0.05f, seconds), 0.0f, 1.0f);
  const bool waiting = t_ < delay;
  for (std::size_t i = 0; i < n; ++i) {
    auto* r = kids[i]->get<UiRect>();
    auto* img = kids[i]->get<Image>();
    if (!r || !img) continue;
    // Spokes evenly round, every other one shorter and a little turned, so it reads as a burst.
    const float angle =
        6.2831853f * (static_cast<float>(i) + 0.5f * (i % 2)) / static_cast<float>(n);
    const float reach = radius * (i % 2 ? 0.7f : 1.0f) * (1.0f - (1.0f - p) * (1.0f - p));
    r->position = {std::cos(angle) * reach, std::sin(angle) * reach};
    // Grows to full size in the first fifth, then shrinks towards 0.4: at p = 0.6 the share is 1 -
    // 0.6 * 0.5 = 0.7.
    const float s = waiting ? 0.0f : (p < 0.2f ? p / 0.2f : 1.0f - 0.6f * (p - 0.2f) / 0.8f);
    r->size = {sparks_[i].size.x * s, sparks_[i].size.y * s};
    img->color.a =
        waiting || p >= 1.0f ? 0.0f : sparks_[i].alpha * std::min(1.0f, 2.0f * (1.0f - p));
  }
}

}  // namespace kb

/*
 * Turns the time since the object was shown into a scale and writes it to the object's UiRect.
 * Enabling measures the rect once and restarts the clock, on_frame() advances it until the pop has
 * settled, and disabling puts the measured size and position back.
 */
#include "menus/pop_in.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_rect.h"

namespace kb {
namespace {
constexpr float kTau = 6.28318531f;
}

float PopIn::share_at(float t) const {
  t -= delay;
  if (t <= 0.0f) return from;
  // With the defaults, growing takes 0.27 s of the 0.45 s and the remaining 0.18 s bring it from
  // 1.15 back to 1.
  const float grow = seconds * 0.6f;
  if (t < grow) {
    const float p = t / grow;
    return from + (overshoot - from) * (1.0f - (1.0f - p) * (1.0f - p));  // fast, then slower
  }
  if (t < seconds) {
    const float p = (t - grow) / std::max(1e-3f, seconds - grow);
    return overshoot + (1.0f - overshoot) * p;
  }
  if (pulse == 0.0f) return 1.0f;
  return 1.0f + pulse * std::sin(kTau * (t - seconds) / std::max(0.1f, pulse_seconds));
}

void PopIn::on_enable() {
  auto* r = game_object().get<UiRect>();
  if (!r) return;
  if (!measured_) {
    size_ = r->size;
    position_ = r->position;
    measured_ = true;
  }
  t_ = 0.0f;
  apply();
}

void PopIn::on_disable() {
  if (auto* r = game_object().get<UiRect>(); r && measured_) {
    r->size = size_;
    r->position = position_;
  }
}

void PopIn::on_frame() {
  if (!measured_ || settled()) return;
  t_ += static_cast<float>(world().time().unscaled_delta);
  apply();
}

void PopIn::apply() {
  auto* r = game_object().get<UiRect>();
  if (!r) return;
  const float s = share_at(t_);
  r->size = {size_.x * s, size_.y * s};
  // Set afresh on each call, so the shake below does not add up from frame to frame.
  r->position = position_;
  const float grow = t_ - delay;
  if (shake > 0.0f && grow > 0.0f && grow < seconds)
    r->position.x += shake * (1.0f - grow / seconds) * std::sin(kTau * 9.0f * grow);
}

}  // namespace kb

/*
 * Keeps a number within bounds that may be changed, reversed or non-finite at any time. The other
 * setters and the wheel step all end in set_value(), which cleans the input and reports changes;
 * value() clamps again on reading, since the bounds may have moved since.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace kb {

void Slider::set_value(float v) {
  float lo = std::isfinite(min_value) ? min_value : 0.0f;
  float hi = std::isfinite(max_value) ? max_value : lo;
  if (hi < lo) std::swap(lo, hi);
  if (std::isnan(v)) v = lo;  // infinities clamp to their end like any large value
  v = clamp_value(v, lo, hi);
  // Rounding can leave the range, so the ends are whole too: with a maximum of 3.6, an input of
  // 3.6 rounds to 4 and comes back to 3.
  if (whole_numbers)
    v = clamp_value(std::round(v), std::ceil(lo),
                    std::floor(hi) < std::ceil(lo) ? std::ceil(lo) : std::floor(hi));
  if (v == value_) return;
  // Stored before the callbacks, so they read the new value, and setting it again from inside one
  // ends at the check above.
  value_ = v;
  if (on_value_changed_action) on_value_changed_action(v);
  if (!on_value_changed.empty())
    if (Component* t = target.get()) t->call_method(on_value_changed);
}

float Slider::normalized_value() const {
  float lo = min_value, hi = max_value;
  // Written as a negation so that NaN bounds land here too, along with equal or reversed ones.
  if (!(hi > lo)) return 0.0f;
  return clamp_value((value() - lo) / (hi - lo), 0.0f, 1.0f);
}

void Slider::set_normalized_value(float t) {
  if (!std::isfinite(t)) t = 0.0f;
  t = clamp_value(t, 0.0f, 1.0f);
  set_value(min_value + (max_value - min_value) * t);
}

void Slider::step_by_wheel(float notches) {
  if (!std::isfinite(notches) || notches == 0.0f) return;
  const float lo = std::isfinite(min_value) ? min_value : 0.0f;
  const float hi = std::isfinite(max_value) ? max_value : lo;
  float step =
      wheel_step > 0.0f && std::isfinite(wheel_step) ? wheel_step : std::fabs(hi - lo) / 20.0f;
  float change = step * notches;
  if (whole_numbers) {
    change = std::round(change);
    // On a 0 to 5 range the default step is 0.25, which rounds to 0; one notch must still move by
    // one.
    if (change == 0.0f) change = notches > 0 ? 1.0f : -1.0f;
  }
  set_value(value() + change);
}

float Slider::value() const {
  float lo = std::isfinite(min_value) ? min_value : 0.0f;
  float hi = std::isfinite(max_value) ? max_value : lo;
  if (hi < lo) std::swap(lo, hi);
  return clamp_value(value_, lo, hi);
}

}  // namespace kb

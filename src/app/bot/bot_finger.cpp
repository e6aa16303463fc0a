/*
 * Turns a screen point or a control's name into one press and release posted to the input system.
 * The named taps ask control() for the object's laid-out box first, and post nothing when it has
 * none.
 */
#include "app/bot/bot_finger.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"

namespace kb::bot {

void BotFinger::tap(Vec2 screen) {
  auto& input = world_.system<InputSystem>();
  input.post_finger_down(kFinger, screen);
  input.post_finger_up(kFinger, screen);
}

bool BotFinger::control(std::string_view name, Vec2* centre, float* left, float* width,
                        float* height) const {
  GameObject* o = world_.find(name);
  if (!o) return false;
  auto* r = o->get<UiRect>();
  if (!r || r->screen_box.w <= 0 || r->screen_box.h <= 0) return false;  // not laid out yet
  if (centre) *centre = r->screen_box.centre();
  if (left) *left = r->screen_box.x;
  if (width) *width = r->screen_box.w;
  if (height) *height = r->screen_box.h;
  return true;
}

bool BotFinger::tap_control(std::string_view name) {
  Vec2 c;
  if (!control(name, &c)) return false;
  tap(c);
  return true;
}

bool BotFinger::tap_slider(std::string_view name, float value) {
  GameObject* o = world_.find(name);
  auto* slider = o ? o->get<Slider>() : nullptr;
  Vec2 centre;
  float left = 0, width = 0, height = 0;
  if (!slider || !control(name, &centre, &left, &width, &height)) return false;
  const float span = slider->max_value - slider->min_value;
  // A slider without a span gives t 0, which avoids dividing by zero.
  const float t = span > 0 ? std::clamp((value - slider->min_value) / span, 0.0f, 1.0f) : 0.0f;
  // The knob's centre is taken to stop half the box's height short of either end: with left 100,
  // width 200, height 20 and t 0.5 the tap lands at 100 + 10 + 0.5 * 180 = 200.
  const float r = height * 0.5f;
  tap({left + r + t * (width - 2 * r), centre.y});
  return true;
}

}  // namespace kb::bot

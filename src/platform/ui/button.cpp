/*
 * Turns presses and releases into calls of a target component's methods, looked up by name.
 * press() marks the button held, and release() acts only on a held button. click() runs the two in
 * a row. A shake is stored as nothing but its start time, from which shake_offset() works out the
 * displacement for the moment asked.
 */
#include "platform/ui/button.h"

#include <cmath>
#include <numbers>

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

void Button::bind(Component& target_component, std::string_view click_method) {
  if (!target_component.has_method(click_method)) {
    // Reported like any unknown name; the button keeps what it had.
    const MethodTable* t = target_component.method_table();
    report_unknown_method(&world(), t ? t->class_name() : std::string_view("(no method table)"),
                          click_method, target_component.game_object().name());
    return;
  }
  target = Ref<Component>(&target_component);
  on_click = std::string(click_method);
}

void Button::call(const std::string& method) {
  if (method.empty()) return;
  if (Component* t = target.get()) t->call_method(method);
}

void Button::press() {
  held_ = true;
  inside_ = true;
  if (interactable) call(on_press);
}

void Button::release(bool over_button) {
  if (!held_) return;
  // Cleared before the calls below, so a called method that releases again finds the button idle.
  held_ = false;
  inside_ = false;
  if (!interactable) {
    if (over_button) {
      shake();
      call(on_disabled_click);
    }
    return;
  }
  call(on_release);
  if (!over_button) return;
  if (refused) shake();
  if (!click_sound.empty()) world().system<AudioSystem>().play_interface(click_sound);
  if (on_click_action) on_click_action();
  call(on_click);
}

void Button::shake() {
  shake_start_ = world().time().real_time;
}

float Button::shake_offset(double now) const {
  // The start is negative until the first shake.
  if (shake_start_ < 0) return 0.0f;
  const double t = now - shake_start_;
  if (t < 0 || t >= kShakeSeconds) return 0.0f;
  // Three swings, fading out.
  const double fade = 1.0 - t / kShakeSeconds;
  // The sine runs three full periods. At a twelfth of the duration it peaks and fade is 11/12,
  // giving about 14.7.
  return static_cast<float>(16.0 * fade * std::sin(t / kShakeSeconds * 6.0 * std::numbers::pi));
}

void Button::click() {
  press();
  release(true);
}

}  // namespace kb

#include "platform/ui/button.h"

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
  held_ = false;
  inside_ = false;
  if (!interactable) {
    if (over_button) call(on_disabled_click);
    return;
  }
  call(on_release);
  if (!over_button) return;
  if (!click_sound.empty()) world().system<AudioSystem>().play_interface(click_sound);
  if (on_click_action) on_click_action();
  call(on_click);
}

void Button::click() {
  press();
  release(true);
}

}  // namespace kb

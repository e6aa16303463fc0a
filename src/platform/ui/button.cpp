#include "platform/ui/button.h"

#include <stdexcept>

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {

void Button::bind(Component& target_component, std::string click_method) {
  if (!target_component.has_method(click_method)) {
    std::string msg = cat("button \"", game_object().name(), "\": no method \"", click_method,
                          "\" to bind on object \"", target_component.game_object().name(), "\"");
    log_error(msg);
    throw std::logic_error(msg);
  }
  target = Ref<Component>(&target_component);
  on_click = std::move(click_method);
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

#pragma once
// A touch button on its object's UiRect. Press, release and click call methods of a game
// component by name (its KB_METHODS table), so scenes wire buttons like a scene editor would:
//
//   GameObject& b = make_button(panel, "BotonJugar", "Play", {0, -120}, {420, 130});
//   b.get<Button>()->bind<&Menu::jugar>(*menu_component);            // on_click -> menu->jugar()
//   b.get<Button>()->on_press = method_name<&Menu::mostrarayuda>();  // optional
//
// A click is a release over the button that was pressed. Buttons work at time scale 0, play
// the click sound, darken and shrink slightly while held, and look greyed out when not
// interactable (a tap then calls `on_disabled_click`, if set, so the game can say why, and
// shakes the button). A `refused` button is one whose press the game will turn down right now
// (too little gold, a lock): it looks dimmed, still calls its methods (the game's answer to a
// refused press, a click sound for example, stays the game's), and shakes when tapped.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class Button final : public Component {
 public:
  Ref<Component> target;
  std::string on_click;
  std::string on_press;
  std::string on_release;
  std::string on_disabled_click;
  std::function<void()> on_click_action;  // engine-side wiring (tests, sliders, tools)

  bool interactable = true;
  bool refused = false;
  Color pressed_tint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled_tint{0.55f, 0.55f, 0.55f, 0.7f};
  Color refused_tint{0.62f, 0.62f, 0.62f, 0.9f};
  float pressed_scale = 0.95f;
  std::string click_sound = "click";

  // Sets the target and its click method, checked by the compiler in the target's class table.
  template <auto Method, class T>
  void bind(T& target_component) {
    bind(target_component, method_name<Method, T>());
  }
  // The same by name (names from data); an unknown name is reported and nothing is bound.
  void bind(Component& target_component, std::string_view click_method);

  bool held() const { return held_; }                // a finger that pressed it is down
  bool pressed() const { return held_ && inside_; }  // ...and over it: the pressed look
  // Presses and releases at once, as a tap would (scripted input).
  void click();

  // A short sideways shake that tells a tap was refused.
  void shake();
  static constexpr double kShakeSeconds = 0.4;
  // The shake's sideways offset at that real time, in reference pixels (0 when still).
  float shake_offset(double real_time) const;

  // Called by the interface system.
  void press();
  void release(bool over_button);
  void set_inside(bool inside) { inside_ = inside; }

  void on_disable() override { held_ = false; }

 private:
  void call(const std::string& method);
  bool held_ = false;
  bool inside_ = false;
  double shake_start_ = -1.0;
};

}  // namespace kb

#pragma once
// Buttons whose press the game would turn down right now look so before they are tapped: each
// frame every listed button is marked refused while its condition on the game data store is
// false (the button dims and shakes when tapped, and still calls its method, so the game's own
// answer, a click or nothing at all, stays as it is). A price shown on it turns red, and a
// reason can be shown beside it while it is refused.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kb {

class DatosSobreJuego;

class RefusedButtons : public Component {
 public:
  struct Entry {
    Ref<Button> button;
    std::function<bool(const DatosSobreJuego&)> allowed;
    Ref<Text> price;         // optional: red while refused
    Ref<GameObject> reason;  // optional: shown while refused
    bool greyed = false;     // the button's own colour turns neutral grey while refused
  };
  std::vector<Entry> entries;

  static constexpr Color kPriceRed = Color::hex(0xFF6B5E);
  static constexpr Color kGrey = Color::hex(0x3A4654);
  // The look of a refused price button: grey, its price red (also used by the castle shops).
  static void show_refused(Button& b, bool refused, Text* price, Color price_color,
                           Color button_color, bool greyed);

  void add(GameObject& button, std::function<bool(const DatosSobreJuego&)> allowed,
           Text* price = nullptr, GameObject* reason = nullptr, bool greyed = false);
  void on_start() override { on_frame(); }
  void on_frame() override;

 private:
  // Each price's and button's own colour, for when it is allowed again.
  std::vector<Color> price_colors_, button_colors_;
};

}  // namespace kb

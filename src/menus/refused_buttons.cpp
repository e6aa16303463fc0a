/*
 * Tests each entry's condition against the game data store every frame and repaints its button,
 * price and reason to match. add() records the colours found at that moment, and on_frame() hands
 * them to show_refused(), which puts them back once the condition holds.
 */
#include "menus/refused_buttons.h"

#include "data/datos_sobre_juego.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace kb {

void RefusedButtons::add(GameObject& button, std::function<bool(const DatosSobreJuego&)> allowed,
                         Text* price, GameObject* reason, bool greyed) {
  entries.push_back({button.get<Button>(), std::move(allowed), price, reason, greyed});
  price_colors_.push_back(price ? price->color : Color{});
  auto* img = button.get<Image>();
  button_colors_.push_back(img ? img->color : Color{});
}

void RefusedButtons::show_refused(Button& b, bool refused, Text* price, Color price_color,
                                  Color button_color, bool greyed) {
  b.refused = refused;
  if (price) price->color = refused ? kPriceRed : price_color;
  if (greyed)
    if (auto* img = b.game_object().get<Image>()) img->color = refused ? kGrey : button_color;
}

void RefusedButtons::on_frame() {
  const DatosSobreJuego* d = DatosSobreJuego::find_by_name(world());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    // Without the store every locked button refuses, as its own test does.
    const bool refused = !d || !e.allowed || !e.allowed(*d);
    // add() keeps the colour lists in step with the entries. An entry put straight into the public
    // list, past their end, is not repainted, though its reason still follows.
    if (Button* b = e.button.get(); b && i < price_colors_.size())
      show_refused(*b, refused, e.price.get(), price_colors_[i], button_colors_[i], e.greyed);
    if (GameObject* r = e.reason.get()) r->set_active(refused);
  }
}

}  // namespace kb

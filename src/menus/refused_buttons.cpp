#include "menus/refused_buttons.h"

#include "data/datos_sobre_juego.h"
#include "platform/core/world.h"

namespace kb {

void RefusedButtons::add(GameObject& button, std::function<bool(const DatosSobreJuego&)> allowed,
                         Text* price, GameObject* reason) {
  entries.push_back({button.get<Button>(), std::move(allowed), price, reason});
  price_colors_.push_back(price ? price->color : Color{});
}

void RefusedButtons::on_frame() {
  const DatosSobreJuego* d = DatosSobreJuego::find_by_name(world());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    // Without the store every locked button refuses, as its own test does.
    const bool refused = !d || !e.allowed || !e.allowed(*d);
    if (Button* b = e.button.get()) b->refused = refused;
    if (Text* t = e.price.get(); t && i < price_colors_.size())
      t->color = refused ? kPriceRed : price_colors_[i];
    if (GameObject* r = e.reason.get()) r->set_active(refused);
  }
}

}  // namespace kb

#include "economy/purchase_confirmation.h"

#include "menus/paginas_menu.h"
#include "menus/refused_buttons.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/ui/string_table.h"

namespace kb {

void PurchaseConfirmation::ask(Component& shop, std::string method, const std::string& castle_name,
                               std::int32_t price) {
  shop_ = Ref<Component>(&shop);
  method_ = std::move(method);
  if (auto* q = question.get())
    q->text = tr("shop.confirm_question", {castle_name, texto_oro(price)});
  if (auto* p = panel.get()) p->set_active(true);
}

bool PurchaseConfirmation::open() const {
  auto* p = panel.get();
  return p && p->active_self();
}

void PurchaseConfirmation::confirm() {
  if (auto* p = panel.get()) p->set_active(false);
  if (auto* s = shop_.get()) s->call_method(method_);
  shop_ = {};
  method_.clear();
}

void PurchaseConfirmation::cancel() {
  if (auto* p = panel.get()) p->set_active(false);
  shop_ = {};
  method_.clear();
}

void CastleBuyButton::pedir() {
  auto* d = DatosSobreJuego::find_by_name(world());
  Component* s = shop.get();
  if (!s) return;
  PurchaseConfirmation* c = dialog.get();
  if (d && c && !is_owned(*d) && in_reach(*d)) {
    world().system<AudioSystem>().play_interface("click");
    c->ask(*s, method, castle_name, price);
    return;
  }
  s->call_method(method);
}

void CastleBuyButton::on_frame() {
  auto* d = DatosSobreJuego::find_by_name(world());
  const bool refused = !d || (!is_owned(*d) && !in_reach(*d));
  if (auto* b = game_object().get<Button>()) b->refused = refused;
  if (auto* t = price_text.get()) {
    if (!price_color_taken_) price_color_ = t->color, price_color_taken_ = true;
    t->color = d && d->oro < price ? RefusedButtons::kPriceRed : price_color_;
  }
}

}  // namespace kb

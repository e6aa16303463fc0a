/*
 * Puts a yes-or-no step between a buy button and its shop. The button hands the dialog a shop and
 * a method name, and confirm calls that method later, while cancel forgets both.
 */
#include "economy/purchase_confirmation.h"

#include "menus/paginas_menu.h"
#include "menus/refused_buttons.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"

namespace kb {

void PurchaseConfirmation::ask(Component& shop, std::string method, const std::string& castle_name,
                               std::int32_t price) {
  // Kept as a reference that is looked up again in confirm, so a shop that is gone by then is
  // skipped.
  shop_ = Ref<Component>(&shop);
  method_ = std::move(method);
  if (auto* q = question.get())
    q->text = tr(world(), "shop.confirm_question", {castle_name, texto_oro(world(), price)});
  if (auto* p = panel.get()) p->set_active(true);
}

bool PurchaseConfirmation::open() const {
  // A missing panel counts as closed.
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
  // Without a store or a dialog the tap falls through to the direct call below, so the button
  // still works.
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
  auto* b = game_object().get<Button>();
  if (!b) return;
  // The normal colors are read once, before the first tint; read later, they could be the red or
  // refused look and would never come back.
  if (!colors_taken_) {
    if (auto* t = price_text.get()) price_color_ = t->color;
    if (auto* img = game_object().get<Image>()) button_color_ = img->color;
    colors_taken_ = true;
  }
  RefusedButtons::show_refused(*b, refused, nullptr, {}, button_color_, true);
  // The price tag turns red when the gold is short, also while an earlier castle is missing.
  const bool short_of_gold = d && !is_owned(*d) && d->oro < price;
  if (auto* t = price_text.get())
    t->color = short_of_gold ? RefusedButtons::kPriceRed : price_color_;
  if (auto* n = short_note.get()) n->set_active(short_of_gold);
}

}  // namespace kb

#pragma once
// Castles cost thousands of gold: a tap on the buy button of a castle the player can afford and
// does not own yet asks first. Any other tap (an owned castle to select, a castle out of reach)
// goes straight to the shop, which answers as it always does.
//
// PurchaseConfirmation is the shop page's dialog; CastleBuyButton sits on each buy button, asks
// the dialog, and keeps the button's look (refused, price in red) up to date.
#include <cstdint>
#include <string>

#include "data/datos_sobre_juego.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace kb {

class PurchaseConfirmation : public Component {
 public:
  Ref<GameObject> panel;  // the dialog's canvas
  Ref<Text> question;

  // Shows the dialog; "confirm" then calls `method` of `shop`.
  void ask(Component& shop, std::string method, const std::string& castle_name, std::int32_t price);
  void confirm();
  void cancel();
  bool open() const;

  KB_METHODS(PurchaseConfirmation, {"confirm", &PurchaseConfirmation::confirm},
             {"cancel", &PurchaseConfirmation::cancel})

 private:
  Ref<Component> shop_;
  std::string method_;
};

class CastleBuyButton : public Component {
 public:
  Ref<Component> shop;                        // the shop screen whose method buys the castle
  std::string method;                         // "comprarparacastilloN"
  std::string castle_name;                    // as the page shows it
  std::int32_t price = 0;                     // 0: owned from the start
  bool DatosSobreJuego::*owned = nullptr;     // nullptr: always owned
  bool DatosSobreJuego::*previous = nullptr;  // must be owned first (cannon castles 3..8)
  Ref<Text> price_text;
  Ref<GameObject> short_note;  // says the gold is short, in words, while it is
  Ref<PurchaseConfirmation> dialog;

  // The buy button's click.
  void pedir();
  void on_start() override { on_frame(); }
  void on_frame() override;

  KB_METHODS(CastleBuyButton, {"pedir", &CastleBuyButton::pedir})

 private:
  bool is_owned(const DatosSobreJuego& d) const { return !owned || d.*owned; }
  bool in_reach(const DatosSobreJuego& d) const {
    return d.oro >= price && (!previous || d.*previous);
  }
  Color price_color_{}, button_color_{};
  bool colors_taken_ = false;
};

}  // namespace kb

// The victory and the defeat panel: the title, what the battle paid, the battles of this kind
// won and lost, the video offer, and play again or leave. Rows the battle may not need (stars,
// the time bonus, the offer) start hidden; the battle end shows them.
#include <string>

#include "content/battle/battle_interface.h"
#include "content/battle/battle_ui.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"

namespace kb::battle_ui {

namespace {

using C = manejarCanvasprincipalprimero;
constexpr Vec2 kPanelSize{1200, 880};
constexpr Color kCaption = Color::hex(0xC9CDD0);
constexpr Color kDefeatRed = Color::hex(0xFF6A5C);

GameObject& end_panel(GameObject& root, const char* name, const std::string& title, Color tint) {
  GameObject& canvas = battle_ui::canvas(root, name, battle_interface::kEndOrder, false);
  veil(canvas, Color::hex(0x0E141B, 0.5f));
  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, kPanelSize);
  panel.get<Image>()->color = Color::hex(0x1E2630, 0.96f);
  label(panel, "Titulo", title, {0, 350}, {1000, 120}, 92, tint, true);
  return panel;
}

// "Caption   (coin) amount" on one line; returns the amount.
Text& amount_row(GameObject& parent, const std::string& name, const std::string& caption, float y,
                 float font) {
  GameObject& row = make_ui_object(parent, name, {0, y}, {1100, 100});
  Text& c = label(row, "Nombre", caption, {-230, 0}, {560, 80}, 44, kCaption);
  c.align_x = 1.0f;
  make_image(row, "Moneda", "icon_coin", {110, 0}, {80, 80});
  Text& n = label(row, "Cantidad", "0", {330, 0}, {340, 100}, font, ui_style::kGold, true);
  n.align_x = 0.0f;
  return n;
}

// "Won N   Lost M".
void record_row(GameObject& parent, float y, Ref<Text>& won, Ref<Text>& lost) {
  World& w = parent.world();
  GameObject& row = make_ui_object(parent, "Registro", {0, y}, {1100, 70});
  auto pair = [&](float x, const char* key, const char* name, Ref<Text>& out) {
    Text& k = label(row, std::string("Nombre") + name, tr(w, key), {x - 95, 0}, {250, 60}, 38,
                    kCaption);
    k.align_x = 1.0f;
    Text& v = label(row, name, "0", {x + 95, 0}, {130, 64}, 48, ui_style::kText, true);
    v.align_x = 0.0f;
    out = &v;
  };
  pair(-230, "battle.won", "Ganadas", won);
  pair(230, "battle.lost", "Perdidas", lost);
}

// The coin, amount and caption of a video offer (the caption rides on the amount, so they show
// and hide together); the buttons come from the caller.
void offer_amount(GameObject& panel, const char* name, float x, float y, float caption_y,
                  Ref<Image>& coin, Ref<Text>& amount) {
  GameObject& img = make_image(panel, std::string("Imagen") + name, "icon_coin", {x, y}, {96, 96});
  img.set_active(false);
  coin = img.get<Image>();
  const Vec2 at{x + 170, y};
  Text& t = label(panel, std::string("Texto") + name, "+0", at, {220, 90}, 60, ui_style::kGold,
                  true);
  t.align_x = 0.0f;
  t.game_object().set_active(false);
  amount = &t;
  label(t.game_object(), "Oferta", tr(panel.world(), "battle.video_offer"),
        {-at.x, caption_y - at.y}, {1000, 56}, 36, kCaption);
}

void victory(GameObject& root, C& c) {
  World& w = root.world();
  GameObject& panel = end_panel(root, "PanelVictoria", tr(w, "battle.victory"), ui_style::kGold);
  c.ganamos = panel.transform().parent();

  GameObject& stars = make_ui_object(panel, "Estrellas", {0, 238}, {520, 130});
  for (int i = 0; i < 3; ++i) {
    GameObject& s = make_image(stars, "Estrella" + std::to_string(i + 1), c.star_empty_sprite,
                               {(i - 1) * 160.0f, i == 1 ? 10.0f : 0.0f}, {124, 124});
    c.star_images[static_cast<std::size_t>(i)] = s.get<Image>();
  }
  stars.set_active(false);
  c.stars_row = &stars;

  c.recompensagane = &amount_row(panel, "Premio", tr(w, "battle.gold_earned"), 110, 76);
  GameObject& bonus = make_ui_object(panel, "PremioTiempo", {0, 10}, {1100, 90});
  c.recompensatime = &amount_row(bonus, "Fila", tr(w, "battle.time_bonus"), 0, 56);
  bonus.set_active(false);
  c.recompensatimecombat = &bonus;
  record_row(panel, -70, c.ganarganar, c.ganarperder);

  offer_amount(panel, "OroVideo", -470, -215, -135, c.imagenororea, c.texororewar);
  GameObject& watch = make_button(panel, "BotonVideo", tr(w, "battle.watch_video"), {90, -215},
                                  {380, 116}, "icon_play", kGreen);
  watch.get<Button>()->bind<&C::ponervideoreward>(c);  // the button clicks: the video speaks
  watch.set_active(false);
  c.botonniveles = &watch;
  GameObject& no = button<&C::rechazarvideoreward>(panel, "BotonSinVideo",
                                                   tr(w, "battle.no_thanks"), {400, -215},
                                                   {220, 116}, c, {}, ui_style::kButtonNeutral);
  no.set_active(false);
  c.botonsinniveles = &no;

  GameObject& again = button<&C::volverajugar>(panel, "BotonVolverJugarVictoria",
                                               tr(w, "battle.play_again"), {-250, -352},
                                               {460, 124}, c, "icon_back");
  again.set_active(false);
  c.botonvolverajugar = &again;
  button<&C::salir>(panel, "BotonSalirVictoria", tr(w, "battle.leave"), {250, -352}, {460, 124},
                    c, "menu_power", ui_style::kButtonNeutral);
}

void defeat(GameObject& root, C& c) {
  World& w = root.world();
  GameObject& panel = end_panel(root, "PanelDerrota", tr(w, "battle.defeat"), kDefeatRed);
  c.perdi = panel.transform().parent();

  c.recompensaperdi = &amount_row(panel, "Consuelo", tr(w, "battle.consolation"), 170, 76);
  record_row(panel, 50, c.perderganar, c.perderperder);

  offer_amount(panel, "OroVideoDerrota", -330, -190, -90, c.imagenororeaperder,
               c.texororewarperder);
  GameObject& watch = make_button(panel, "BotonVideoDerrota", tr(w, "battle.watch_video"),
                                  {200, -190}, {420, 116}, "icon_play", kGreen);
  watch.get<Button>()->bind<&C::ponervideoreward>(c);
  watch.set_active(false);
  c.botonnivelesperder = &watch;

  GameObject& again = button<&C::volverajugar>(panel, "BotonVolverJugarDerrota",
                                               tr(w, "battle.play_again"), {-250, -352},
                                               {460, 124}, c, "icon_back");
  again.set_active(false);
  c.botonvolverajugarperder = &again;
  button<&C::salir>(panel, "BotonSalirDerrota", tr(w, "battle.leave"), {250, -352}, {460, 124}, c,
                    "menu_power", ui_style::kButtonNeutral);
}

}  // namespace

void build_end_panels(GameObject& root, C& c) {
  victory(root, c);
  defeat(root, c);
}

}  // namespace kb::battle_ui

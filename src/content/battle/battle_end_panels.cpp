// The victory and the defeat panel: the title, what the battle paid, the battles of this kind
// won and lost, the video offer, and play again or leave. Rows the battle may not need (stars,
// the time bonus, the offer, play again) start hidden; the battle end shows them, and the
// panel closes up around what is shown.
#include <string>

#include "content/battle/battle_interface.h"
#include "content/battle/battle_ui.h"
#include "content/battle/ui_stack.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"

namespace kb::battle_ui {

namespace {

using C = manejarCanvasprincipalprimero;
constexpr float kPanelWidth = 1120;
// Centred in the panel, a row of this width leaves 30 units free on either side.
constexpr float kRowWidth = 1060;
constexpr Color kCaption = Color::hex(0xC9CDD0);
constexpr Color kDefeatRed = Color::hex(0xFF6A5C);

// Adds a new UiStack each time, so call it once per object. Only the end panel asks for fit; the
// rows keep the size they were made with.
UiStack& stack(GameObject& o, bool vertical, float spacing, float padding = 0, bool fit = false) {
  auto& s = o.add<UiStack>();
  s.vertical = vertical;
  s.spacing = spacing;
  s.padding = padding;
  s.fit = fit;
  return s;
}

// Returns the inner panel, to which callers add their rows, and not the canvas. The canvas stays
// reachable as the panel's parent, and both victory and exits rely on that.
GameObject& end_panel(GameObject& root, const char* name, const std::string& title, Color tint) {
  GameObject& canvas = battle_ui::canvas(root, name, battle_interface::kEndOrder, false);
  veil(canvas, Color::hex(0x0E141B, 0.5f));
  // The height of 700 is only a starting value, because the stack added below is told to fit its
  // contents.
  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, {kPanelWidth, 700});
  panel.get<Image>()->color = Color::hex(0x1E2630, 0.96f);
  stack(panel, true, 22, 36, true);
  label(panel, "Titulo", title, {0, 0}, {1000, 110}, 88, tint, true);
  return panel;
}

// "Caption   (coin) amount" on one line; returns the amount.
Text& amount_row(GameObject& parent, const std::string& name, const std::string& caption,
                 float font) {
  // The caption's box ends at x = 50, the coin covers 70 to 150 and the amount starts at 160.
  // Aligning the two texts towards the coin keeps the line together whatever their lengths. The
  // row is 20 units taller than the font.
  GameObject& row = make_ui_object(parent, name, {0, 0}, {kRowWidth, font + 20});
  Text& c = label(row, "Nombre", caption, {-230, 0}, {560, 80}, 44, kCaption);
  c.align_x = 1.0f;
  make_image(row, "Moneda", "icon_coin", {110, 0}, {80, 80});
  Text& n = label(row, "Cantidad", "0", {330, 0}, {340, font + 20}, font, ui_style::kGold, true);
  n.align_x = 0.0f;
  return n;
}

// "Won N   Lost M".
void record_row(GameObject& parent, Ref<Text>& won, Ref<Text>& lost) {
  World& w = parent.world();
  GameObject& row = make_ui_object(parent, "Registro", {0, 0}, {kRowWidth, 64});
  // Both texts are aligned towards x: the caption ends 12 units before it and the number starts 12
  // after. For x = -230 that gives -242 and -218, so the gap holds for numbers of any length.
  auto pair = [&](float x, const char* key, const char* name, Ref<Text>& out) {
    Text& k =
        label(row, std::string("Nombre") + name, tr(w, key), {x - 137, 0}, {250, 60}, 38, kCaption);
    k.align_x = 1.0f;
    Text& v = label(row, name, "0", {x + 77, 0}, {130, 64}, 48, ui_style::kText, true);
    v.align_x = 0.0f;
    // Written through the reference, so the controller's own field ends up pointing at this
    // number.
    out = &v;
  };
  pair(-230, "battle.won", "Ganadas", won);
  pair(230, "battle.lost", "Perdidas", lost);
}

// The video offer's row: the coin and the amount, then the buttons the caller adds.
GameObject& offer_row(GameObject& panel, const char* name, Ref<Image>& coin, Ref<Text>& amount) {
  // The row lays its children out in the order they are created: coin, amount, then whatever
  // buttons the caller adds. Coin and amount start hidden one by one while the row itself stays
  // active, so each has to be switched on separately.
  GameObject& row = make_ui_object(panel, std::string("Oferta") + name, {0, 0}, {kRowWidth, 116});
  stack(row, false, 20);
  GameObject& img = make_image(row, "Moneda", "icon_coin", {0, 0}, {84, 84});
  img.set_active(false);
  coin = img.get<Image>();
  Text& t = label(row, "Cantidad", "+0", {0, 0}, {210, 90}, 56, ui_style::kGold, true);
  t.align_x = 0.0f;
  // The caller keeps only the Text, so whoever shows the amount has to activate the object that
  // carries it.
  t.game_object().set_active(false);
  amount = &t;
  return row;
}

GameObject& watch_button(GameObject& row, const char* name, C& c) {
  GameObject& watch = make_button(row, name, tr(row.world(), "battle.watch_video"), {0, 0},
                                  {420, 112}, "icon_play", kGreen);
  label_font(watch, 40);
  // Both panels bind the same method, so the call itself does not tell which panel it came from.
  watch.get<Button>()->bind<&C::ponervideoreward>(c);  // the button clicks: the video speaks
  watch.set_active(false);
  return watch;
}

// Play again (hidden until the battle kind shows it) and leave, centred together.
void exits(GameObject& panel, const char* suffix, C& c, Ref<GameObject>& play_again) {
  World& w = panel.world();
  GameObject& row = make_ui_object(panel, "Botones", {0, 0}, {kRowWidth, 124});
  // Two buttons of 500 and the gap of 40 take 1040 of the row's 1060 units.
  stack(row, false, 40);
  GameObject& again =
      button<&C::volverajugar>(row, std::string("BotonVolverJugar") + suffix,
                               tr(w, "battle.play_again"), {0, 0}, {500, 124}, c, "icon_replay");
  label_font(again, 44);
  again.set_active(false);
  // Each panel passes its own field here, so the battle can show the button on one panel without
  // touching the other.
  play_again = &again;
  GameObject& leave =
      button<&C::salir>(row, std::string("BotonSalir") + suffix, tr(w, "battle.leave"), {0, 0},
                        {500, 124}, c, "menu_power", ui_style::kButtonNeutral);
  label_font(leave, 44);
  // Back, on an end panel, leaves the battle.
  auto& canvas = *panel.transform().parent()->get<Canvas>();
  // The panel has to be a direct child of its canvas, as end_panel makes it; the parent and its
  // Canvas are used unchecked.
  canvas.back_button = leave.get<Button>();
  canvas.modal = true;
}

void victory(GameObject& root, C& c) {
  World& w = root.world();
  // Rows stack in the order they are created, so moving a block below also moves it on screen.
  GameObject& panel = end_panel(root, "PanelVictoria", tr(w, "battle.victory"), ui_style::kGold);
  // Keeps the canvas and not the panel, so that switching it takes the veil along.
  c.ganamos = panel.transform().parent();

  GameObject& stars = make_ui_object(panel, "Estrellas", {0, 0}, {520, 176});
  // The stars sit at x = -160, 0 and 160, the middle one 12 units higher. All begin with the empty
  // sprite, so an unearned star needs no change.
  for (int i = 0; i < 3; ++i) {
    GameObject& s = make_image(stars, "Estrella" + std::to_string(i + 1), c.star_empty_sprite,
                               {(i - 1) * 160.0f, i == 1 ? 30.0f : 18.0f}, {124, 124});
    c.star_images[static_cast<std::size_t>(i)] = s.get<Image>();
  }
  // This line's top edge, at -44, is exactly where the two outer stars end.
  c.stars_text =
      &label(stars, "TextoEstrellas", "", {0, -66}, {520, 44}, 32, ui_style::kGold, true);
  stars.add<UiStackRow>();
  stars.set_active(false);
  c.stars_row = &stars;

  // amount_row returns only the amount, so this wrapper supplies one object that hides caption,
  // coin and number together. Its height of 76 is the row's font of 56 plus 20.
  GameObject& bonus = make_ui_object(panel, "PremioTiempo", {0, 0}, {kRowWidth, 76});
  c.recompensatime = &amount_row(bonus, "Fila", tr(w, "battle.time_bonus"), 56);
  bonus.set_active(false);
  c.recompensatimecombat = &bonus;
  c.recompensagane = &amount_row(panel, "Premio", tr(w, "battle.gold_earned"), 76);
  record_row(panel, c.ganarganar, c.ganarperder);

  GameObject& offer = offer_row(panel, "Victoria", c.imagenororea, c.texororewar);
  c.botonniveles = &watch_button(offer, "BotonVideo", c);
  // Only the victory offer can be declined. With this button the row needs 1054 of its 1060 units,
  // gaps included, so a wider button would not fit.
  GameObject& no =
      button<&C::rechazarvideoreward>(offer, "BotonSinVideo", tr(w, "battle.no_thanks"), {0, 0},
                                      {280, 112}, c, {}, ui_style::kButtonNeutral);
  label_font(no, 36);
  no.set_active(false);
  c.botonsinniveles = &no;

  exits(panel, "Victoria", c, c.botonvolverajugar);
}

// Follows the same steps as victory but fills a separate set of fields, and has no stars, time
// bonus or refusal button.
void defeat(GameObject& root, C& c) {
  World& w = root.world();
  GameObject& panel = end_panel(root, "PanelDerrota", tr(w, "battle.defeat"), kDefeatRed);
  c.perdi = panel.transform().parent();
  c.recompensaperdi = &amount_row(panel, "Consuelo", tr(w, "battle.consolation"), 76);
  record_row(panel, c.perderganar, c.perderperder);
  GameObject& offer = offer_row(panel, "Derrota", c.imagenororeaperder, c.texororewarperder);
  c.botonnivelesperder = &watch_button(offer, "BotonVideoDerrota", c);
  exits(panel, "Derrota", c, c.botonvolverajugarperder);
}

}  // namespace

// Fills the controller's panel fields, so it has to run before anything uses them.
void build_end_panels(GameObject& root, C& c) {
  victory(root, c);
  defeat(root, c);
}

}  // namespace kb::battle_ui

/*
 * Builds the canvas where the player picks a castle, an enemy and a battle mode before the fight.
 * One DifficultyChooser on the canvas ties it together: each card calls one of its methods by
 * name, and the row functions store the cards' rings in its mark arrays, in the order the choices
 * are shown. The canvas and the chooser are made first, because the rows need a chooser to bind to
 * and write into.
 */
#include "content/levels/difficulty_chooser_ui.h"

#include <string>
#include <string_view>

#include "content/menus/menu_kit.h"
#include "levels/difficulty_chooser.h"
#include "levels/game_maneger_crearbatalla.h"
#include "menus/controlador_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {

namespace {

using C = DifficultyChooser;

constexpr int kChooserOrder = 50;  // over the battle's display and the wind, under loading veils
constexpr Vec2 kPanelSize{1700, 940};
constexpr float kRowLeft = -810;  // row titles start here, inside the panel's left edge
constexpr Color kEasy = Color::hex(0x4C9A3A);
constexpr Color kMedium = Color::hex(0xD99A00);
constexpr Color kHard = Color::hex(0xD83A34);
constexpr Color kCard = Color::hex(0x2F6FDB);
constexpr Color kMode = Color::hex(0x3A4654);

// A choice: a tappable card and the gold ring behind it that shows it is the one chosen.
struct Card {
  GameObject* button;
  GameObject* ring;
};

// Makes the ring as a sibling of the button, not its child, so the ring can be shown or hidden
// without touching the card. `method` is bound by name on the chooser, and the caller stores the
// returned ring under the index of its choice.
Card card(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color, C& c,
          std::string_view method) {
  // Twenty units more in width and height leave a gold border of 10 on every side: a 380 x 210
  // card gets a 400 x 230 ring.
  GameObject& ring = make_ui_object(parent, name + "Elegido", pos, size + Vec2{20, 20});
  auto& r = ring.add<Image>();
  r.color = ui_style::kGold;
  // The card's radius of 16 plus the border of 10, which keeps the two curves parallel.
  r.corner_radius = 26;
  // Without this the border outside the card could catch taps that belong to no choice.
  r.raycast_target = false;
  GameObject& b = make_ui_object(parent, name, pos, size);
  auto& img = b.add<Image>();
  img.color = color;
  img.corner_radius = 16;
  img.shadow = true;
  auto& button = b.add<Button>();
  button.click_sound.clear();  // the chooser plays its own click
  button.bind(c, method);
  return {&b, &ring};
}

// Centred text that wraps inside its box, so a longer translation breaks into lines instead of
// running out of the card.
Text& text(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size,
           float font, bool bold = false, Color color = ui_style::kText) {
  Text& t = menu_kit::label(parent, name, s, pos, size, font, {0.5f, 0.5f}, color, bold);
  t.wrap = true;
  return t;
}

void row_title(GameObject& panel, const std::string& name, const std::string& s, float y) {
  // The box is placed by its centre: 400 right of kRowLeft with a width of 800, its left edge
  // lands on -810, and align_x 0 puts the words against that edge.
  Text& t = text(panel, name, s, {kRowLeft + 400, y}, {800, 56}, 40, true, ui_style::kGold);
  t.align_x = 0;
  t.wrap = false;
}

// Your castle: your own (its picture and name) or a random one of a set.
void castle_row(World& w, GameObject& panel, C& c) {
  row_title(panel, "TituloCastillo", tr(w, "chooser.your_castle"), 310);
  const Vec2 size{380, 210};
  const float y = 175;
  Card own = card(panel, "BotonMiCastillo", {-615, y}, size, kCard, c,
                  method_name<&C::choose_own_castle>());
  GameObject& picture =
      make_image(*own.button, "Dibujo", "menu_castle_cannon_1", {0, 40}, {300, 110});
  // Left empty here; pointers to the name and the picture go to the chooser below, so it can show
  // the player's own castle.
  Text& name = text(*own.button, "Nombre", "", {0, -58}, {350, 80}, 30, true);
  c.own_button = own.button->get<Button>();
  c.own_picture = picture.get<Image>();
  c.own_name = &name;
  // Mark 0 is the player's own castle; the random sets take 1 to 3.
  c.castle_marks[0] = own.ring;

  struct Random {
    const char* name;
    const char* level;
    Color color;
    std::string_view method;
  } sets[] = {
      {"BotonCastilloFacil", "chooser.easy", kEasy, method_name<&C::choose_easy_castle>()},
      {"BotonCastilloMedio", "chooser.medium", kMedium, method_name<&C::choose_medium_castle>()},
      {"BotonCastilloDificil", "chooser.hard", kHard, method_name<&C::choose_hard_castle>()}};
  for (int i = 0; i < 3; ++i) {
    const auto& s = sets[i];
    // Centres fall on -205, 205 and 615, which with the own castle at -615 makes four cards 410
    // apart; at 380 wide they leave gaps of 30.
    Card k = card(panel, s.name, {-205.0f + 410.0f * static_cast<float>(i), y}, size, s.color, c,
                  s.method);
    make_image(*k.button, "Dado", "icon_dice", {0, 40}, {96, 96});
    text(*k.button, "Nombre", tr(w, "chooser.random"), {0, -34}, {350, 48}, 32, true);
    text(*k.button, "Nivel", tr(w, s.level), {0, -80}, {350, 44}, 30);
    c.castle_marks[static_cast<std::size_t>(i) + 1] = k.ring;
  }
}

// The enemy: easy, medium or hard, each with a word on what it means.
void enemy_row(World& w, GameObject& panel, C& c) {
  row_title(panel, "TituloEnemigo", tr(w, "chooser.enemy"), 25);
  struct Level {
    const char* name;
    const char* title;
    const char* hint;
    Color color;
    std::string_view method;
  } levels[] = {{"BotonEnemigoFacil", "chooser.easy", "chooser.easy_hint", kEasy,
                 method_name<&C::choose_easy_enemy>()},
                {"BotonEnemigoMedio", "chooser.medium", "chooser.medium_hint", kMedium,
                 method_name<&C::choose_medium_enemy>()},
                {"BotonEnemigoDificil", "chooser.hard", "chooser.hard_hint", kHard,
                 method_name<&C::choose_hard_enemy>()}};
  for (int i = 0; i < 3; ++i) {
    const auto& l = levels[i];
    Card k = card(panel, l.name, {-550.0f + 550.0f * static_cast<float>(i), -75}, {520, 140},
                  l.color, c, l.method);
    text(*k.button, "Nivel", tr(w, l.title), {0, 34}, {480, 60}, 44, true);
    text(*k.button, "Pista", tr(w, l.hint), {0, -34}, {480, 60}, 28);
    // Easy, medium and hard are marks 0, 1 and 2, so the order of `levels` matters.
    c.enemy_marks[static_cast<std::size_t>(i)] = k.ring;
  }
}

// Real time or turns, then the start.
void battle_row(World& w, GameObject& panel, C& c) {
  row_title(panel, "TituloBatalla", tr(w, "chooser.battle"), -185);
  struct Mode {
    const char* name;
    const char* title;
    const char* hint;
    std::string_view method;
  } modes[] = {
      {"BotonTiempoReal", "chooser.real_time", "chooser.real_time_hint",
       method_name<&C::choose_real_time>()},
      {"BotonTurnos", "chooser.turns", "chooser.turns_hint", method_name<&C::choose_turns>()}};
  for (int i = 0; i < 2; ++i) {
    const auto& m = modes[i];
    // The cards stand at -615 and -205, under the first two castle cards, which leaves the right
    // side free for the start button.
    Card k = card(panel, m.name, {-615.0f + 410.0f * static_cast<float>(i), -330}, {380, 150},
                  kMode, c, m.method);
    text(*k.button, "Modo", tr(w, m.title), {0, 34}, {350, 56}, 40, true);
    text(*k.button, "Pista", tr(w, m.hint), {0, -34}, {350, 64}, 26);
    c.mode_marks[static_cast<std::size_t>(i)] = k.ring;
  }
  menu_kit::button(panel, "BotonLuchar", tr(w, "chooser.fight"), {465, -330}, {620, 150}, c,
                   method_name<&C::fight>(), "menu_swords", menu_kit::kGoldButton);
}

}  // namespace

GameObject& build_difficulty_chooser(World& w, gameManegerCrearbatalla& builder) {
  GameObject& canvas = make_canvas(w, "ElegirDificultad", kChooserOrder);
  auto& click = canvas.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  auto& menu = canvas.add<ControladorMenu>();
  menu.objectcanvaloading = menu_kit::kLoadingOverlay;
  auto& chooser = canvas.add<DifficultyChooser>();
  chooser.builder = &builder;
  chooser.click = &click;
  chooser.menu = &menu;

  // The field shows through, dimmed; taps on it belong to the chooser.
  GameObject& veil = make_ui_object(canvas, "Velo", {0, 0}, {0, 0});
  // Anchored to opposite corners, the zero size means no margin, so the veil covers the canvas at
  // any screen shape.
  auto* vr = veil.get<UiRect>();
  vr->anchor_min = {0, 0};
  vr->anchor_max = {1, 1};
  veil.add<Image>().color = Color::hex(0x0E141B, 0.45f);

  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, kPanelSize);
  menu_kit::label(panel, "Titulo", tr(w, "menu.individual"), {0, 398}, {900, 90}, 60, {0.5f, 0.5f},
                  ui_style::kGold, true);
  GameObject& back =
      menu_kit::button(panel, "BotonVolver", tr(w, "common.back"), {-700, 398}, {260, 110}, chooser,
                       method_name<&C::back>(), "icon_back", ui_style::kButtonNeutral);
  canvas.get<Canvas>()->back_button = back.get<Button>();  // the back key presses it
  castle_row(w, panel, chooser);
  enemy_row(w, panel, chooser);
  battle_row(w, panel, chooser);
  return canvas;
}

}  // namespace kb

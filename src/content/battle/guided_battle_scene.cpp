// The guided first battle: the individual battle's scene against the smallest enemy castle, on
// open ground, with the guide's card at the top (the step, what to do, the keyboard's way), the
// Skip button beside it, the arrow that points at the thing to touch, the pinch and pan signs,
// and the last card that lets the battle play on.
#include "battle/guided_battle.h"
#include "content/catalogue.h"
#include "content/levels/individual_battle.h"
#include "content/menus/menu_kit.h"
#include "data/vocabulary.h"
#include "levels/game_maneger_crearbatalla.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb {

namespace {

using namespace menu_kit;

// Over the battle's display and its panels, under the end panels and the pause menu.
constexpr int kGuideOrder = 45;
constexpr const char* kEnemyCastle = "enemy_easy_1";  // one cannon, three soldiers

// The battle as the individual battle builds it, with one easy enemy castle and no mountain.
void set_up_battle(World& world) {
  individual_battle::build_scene(world);
  auto* b = world.find_component<gameManegerCrearbatalla>();
  if (!b) return;
  for (std::string* c : b->set(gameManegerCrearbatalla::Set::EnemyEasy))
    *c = castle_template(kEnemyCastle);
  for (std::string* m :
       {&b->montanasinhueco1paisa1, &b->montanasinhueco2paisa1, &b->montesinhueco1paisa2,
        &b->montesinhueco2paisa2, &b->desmontanasinhueco1paisa3, &b->desmontanasinhueco2paisa3})
    m->clear();
}

// Under the card (which ends 600 reference pixels below the top), over the field.
Image& sign(GameObject& canvas, const char* name, const char* sprite, Vec2 size) {
  GameObject& o = make_image(canvas, name, sprite, {0, -610 - size.y / 2}, size, {0.5f, 1.0f});
  auto& img = *o.get<Image>();
  img.raycast_target = false;  // touches go through to the field and the panel below
  img.preserve_aspect = true;
  o.set_active(false);
  return img;
}

Text& line(GameObject& parent, const char* name, const std::string& s, Vec2 pos, Vec2 size,
           float font, Color color, bool bold) {
  Text& t = *make_text(parent, name, s, pos, size, font).get<Text>();
  t.color = color;
  t.bold = bold;
  t.wrap = true;
  return t;
}

void build_guide(World& world) {
  GameObject& canvas = make_canvas(world, "GuiaBatalla", kGuideOrder);
  auto& guide = world.create_object("Guia").add<GuidedBattle>();
  guide.canvas = &canvas;

  // The card hangs from the top, under the gold, the wind and the pause button.
  constexpr Vec2 kCard{1240, 240};
  constexpr float kTop = -360;  // below the battle gold, the gold and the goal
  GameObject& card = make_panel(canvas, "TarjetaGuia", {-70, kTop}, kCard, {0.5f, 1.0f});
  card.get<UiRect>()->pivot = {0.5f, 1.0f};
  card.get<Image>()->raycast_target = false;
  guide.card = &card;
  // The step on the top row, what to do in two lines under it, the keys' way at the bottom.
  constexpr float kWide = kCard.x - 60;
  guide.counter = &line(card, "Paso", "", {0, 92}, {kWide, 40}, 28, ui_style::kGold, true);
  guide.counter.get()->align_x = 0;
  guide.prompt = &line(card, "Texto", "", {0, 26}, {kWide, 96}, 38, ui_style::kText, true);
  guide.keys = &line(card, "Teclas", "", {0, -74}, {kWide, 72}, 28, kMuted, false);
  guide.counter.get()->wrap = false;
  card.set_active(false);

  GameObject& skip = make_button(canvas, "BotonSaltarGuia", tr(world, "guide.skip"),
                                 {kCard.x / 2 - 70 + 20 + 120, kTop - 55}, {240, 110}, {},
                                 ui_style::kButtonNeutral, {0.5f, 1.0f});
  skip.get<Button>()->bind(guide, method_name<&GuidedBattle::skip>());
  guide.skip_button = skip.get<Button>();
  canvas.get<Canvas>()->back_button = skip.get<Button>();  // Escape skips too

  // The arrow's tip is its bottom middle, set on the thing to touch.
  Image& arrow = sign(canvas, "FlechaGuia", "guide_arrow", {96, 128});
  auto* ar = arrow.game_object().get<UiRect>();
  ar->anchor_min = ar->anchor_max = {0, 0};
  ar->pivot = {0.5f, 0.0f};
  guide.arrow = &arrow.game_object();
  guide.pinch = &sign(canvas, "GestoPellizco", "guide_pinch", {180, 180}).game_object();
  guide.pan = &sign(canvas, "GestoArrastre", "guide_pan", {300, 180}).game_object();

  // The last word, with the button that lets the battle go on.
  // Between the battle's display at the top and the cannon's panel at the bottom.
  GameObject& done = make_panel(canvas, "TarjetaFinal", {0, -20}, {1000, 400});
  line(done, "Titulo", tr(world, "guide.done_title"), {0, 125}, {900, 80}, 56, ui_style::kGold,
       true);
  line(done, "Texto", tr(world, "guide.done"), {0, 5}, {880, 140}, 36, ui_style::kText, false);
  GameObject& on = make_button(done, "BotonSeguirGuia", tr(world, "guide.play_on"), {0, -128},
                               {420, 116}, {}, kGreen);
  on.get<Button>()->bind(guide, method_name<&GuidedBattle::play_on>());
  guide.play_on_button = on.get<Button>();
  guide.done_card = &done;
  done.set_active(false);
}

}  // namespace

void register_guided_battle() {
  SceneRegistry::instance().add(escenas::kBatallaGuiada, [](World& w) {
    set_up_battle(w);
    build_guide(w);
  });
}

}  // namespace kb

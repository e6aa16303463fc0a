/*
 * Builds a small battlefield straight into a World and registers it as several named scenes that
 * differ only in their BattleTestSetup. Registration stores each setup in a closure, and
 * build_battle_test later runs the helpers in a fixed order: camera and sky, field, castles,
 * battle marker, wind, panels and, last, the battle interface. The helpers share no state of their
 * own; they leave tagged objects in the world, and the development bar finds the battle controller
 * by tag when a button is pressed.
 */
#include "content/dev/battle_test_scene.h"

#include <string>

#include "battle/manejar_canvasprincipalprimero.h"
#include "content/battle/battle_interface.h"
#include "content/catalogue.h"
#include "content/scenery/backdrops.h"
#include "content/scenery/battle_camera.h"
#include "content/scenery/wind_area.h"
#include "damage/cabar.h"
#include "damage/cabarnuetro.h"
#include "damage/destruirelcanonenemigo.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "levels/game_maneger_crearbatalla.h"
#include "levels/instacciadordemontanas.h"
#include "platform/physics/box_collider.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "scenery/pinch_zoom.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb {

namespace {

namespace b = backdrops;

// The development bar's actions, on the battle controller as the castles will call it.
class BattleTestBar : public Component {
 public:
  // Looks the controller up by tag on each call instead of keeping a pointer, so the bar can be
  // built before the tagged object exists. Null when either the object or its component is absent;
  // the three actions then do nothing.
  manejarCanvasprincipalprimero* controller() const {
    GameObject* o = world().find_with_tag(tags::kCanvasbueno);
    return o ? o->get<manejarCanvasprincipalprimero>() : nullptr;
  }
  void win() {
    if (auto* c = controller()) c->hemosganado();
  }
  void lose() {
    if (auto* c = controller()) c->hemosperdido();
  }
  void gold() {
    if (auto* c = controller()) {
      // The total is raised before the update call, so that call works on the new amount.
      c->oroakibatalla += 750;
      c->actualizarorobatalla();
    }
  }
  KB_METHODS(BattleTestBar, {"win", &BattleTestBar::win}, {"lose", &BattleTestBar::lose},
             {"gold", &BattleTestBar::gold})
};

// The position is local to the parent and the scale is uniform. The returned reference lets the
// caller set what the parameters leave out, as the flag does with flip_x.
SpriteRenderer& sprite(World& w, GameObject* parent, const std::string& name,
                       const std::string& art, Vec2 at, int order = 0, float scale = 1.0f) {
  GameObject& o = w.create_object(name, parent);
  o.transform().set_local_position(at);
  o.transform().set_local_scale({scale, scale});
  auto& s = o.add<SpriteRenderer>();
  s.sprite = art;
  s.sorting_order = order;
  return s;
}

// Stone columns and wooden floors, `floors` high across [x0, x1], with soldiers on the ground
// floor and a flag on top. The castle is pictures; the soldiers are real.
void castle(World& w, GameObject& root, float x0, float x1, int floors, bool enemy) {
  // Columns stand 2 units apart and the division truncates: -62 to -36 gives 13 bays, so 14
  // columns on a full floor. A width that is not a multiple of 2 would stop short of x1.
  const int bays = static_cast<int>((x1 - x0) / 2.0f);
  for (int f = 0; f < floors; ++f) {
    // Only the top two floors narrow. With 5 floors, floor 3 loses one bay at each end and floor 4
    // loses two, so floor 4 has columns 2 to 11.
    const int shrink = f >= floors - 2 ? 1 + (f - (floors - 2)) : 0;  // a narrower top
    for (int i = shrink; i <= bays - shrink; ++i)
      sprite(w, &root, "Columna", "stone_column", {x0 + i * 2.0f, f * 2.4f + 1.0f});
    // One plank fewer than columns, because each is centred between two neighbours.
    for (int i = shrink; i < bays - shrink; ++i)
      sprite(w, &root, "Tabla", "wood_plank", {x0 + i * 2.0f + 1.0f, f * 2.4f + 2.2f}, 1);
  }
  const float top = floors * 2.4f;
  sprite(w, &root, "Bandera", enemy ? "flag_red" : "flag_blue", {(x0 + x1) * 0.5f, top + 1.1f}, 2,
         2.0f)
      .flip_x = enemy;
  // Real soldiers: the castles' controllers count them, and the battle ends with the last.
  for (int i = 0; i < 3; ++i)
    w.spawn(enemy ? "soldier_enemy" : "soldier_player",
            {x0 + 3.0f + i * (x1 - x0 - 6.0f) * 0.5f, 0.4f}, 0.0f, &root);
}

// Returns the base object so that the caller can add the side's own components. The enemy barrel's
// 150 degrees is the player's 30 mirrored to face left, and order -1 draws the barrel behind the
// base.
GameObject& cannon(World& w, const char* tag, Vec2 at, bool enemy) {
  GameObject& o = w.create_object(enemy ? "CanonEnemigo" : "CanonMio");
  o.set_tag(tag);
  o.transform().set_position(at);
  o.transform().set_local_scale({2.0f, 2.0f});
  o.add<SpriteRenderer>().sprite = "cannon_base";
  GameObject& barrel = w.create_object("Canon", &o);
  barrel.transform().set_local_position({0.0f, 0.25f});
  barrel.transform().set_local_rotation(enemy ? 150.0f : 30.0f);
  auto& s = barrel.add<SpriteRenderer>();
  s.sprite = enemy ? "cannon_barrel_red" : "cannon_barrel_blue";
  s.sorting_order = -1;
  return o;
}

// The hills landscape and a mountain between the castles, from the game's content; a bare ground
// when the content could not be read.
void build_field(World& w) {
  const std::string& dir = w.system<RenderSystem>().assets_dir();
  load_content(dir.empty() ? "assets" : dir);
  // Success is judged by whether the landscape spawns, not by load_content itself. The mountain is
  // tried only after that.
  const bool ok = w.spawn(landscape_template("hills")) != nullptr;
  if (ok) {
    w.spawn(landscape_template("mountain_hills_1"));
    return;
  }
  GameObject& ground = w.create_object("Suelo");
  ground.set_tag(tags::kSuelo);
  // Centred 25 below zero with a height of 50, so its top lies at y = 0, where the castles start.
  ground.transform().set_position({0.0f, -25.0f});
  ground.add<BoxCollider>().size = {300.0f, 50.0f};
}

// The soldier counts given to both controllers must match the three soldiers castle() spawns for
// each side. Cannon heights are tied to the floor counts too: 5 floors end at 12.0 and 6 at 14.4,
// and the cannons sit 0.7 above that.
void build_castles(World& w, const BattleTestSetup& s) {
  GameObject& mine = w.create_object("CastilloMio");
  mine.set_tag(tags::kCastillomio);
  auto& mine_controller = mine.add<cabarnuetro>();
  mine_controller.oronuestrobatallahora = s.battle_gold;
  mine_controller.numersoladadosmios = 3;
  castle(w, mine, -62.0f, -36.0f, 5, false);
  GameObject& theirs = w.create_object("CastilloEnemigo");
  theirs.set_tag(tags::kCastilloenemigo);
  theirs.add<cabar>().numersoladados1 = 3;
  castle(w, theirs, 14.0f, 42.0f, 6, true);

  for (int i = 0; i < s.player_cannon_objects; ++i) {
    GameObject& c =
        cannon(w, tags::kCanon1, {-58.0f + (i / 2) * 8.0f + (i % 2) * 0.01f, 12.7f}, false);
    // Two objects make one cannon; only one of them carries its panel.
    if (s.player_cannon_objects != 2 || i == 1) c.add<manejarcanomesconcanvaspropio>();
    // Hides only the base's own sprite; the barrel is a child with its own renderer. The pair
    // stands 0.01 apart, at -58 and -57.99, since i / 2 is 0 for both.
    if (s.player_cannon_objects == 2 && i == 0) c.get<SpriteRenderer>()->enabled = false;
  }
  // The default three stand at x = 18, 26 and 34, within the top floor's columns from 18 to 38.
  for (int i = 0; i < s.enemy_cannons; ++i)
    cannon(w, tags::kCanon2, {18.0f + i * 8.0f, 15.1f}, true).add<Destruirelcanonenemigo>();
}

void build_marker(World& w, const BattleTestSetup& s) {
  GameObject& m = w.create_object("Creador");
  switch (s.kind) {
    case BattleTestSetup::Kind::Individual:
      m.set_tag(tags::kIndividibata);
      m.add<gameManegerCrearbatalla>();
      break;
    case BattleTestSetup::Kind::Time:
      m.set_tag(tags::kCAAN);
      // The marker only: its clock stays still in the stand-in field.
      m.add<instacciadordemontanas>().segurobatallatiempo = false;
      break;
    case BattleTestSetup::Kind::League:
      m.set_tag(tags::kObjetodesgaste);
      m.add<creadordebatallasniveldedesgaste>().numeroestaligaes = s.league;
      break;
    case BattleTestSetup::Kind::None:
      break;
  }
  // Independent of the battle kind, so any kind can be combined with turns.
  if (s.turns) w.create_object("Turnos").set_tag(tags::kBatallaturnos);
}

// Where the weapon panels will be: a stand-in at the bottom edge, tagged like them.
void build_weapon_stand_in(World& w) {
  GameObject& canvas = make_canvas(w, "PanelArmaPrueba", 5);
  canvas.set_tag(tags::kParacanvas);
  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, {1300, 230}, {0.5f, 0.0f});
  auto* r = panel.get<UiRect>();
  // With the pivot on the panel's lower edge, a position of 44 puts that edge 44 above the bottom
  // of the canvas.
  r->pivot = {0.5f, 0.0f};
  r->position = {0, 44};
  panel.get<Image>()->color = Color::hex(0x1E2630, 0.45f);
  auto& t = *make_text(panel, "Texto", "weapon panel", {0, 0}, {900, 80}, 40).get<Text>();
  t.color = Color::hex(0xC9CDD0);
}

void build_dev_bar(World& w) {
  GameObject& o = w.create_object("BarraPrueba");
  auto& bar = o.add<BattleTestBar>();
  GameObject& canvas = make_canvas(w, "CanvasPrueba", 50);
  canvas.transform().set_parent(&o, false);
  auto add = [&](const char* name, const char* text, float y, std::string_view method) {
    // Anchored to the middle of the left edge; steps of 110 leave gaps of 20 between buttons 90
    // high.
    GameObject& btn = make_button(canvas, name, text, {110, y}, {170, 90}, {},
                                  ui_style::kButtonNeutral, {0.0f, 0.5f});
    btn.get<Button>()->bind(bar, method);
  };
  add("PruebaGanar", "win", 110, method_name<&BattleTestBar::win>());
  add("PruebaPerder", "lose", 0, method_name<&BattleTestBar::lose>());
  add("PruebaOro", "+750", -110, method_name<&BattleTestBar::gold>());
}

}  // namespace

void build_battle_test(World& w, const BattleTestSetup& s) {
  w.time().set_scale(1.0);  // as every battle builder does
  PinchZoom& zoom = make_battle_camera(w);
  auto* sky = b::layer(w, &zoom.game_object(), "Cielo", "sky_gradient", {0, 0}, {240.0f, 90.0f},
                       b::kSkyOrder)
                  .get<SpriteRenderer>();
  sky->tiled = false;
  // Goes before the castles because it loads the content, and castle() then spawns its soldiers by
  // template name.
  build_field(w);
  build_castles(w, s);
  build_marker(w, s);
  w.spawn(wind_area::kTemplate, {10.0f, 0.0f});
  build_weapon_stand_in(w);
  if (s.dev_bar) build_dev_bar(w);
  w.spawn(battle_interface::kTemplate);
}

void register_battle_test_scenes() {
  using K = BattleTestSetup::Kind;
  auto add = [](const char* name, BattleTestSetup s) {
    // The setup is captured by value because the scene is built after this function has returned.
    SceneRegistry::instance().add(name, [s](World& w) { build_battle_test(w, s); });
  };
  add("battletest", {});
  add("battletest_realtime", {.turns = false});
  add("battletest_league", {.kind = K::League, .league = 1});
  add("battletest_laser", {.kind = K::League, .league = 4});
  add("battletest_time", {.kind = K::Time, .turns = false});
}

}  // namespace kb

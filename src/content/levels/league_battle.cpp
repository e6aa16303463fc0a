/*
 * Builds the five league battle scenes and registers them under their scene names. Each build
 * makes the camera and the builder object, fills the builder with the names of the templates it
 * may place, then adds the positions, the round display and the wind. Castle pools are lists of
 * numbered names: the level's own pool comes first, the league's default pool behind it, and
 * cannon castles fill in where laser or missile layouts are absent. The numbers in a league's
 * table go on last, over the builder's defaults.
 */
#include "content/levels/league_battle.h"

#include <string>

#include "content/catalogue.h"
#include "content/menus/menu_kit.h"
#include "content/scenery/battle_camera.h"
#include "content/scenery/wind_area.h"
#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "levels/destructorparacresrdenuevo.h"
#include "menus/paginas_menu.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/services/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb::league_battle {

namespace {

using B = creadordebatallasniveldedesgaste;

constexpr int kLeagueHudOrder = 12;       // beside the battle's own display
constexpr int kRoundBannerOrder = 40;     // over the field, under menus and the end panels
constexpr float kCleanerLifetime = 5.0f;  // spawned 4 s after the fall, gone well before 10 s

std::string numbered(const std::string& stem, int n) {
  return stem + std::to_string(n);
}

// Each league's look: its landscapes (drawn from six slots) and its solid mountains.
struct Look {
  std::vector<const char*> landscapes;
  std::vector<const char*> mountains;
};
// Leagues 1 and 5 share the default look. These are short names; set_up_builder turns them into
// template names.
Look look(int league) {
  switch (league) {
    case 2:
    case 4:
      return {{"mountains", "village"}, {"mountain_rock_1", "mountain_rock_2"}};
    case 3:
      return {{"desert"}, {"mountain_desert_1", "mountain_desert_2"}};
    default:
      return {{"hills", "sea"}, {"mountain_hills_1", "mountain_hills_2"}};
  }
}

// A pool of `count` slots filled from `names` in turn (the slots repeat the pool's castles).
std::vector<std::string> fill(const std::vector<std::string>& names, std::size_t count) {
  std::vector<std::string> out;
  // Two names and a count of 6 give a, b, a, b, a, b, while a list longer than the count loses its
  // tail. The test for an empty list also keeps the modulo from dividing by zero.
  for (std::size_t i = 0; i < count && !names.empty(); ++i) out.push_back(names[i % names.size()]);
  return out;
}

// Both ends are included: 5 to 8 gives four names. A first number above the last gives an empty
// list.
std::vector<std::string> range(const std::string& stem, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(numbered(stem, n));
  return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The laser and missile leagues' own castles, once they are part of the game; until then the
// cannon castles of the same rank stand in, and the log says so once.
std::vector<std::string> own_or_stand_in(const std::vector<std::string>& own,
                                         const std::vector<std::string>& stand_in,
                                         const char* what) {
  // An empty list counts as incomplete, and a single missing layout rejects the whole of it, so
  // the result is one list or the other and not a mix.
  bool all = !own.empty();
  for (const auto& n : own) all = all && content().castle(n);
  if (all) return own;
  // One flag for each kind, kept until the program ends, so rebuilding a scene does not repeat the
  // message.
  static bool told[2] = {false, false};
  bool& t = told[std::string(what) == "missile" ? 1 : 0];
  // While no castle files are loaded nothing is logged and the flag stays unset, which leaves the
  // message for a later call.
  if (!t && !content().castle_files.empty()) {
    log_info("league battles: no ", what, " castles yet; cannon castles stand in");
    t = true;
  }
  return stand_in;
}

GameObject& place(World& world, const char* name, Vec2 at) {
  GameObject& o = world.create_object(name);
  o.transform().set_position(at);
  return o;
}

// Both anchors share one point, so the rectangle keeps its size instead of stretching with its
// parent. The offset runs from that point to the pivot. The object must already have a UiRect.
void pin(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 offset) {
  auto* r = o.get<UiRect>();
  r->anchor_min = r->anchor_max = anchor;
  r->pivot = pivot;
  r->position = offset;
}

GameObject& chip(GameObject& parent, const std::string& name, const std::string& icon, Vec2 size) {
  GameObject& o = make_ui_object(parent, name, {0, 0}, size);
  auto& bg = o.add<Image>();
  bg.color = Color::hex(0x1E2630, 0.85f);
  bg.corner_radius = size.y * 0.5f;
  bg.shadow = true;
  bg.raycast_target = false;
  // The icon scales with the chip: at a height of 104 it is 72.8 across and stands at x = 56 from
  // the left edge.
  const float icon_size = size.y * 0.7f;
  make_image(o, "Icono", icon, {size.y * 0.5f + 4, 0}, {icon_size, icon_size}, {0.0f, 0.5f});
  return o;
}

Text& text(GameObject& parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size,
           float font, Color color, bool bold, float align_x = 0.5f) {
  Text& t = *make_text(parent, name, s, pos, size, font).get<Text>();
  t.color = color;
  t.bold = bold;
  t.align_x = align_x;
  return t;
}

// The round count (top right, beside pause), the battle clock under it and the round banner.
void build_league_hud(World& world, B& b) {
  GameObject& hud = make_canvas(world, "CanvasLiga", kLeagueHudOrder);
  GameObject& rounds = chip(hud, "Rondas", "menu_swords", {300, 104});
  pin(rounds, {0.96f, 0.96f}, {1.0f, 1.0f}, {-148, -10});
  text(rounds, "Titulo", tr(world, "league.round"), {40, 28}, {170, 36}, 26, Color::hex(0xC9CDD0),
       false);
  // The count is aligned right and the total left, so both stay close to the slash whether they
  // have one digit or two.
  b.textocuenta =
      &text(rounds, "textocuenta", "1", {10, -14}, {80, 56}, 50, ui_style::kGold, true, 1);
  text(rounds, "Barra", "/", {62, -14}, {30, 56}, 44, ui_style::kText, true);
  b.textofijo = &text(rounds, "textofijo", "1", {108, -14}, {70, 56}, 44, ui_style::kText, true, 0);

  GameObject& clock = chip(hud, "Reloj", "menu_hourglass", {300, 92});
  // The round chip starts 10 below the anchor and is 104 high, so it ends at 114; starting the
  // clock at 128 leaves a gap of 14. A change to either height has to move this offset too.
  pin(clock, {0.96f, 0.96f}, {1.0f, 1.0f}, {-148, -128});
  b.tiempodurabatallaminutos =
      &text(clock, "tiempodurabatallaminutos", "0", {0, 0}, {90, 64}, 50, ui_style::kText, true, 1);
  text(clock, "DosPuntos", ":", {57, 2}, {24, 64}, 50, ui_style::kText, true);
  b.tiempodurabatallasegundos = &text(clock, "tiempodurabatallasegundos", "00", {102, 0}, {76, 64},
                                      50, ui_style::kText, true, 0);
  // The builder is given this chip and not the canvas, so showing or hiding the clock leaves the
  // round count beside it alone.
  clock.set_active(false);
  b.canvastiempobatalla = &clock;

  GameObject& banner = make_canvas(world, "CanvasRonda", kRoundBannerOrder);
  GameObject& panel = make_panel(banner, "Panel", {0, 40}, {600, 190});
  auto* img = panel.get<Image>();
  // The panel lies over the middle of the field, so it must not catch the taps meant for what is
  // under it.
  if (img) img->raycast_target = false;
  text(panel, "Titulo", tr(world, "league.round_banner"), {-70, 0}, {380, 120}, 96, ui_style::kGold,
       true, 1);
  b.roundcentrotexto =
      &text(panel, "roundcentrotexto", "1", {190, 0}, {180, 150}, 130, ui_style::kText, true);
  banner.set_active(false);
  b.canvasroundcentro = &banner;
}

}  // namespace

std::vector<std::string> player_castles(int league) {
  // The laser and missile castles cost what the four strongest cannon castles cost: those stand
  // in for them until they come.
  if (league == 4) return own_or_stand_in(range("laser_", 1, 4), range("cannon_", 5, 8), "laser");
  if (league == 5)
    return own_or_stand_in(range("missile_", 1, 4), range("cannon_", 5, 8), "missile");
  // The other leagues get eight names where leagues 4 and 5 get four, so the length of the list
  // depends on the league.
  return range("cannon_", 1, 8);
}

std::vector<std::string> enemy_castles(int league) {
  std::vector<std::string> pool;
  switch (league) {
    // Each league's pool of 25: mostly small castles in the first, the largest only in the
    // third (their cannons all have a clear line of fire: a round is a real fight).
    case 1:
      // The easy names go in twice and act as a weight: 20 of the 25 entries are easy castles.
      // Removing the repeats would change the mix.
      append(pool, range("enemy_easy_", 1, 10));
      append(pool, range("enemy_medium_", 1, 5));
      append(pool, range("enemy_easy_", 1, 10));
      return pool;
    case 3:
      append(pool, range("enemy_medium_", 6, 10));
      // Numbers 11 to 20 of the hard castles are in no other default pool.
      append(pool, range("enemy_hard_", 1, 20));
      return pool;
    case 4:
    case 5: {
      // The league's own castles (with lasers, with missile launchers), as many as there are.
      std::vector<std::string> own;
      // Unlike the player's list, a partial set is accepted here: with 7 of the 25 layouts
      // present, the pool is those 7.
      for (const auto& n : range(league == 4 ? "enemy_laser_" : "enemy_missile_", 1, 25))
        if (content().castle(n)) own.push_back(n);
      std::vector<std::string> stand_in;
      append(stand_in, range("enemy_easy_", 6, 10));
      append(stand_in, range("enemy_medium_", 1, 10));
      append(stand_in, range("enemy_hard_", 1, 10));
      return own.empty() ? own_or_stand_in(own, stand_in, league == 4 ? "laser" : "missile") : own;
    }
    default:
      append(pool, range("enemy_easy_", 6, 10));
      append(pool, range("enemy_medium_", 1, 10));
      append(pool, range("enemy_hard_", 1, 10));
      return pool;
  }
}

std::vector<std::string> enemy_castles(int league, int level) {
  const auto found = content().leagues.find(league);
  const std::vector<std::string>* pool = nullptr;
  if (found != content().leagues.end()) {
    const LeagueTable& t = found->second;
    // The loop runs on after a match, so the last match wins and the pools must be listed by
    // rising start level. With pools from 0, 5 and 10, level 7 takes the one from 5.
    for (const LeaguePool& p : t.pools)
      if (p.from <= level) pool = &p.castles;
    // A level with castles of its own overrides the range pool. The sign is tested before the
    // cast, since a negative level would turn into a huge index.
    if (level >= 0 && static_cast<std::size_t>(level) < t.levels.size() &&
        !t.levels[static_cast<std::size_t>(level)].castles.empty())
      pool = &t.levels[static_cast<std::size_t>(level)].castles;
  }
  if (!pool) return enemy_castles(league);
  for (const auto& n : *pool)
    if (!content().castle(n)) {
      // The first name without a layout discards the level's whole pool, so a typing error in the
      // table shows up here as default enemies.
      log_error("league ", league, " level ", level, ": no castle layout \"", n,
                "\"; the league's default enemies stand in");
      return enemy_castles(league);
    }
  return *pool;
}

std::vector<std::string> secondary_castles() {
  return range("league_outpost_", 1, 25);
}

// Expects a newly added builder: the castle lists and the progress are appended to, so a second
// call on the same one would double them.
void set_up_builder(B& b, int league, int level) {
  b.numeroestaligaes = league;
  b.limpiadorparacrear = kCleaner;
  b.canvasprinci = "canvasprinci";
  const Look l = look(league);
  std::vector<std::string> landscapes, mountains;
  for (const char* n : l.landscapes) landscapes.push_back(landscape_template(n));
  for (const char* n : l.mountains) mountains.push_back(landscape_template(n));
  // Two landscapes get three slots each, while the desert, alone in its league, takes all six.
  b.paisajes = fill(landscapes, 6);
  b.montanascentro = fill(mountains, 10);
  b.montanasatras = fill(mountains, 10);
  for (const auto& n : player_castles(league)) b.castillos.push_back(castle_template(n));
  // A short pool repeats from its start until the slots are full, and a pool above the limit is
  // cut there.
  for (const auto& n : fill(enemy_castles(league, level), kMaxPoolCastles))
    b.castillosenemigos.push_back(castle_template(n));
  for (const auto& n : secondary_castles()) b.castillossimples.push_back(castle_template(n));

  const auto found = content().leagues.find(league);
  if (found == content().leagues.end()) return;  // the scene's own defaults stand
  const LeagueTable& t = found->second;
  // Fields are matched by name and one that matches nothing is passed over silently. The two
  // whole-number reloads lose any fraction: 4.9 becomes 4.
  for (const auto& [field, value] : t.base) {
    if (field == "tiemporecargaponer") b.tiemporecargaponer = static_cast<std::int32_t>(value);
    if (field == "tiempomirecargaponer") b.tiempomirecargaponer = static_cast<std::int32_t>(value);
    if (field == "porcentiemrecargamisil") b.porcentiemrecargamisil = value;
    if (field == "porcentiemrecargamimisil") b.porcentiemrecargamimisil = value;
    if (field == "porcentiemrecargalaser") b.porcentiemrecargalaser = value;
    if (field == "porcentiemduralaser") b.porcentiemduralaser = value;
  }
  // Unlike the base fields, which change only when listed, these three are overwritten whenever
  // the league has a table.
  b.porcentajedemontanasmedio = t.chance_centre;
  b.porcentajedemontanasatras = t.chance_back;
  b.porcentajeenemigosecundario = t.chance_secondary;
  for (const LeagueStep& s : t.progress_steps) {
    LeagueProgress::Step step;
    step.level = s.level;
    // The last member tells the two kinds apart: false for an amount to add, true for a value to
    // set. The third is used only by the random rows below.
    for (const auto& [field, value] : s.add) step.amounts.push_back({field, value, 0, false});
    for (const auto& [field, value] : s.set) step.amounts.push_back({field, value, 0, true});
    b.progreso.steps.push_back(std::move(step));
  }
  for (const auto& row : t.random_rows) {
    std::vector<LeagueProgress::Amount> amounts;
    for (const auto& [field, r] : row) amounts.push_back({field, r.x, r.y, false});
    b.progreso.rows.push_back(std::move(amounts));
  }
}

void build_scene(World& world, int league) {
  aplicar_volumen_guardado(world);
  // Must come before the round display is built, because its titles are looked up as they are
  // made.
  menu_kit::prepare_strings(world);
  make_battle_camera(world);
  GameObject& builder_object = world.create_object("ConstructorLiga");
  builder_object.set_tag(tags::kObjetodesgaste);
  auto& b = builder_object.add<B>();
  // The level picked on this league's map chooses the enemy castles.
  const DatosSobreJuego* store = DatosSobreJuego::find_by_tag(world);
  // A pick made on another league's map does not count: with level 7 picked in league 3, league 2
  // is built for level 0, as it is when there is no store.
  set_up_builder(b, league,
                 store && store->picked_level_league == league ? store->numernivelyw : 0);
  // Five of the six places are at the origin, so what sets the two sides apart must come from the
  // castle layouts themselves.
  b.miposicion = &place(world, "PosicionMia", {0, 0});
  b.posicionEnemigo1facil = &place(world, "PosicionEnemigo", {0, 0});
  b.posicionEnemigo2facil = &place(world, "PosicionEnemigoSecundario", {0, 0});
  b.posicionincicialmontana = &place(world, "PosicionMontana", {0, 0});
  b.posicionincicialmontanaatras = &place(world, "PosicionMontanaAtras", {kBackMountainX, 0});
  b.posicionfondo = &place(world, "PosicionFondo", {0, 0});
  build_league_hud(world, b);
  world.spawn(wind_area::kTemplate, {10, 0});
}

void register_scenes() {
  // The name must be the one set_up_builder gives the builder, hence the shared constant.
  TemplateRegistry::instance().add(kCleaner, [](GameObject& root) {
    root.set_name("LimpiadorRonda");
    root.add<destructorparacresrdenuevo>().lifetime = kCleanerLifetime;
  });
  const char* scenes[5] = {escenas::kLiga1Batalla, escenas::kLiga2Batalla, escenas::kLiga3Batalla,
                           escenas::kLiga4Batalla, escenas::kLiga5Batalla};
  // Leagues count from 1 and the array from 0. The league number is captured by value because the
  // function runs long after the loop has ended.
  for (int l = 1; l <= 5; ++l)
    SceneRegistry::instance().add(scenes[l - 1], [l](World& w) { build_scene(w, l); });
}

}  // namespace kb::league_battle

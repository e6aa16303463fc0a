// The hand-laid levels: the thirteen layouts of assets/levels (each the template "level/N", a
// package that unpacks its level manager, the manager's places and its panels into the scene),
// the scene that loads the selected one, and the page that lists them (reached from the
// campaign page).
#include <array>
#include <map>
#include <string>

#include "content/battle/battle_interface.h"
#include "content/catalogue.h"
#include "content/data/hand_level.h"
#include "content/data/json_reader.h"
#include "content/menus/menu_kit.h"
#include "content/scenery/battle_camera.h"
#include "damage/cabar.h"
#include "data/vocabulary.h"
#include "levels/batalladedesgasteenniveless.h"
#include "levels/content_spawners.h"
#include "levels/gamemagerdenivele.h"
#include "levels/gamemanagerdenivellesprincipal.h"
#include "menus/controlador_menu.h"
#include "menus/hand_level_button.h"
#include "menus/paginas_menu.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"

namespace kb {

// Both live in hand_level_cleaner.cpp and are declared by hand here, so a change there has to be
// repeated on these lines.
void register_hand_level_cleaner();
extern const char* const kHandLevelCleaner;

namespace {

// Registration and the level scene both build the name here, so the two cannot drift apart; n
// counts from 0.
std::string level_template(int n) {
  return "level/" + std::to_string(n);
}

// Gives the role a castle may fill: "enemy" or "secondary" by its tag, and an empty string for an
// unknown name, a player's castle or a different tag.
std::string castle_kind(std::string_view name) {
  const CastleLayout* l = content().castle(name);
  if (!l || l->is_player()) return "";
  if (l->tag == tags::kCastilloenemigo) return "enemy";
  return l->tag == tags::kCanonenemigoinsta ? "secondary" : "";
}
bool mountain_exists(std::string_view name) {
  const Landscape* l = content().landscape(name);
  return l && l->kind == "mountain";
}
bool landscape_exists(std::string_view name) {
  const Landscape* l = content().landscape(name);
  return l && l->kind == "landscape";
}

// Filled by position: the last two functions have the same signature, so swapping them would
// compile and check mountains as landscapes.
HandLevelNames checked_names() {
  return {castle_kind, mountain_exists, landscape_exists};
}

// Reads the thirteen levels of `dir`; a refused file leaves its level out, with a log line.
std::map<int, HandLevel> read_levels(const std::string& dir, const HandLevelNames& names) {
  // Keyed by level number, so a file that is left out does not renumber the ones after it.
  std::map<int, HandLevel> read;
  for (int n = 0; n < kHandLevels; ++n) {
    const std::string path = dir + "/levels/level_" + std::to_string(n) + ".json";
    std::string text, error;
    if (!read_text_file(path, text, &error)) {
      log_error(error);
      continue;
    }
    DataReader reader(path);
    HandLevel l;
    if (read_hand_level(reader, text, names, l))
      read.emplace(n, std::move(l));
    else
      log_error(reader.error());
  }
  return read;
}

// The levels as the battles build them, read once the content is loaded, every name checked.
const std::map<int, HandLevel>& levels() {
  static std::map<int, HandLevel> read;
  static std::string from;
  // With no assets directory yet, this returns the map as it is, empty before the first read. The
  // same directory is read only once; a different one replaces the whole map, which ends any
  // iterator or reference into the old contents, so callers should use the result at once.
  if (content().assets_dir.empty() || from == content().assets_dir) return read;
  // Noted before reading, so a directory with refused files is not read again at each call.
  from = content().assets_dir;
  read = read_levels(from, checked_names());
  return read;
}

// The position is in world space although the object hangs under the level's root; the managers
// keep these objects as markers.
GameObject& place(GameObject& root, const char* name, Vec2 at) {
  GameObject& o = root.world().create_object(name, &root);
  o.transform().set_position(at);
  return o;
}

Text& big_text(GameObject& parent, const char* name, Vec2 pos, Vec2 size, float font) {
  Text& t = *make_text(parent, name, "", pos, size, font).get<Text>();
  t.bold = true;
  t.color = ui_style::kText;
  return t;
}

// The countdown at the top centre, shown when the countdown starts.
void countdown_panel(GameObject& root, gamemagerdenivele& m) {
  GameObject& canvas = make_canvas(root.world(), "RelojNivel", 20);
  canvas.transform().set_parent(&root, false);
  GameObject& panel = make_panel(canvas, "PanelReloj", {0, -6}, {300, 112}, {0.5f, 0.955f});
  // With the pivot at its top centre, the panel hangs down from a point 6 units below 95.5% of the
  // canvas height, so a taller panel would grow downwards only.
  panel.get<UiRect>()->pivot = {0.5f, 1.0f};
  panel.get<Image>()->raycast_target = false;
  make_image(panel, "IconoReloj", "icon_clock", {-90, 0}, {84, 84}).get<Image>()->raycast_target =
      false;
  m.tiempodurabatalla = &big_text(panel, "Segundos", {40, 0}, {160, 96}, 72);
  m.canvastiempobatalla = &canvas;
  canvas.set_active(false);
}

// The round panels: the round count beside the top centre, the banner of a new round.
void round_panels(GameObject& root, batalladedesgasteenniveless& m) {
  World& w = root.world();
  GameObject& side = make_canvas(w, "PanelRondas", 20);
  side.transform().set_parent(&root, false);
  // Same spot as the countdown panel: a level has one manager, and so just one of the two panels.
  GameObject& panel = make_panel(side, "Rondas", {0, -6}, {330, 112}, {0.5f, 0.955f});
  panel.get<UiRect>()->pivot = {0.5f, 1.0f};
  panel.get<Image>()->raycast_target = false;
  Text& word = big_text(panel, "Palabra", {-80, 0}, {150, 80}, 40);
  word.text = tr(w, "level.round");
  // The two numbers beside the slash are handed to the manager; the word and the slash stay as
  // written here.
  m.textocuenta = &big_text(panel, "Ronda", {40, 0}, {70, 90}, 64);
  big_text(panel, "De", {88, 0}, {30, 90}, 48).text = "/";
  m.textofijo = &big_text(panel, "Total", {130, 0}, {70, 90}, 64);
  m.canvasroundderecha = &side;
  side.set_active(false);

  GameObject& banner = make_canvas(w, "BannerRonda", 40);
  banner.transform().set_parent(&root, false);
  GameObject& b = make_panel(banner, "Banner", {0, 120}, {640, 200});
  b.get<Image>()->raycast_target = false;
  Text& title = big_text(b, "Titulo", {-70, 0}, {380, 150}, 96);
  title.text = tr(w, "level.round");
  title.color = ui_style::kGold;
  m.roundcentrotexto = &big_text(b, "Numero", {200, 0}, {160, 150}, 110);
  m.canvasroundcentro = &banner;
  banner.set_active(false);
}

void set_single(gamemagerdenivele& m, const HandLevel& l, GameObject& root) {
  // This manager serves both single battles and countdowns: 4 selects the countdown, and other
  // kinds pass on the difficulty from the file.
  m.elegirdificultad1o2o3y4esbatatie = l.kind == "countdown" ? 4 : l.difficulty;
  m.porcentajedifucultadbombasentr0y100 = l.bombs;
  m.segundosquetardaenrecargarelcanonentrew9y15 = l.reload;
  m.gradodedificultadinst1amontade1a3 = l.mountain_difficulty[0];
  m.gradodedificultadinst2amontade1a3 = l.mountain_difficulty[1];
  m.gradodedificultadinsta3montade1a3 = l.mountain_difficulty[2];
  m.tiempobatallatiempo = l.countdown;
  m.paisaje1 = l.landscape;
  // A battle of this kind uses the first round alone; front() needs the list to hold at least one.
  const HandLevelRound& r = l.round_list.front();
  // Both arrays run in step, the main enemy first: names[2] and at[2] are the third enemy's
  // template and place. With two enemies in the file, slots 2 and 3 keep the manager's defaults.
  std::string* names[4] = {&m.enemygoprincipal, &m.enemygo2, &m.enemygo3, &m.enemygo4};
  Ref<GameObject>* at[4] = {&m.posicioenemigoprincipal, &m.posicioenemigo2, &m.posicioenemigo3,
                            &m.posicioenemigo4};
  for (std::size_t i = 0; i < r.enemies.size() && i < 4; ++i) {
    *names[i] = r.enemies[i].template_name;
    *at[i] = &place(root, "PosicionEnemigo", r.enemies[i].position);
  }
  m.montanadelcentro = r.centre;
  m.montanadelatras = r.back.template_name;
  m.posicionmontanamasdetras = &place(root, "PosicionMontanaAtras", r.back.position);
  countdown_panel(root, m);
}

void set_attrition(batalladedesgasteenniveless& m, const HandLevel& l, GameObject& root) {
  m.numeroderepetici = l.rounds;
  m.porcentagebombasgranennivele0a100 = l.bombs;
  m.tiemporecarganivel9a15 = l.reload;
  m.nigradodedificultadinsta1montade1a3 = l.mountain_difficulty[0];
  m.nigradodedificultadinsta2montade1a3 = l.mountain_difficulty[1];
  m.nigradodedificultadinsta3montade1a3 = l.mountain_difficulty[2];
  m.paisaje1 = l.landscape;
  m.limpiadorparacrear = kHandLevelCleaner;
  // Stops at the shorter of the two lists, so rounds beyond the manager's places are left out and
  // places beyond the file's rounds keep their defaults.
  for (std::size_t i = 0; i < l.round_list.size() && i < m.rondas.size(); ++i) {
    const HandLevelRound& r = l.round_list[i];
    auto& round = m.rondas[i];
    std::string* names[4] = {&round.enemygoprincipal, &round.enemygo2, &round.enemygo3,
                             &round.enemygo4};
    Ref<GameObject>* at[4] = {&round.posicioenemigoprincipal, &round.posicioenemigo2,
                              &round.posicioenemigo3, &round.posicioenemigo4};
    for (std::size_t e = 0; e < r.enemies.size() && e < 4; ++e) {
      *names[e] = r.enemies[e].template_name;
      *at[e] = &place(root, "PosicionEnemigo", r.enemies[e].position);
    }
    round.montanadelcentro = r.centre;
    // Each round's centre mountain gets its own marker, and all of these stand at the world
    // origin.
    round.posicionmontanacentro = &place(root, "PosicionMontana", {});
    round.montanadelatras = r.back.template_name;
    round.posicionmontanamasdetras = &place(root, "PosicionMontanaAtras", r.back.position);
  }
  round_panels(root, m);
}

void build_level(GameObject& root, int n) {
  // Added before the lookup, so the root has it even when the level was left out and nothing else
  // is built.
  root.add<ControlDeplantillas>();
  auto it = levels().find(n);
  if (it == levels().end()) return;
  const HandLevel& l = it->second;
  GameObject& manager = root.world().create_object("GestorNivel", &root);
  // Exactly one manager is built, and its tag goes on before the component does, so the tag is
  // already there when the component is added.
  if (l.kind == "attrition") {
    manager.set_tag(tags::kObjetodesgastedeniveles);
    set_attrition(manager.add<batalladedesgasteenniveless>(), l, root);
  } else {
    manager.set_tag(tags::kGamemanajerdenivlleparabombas);
    set_single(manager.add<gamemagerdenivele>(), l, root);
  }
}

void build_level_scene(World& world) {
  aplicar_volumen_guardado(world);
  menu_kit::prepare_strings(world);
  make_battle_camera(world);
  GameObject& o = world.create_object("CargadorNiveles");
  o.set_tag(tags::kAire);
  auto& loader = o.add<gamemanagerdenivellesprincipal>();
  for (int n = 0; n < gamemanagerdenivellesprincipal::kLevels; ++n)
    loader.objetonivel[static_cast<std::size_t>(n)] = level_template(n);
  // Castles from cannon_1 up to kCastles fill Castillo from index 0. The rest go to
  // owned_beyond_five with n - 6, which fits a kCastles of 5: cannon_6 lands on index 0 and
  // cannon_8 on 2, and another kCastles would need another offset.
  for (int n = 1; n <= 8; ++n) {
    const std::string t = castle_template("cannon_" + std::to_string(n));
    if (n <= gamemanagerdenivellesprincipal::kCastles)
      loader.Castillo[static_cast<std::size_t>(n - 1)] = t;
    else
      loader.owned_beyond_five[static_cast<std::size_t>(n - 6)] = t;
  }
  loader.todobueno25 = battle_interface::kTemplate;
  GameObject& at = world.create_object("PosicionMia");
  loader.miposicion = &at;
}

// The page: one button per level, its kind under its number.
void build_level_page(World& world) {
  using namespace menu_kit;
  Page p = begin_page(world, "level.title", method_name<&ControladorMenu::BotonMIDIO>());
  // The page only needs each level's kind.
  const std::string& dir = world.system<RenderSystem>().assets_dir();
  // A read of its own, without levels() and with no name checks passed, so the page does not
  // depend on the catalogue. An empty directory falls back to "assets".
  const std::map<int, HandLevel> kinds = read_levels(dir.empty() ? "assets" : dir, {});
  GameObject& grid = make_panel(*p.canvas, "Niveles", {0, -60}, {1500, 760});
  for (int n = 0; n < kHandLevels; ++n) {
    // Five to a row, placed by number: n = 7 gives column 2, row 1, so x = -560 + 560 = 0 and y =
    // 250 - 250 = 0.
    const int col = n % 5, row = n / 5;
    const Vec2 pos{-560.0f + 280.0f * static_cast<float>(col),
                   250.0f - 250.0f * static_cast<float>(row)};
    auto it = kinds.find(n);
    const std::string kind = it == kinds.end() ? "" : it->second.kind;
    const std::string key = kind == "attrition"   ? "level.kind_attrition"
                            : kind == "countdown" ? "level.kind_countdown"
                                                  : "level.kind_single";
    // The player sees numbers from 1, while HandLevelButton gets the level counted from 0: button
    // 8 plays level 7.
    GameObject& b = make_button(grid, "Nivel" + std::to_string(n + 1), std::to_string(n + 1), pos,
                                {240, 150}, {}, kGreen);
    auto& h = b.add<HandLevelButton>();
    h.level = n;
    b.get<Button>()->bind<&HandLevelButton::play>(h);
    label(grid, "Tipo" + std::to_string(n + 1), tr(world, key), {pos.x, pos.y - 100}, {250, 44}, 28,
          {0.5f, 0.5f}, kMuted);
    if (it == kinds.end()) b.set_active(false);
  }
}

}  // namespace

void add_hand_levels_button(GameObject& parent, Vec2 pos, Vec2 size) {
  GameObject& b =
      make_button(parent, "BotonNivelesAMano", tr(parent.world(), "campaign.hand_levels"), pos,
                  size, "menu_swords", menu_kit::kGreen);
  b.get<Button>()->bind<&HandLevelButton::open_page>(b.add<HandLevelButton>());
}

void register_hand_laid_levels() {
  // The lambda copies n, since it runs after the loop has ended. No file is read here; that waits
  // until a level is built or the page is opened.
  for (int n = 0; n < kHandLevels; ++n)
    TemplateRegistry::instance().add(level_template(n),
                                     [n](GameObject& root) { build_level(root, n); });
  SceneRegistry::instance().add(escenas::kNivelesAMano, build_level_scene);
  SceneRegistry::instance().add(escenas::kNivelesAManoMenu, build_level_page);
  register_hand_level_cleaner();
}

}  // namespace kb

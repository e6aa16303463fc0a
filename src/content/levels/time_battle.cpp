/*
 * Builds the time battle's scene: the camera, a tagged builder holding template names and
 * positions, and the clock whose two number labels the builder keeps. The names are chosen first,
 * with cannon castles behind the laser and missile ones, and nearly all positions share a single
 * object at the origin. Nothing of the field is spawned directly here; that is left to the
 * builder.
 */
#include "content/levels/time_battle.h"
#include "content/menus/menu_kit.h"

#include "content/battle/battle_interface.h"
#include "content/catalogue.h"
#include "content/scenery/battle_camera.h"
#include "data/vocabulary.h"
#include "levels/instacciadordemontanas.h"
#include "menus/paginas_menu.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb::time_battle {

namespace {

constexpr int kClockOrder = 20;  // where the wind indicator stands in other battles

GameObject& place(World& world, const char* name, Vec2 at) {
  GameObject& o = world.create_object(name);
  o.transform().set_position(at);
  return o;
}

// A castle layout by name, or (with a log line) the one that stands in for it until it exists.
std::string castle_or(const std::string& wanted, const std::string& instead) {
  // The check is made on the layout's name but the result is a template name. Each miss writes its
  // own log line, unlike the league battles' single message.
  if (content().castle(wanted)) return castle_template(wanted);
  log_info("time battle: no castle \"", wanted, "\" yet; \"", instead, "\" stands in");
  return castle_template(instead);
}

void build_clock(World& world, instacciadordemontanas& builder) {
  GameObject& canvas = make_canvas(world, "RelojBatalla", kClockOrder);
  GameObject& panel = make_panel(canvas, "PanelReloj", {0, -6}, {330, 112}, {0.5f, 0.955f});
  // With its pivot on the top edge the panel hangs from the anchor: it begins 6 below that point
  // and, being 112 high, ends 118 below it.
  panel.get<UiRect>()->pivot = {0.5f, 1.0f};
  panel.get<Image>()->raycast_target = false;
  make_image(panel, "IconoReloj", "icon_clock", {-112, 0}, {84, 84}).get<Image>()->raycast_target =
      false;
  // Returns a reference so that the builder gets the label on screen and not a copy of it.
  auto text = [&](const char* name, const char* value, float x, float w) -> Text& {
    Text& t = *make_text(panel, name, value, {x, 0}, {w, 96}, 72).get<Text>();
    t.bold = true;
    t.color = ui_style::kText;
    return t;
  };
  builder.tiempodurabatallaminutos = &text("Minutos", "0", -12, 70);
  text("Separador", ":", 34, 30);
  builder.tiempodurabatallasegundos = &text("Segundos", "0", 94, 100);
}

}  // namespace

// A family other than 1 or 2 gives the desert name. Family 2 with k = 3 gives
// "time_hollow_hills_3".
std::string hollow_mountain(int family, int k) {
  const char* stem = family == 1 ? "rock" : family == 2 ? "hills" : "desert";
  return "time_hollow_" + std::string(stem) + "_" + std::to_string(k);
}

void set_templates(instacciadordemontanas& b) {
  b.objectcanvasprincipal = battle_interface::kTemplate;
  b.paisaje1montanas = landscape_template("mountains");
  b.paisajepueblo = landscape_template("village");
  b.paisaje2montes = landscape_template("hills");
  b.paisajebahia = landscape_template("sea");
  b.paisaje3desierto = landscape_template("desert");
  b.montanasinhueco1paisa1 = landscape_template("mountain_rock_1");
  b.montanasinhueco2paisa1 = landscape_template("mountain_rock_2");
  b.montesinhueco1paisa2 = landscape_template("mountain_hills_1");
  b.montesinhueco2paisa2 = landscape_template("mountain_hills_2");
  b.desmontanasinhueco1paisa3 = landscape_template("mountain_desert_1");
  b.desmontanasinhueco2paisa3 = landscape_template("mountain_desert_2");
  for (int f = 1; f <= 3; ++f) {
    // The array holds pointers to the builder's own fields, so writing through them fills the
    // builder although the array is const.
    const auto hollow = b.hollow_mountains(f);
    for (int k = 1; k <= 3; ++k)
      *hollow[static_cast<std::size_t>(k - 1)] = landscape_template(hollow_mountain(f, k));
  }
  // The sixteen castles of the shops: eight cannon castles, four laser and four missile ones,
  // and the slingshot variant of each.
  for (int n = 1; n <= 16; ++n) {
    // The cannon number wraps after 8: castles 9 to 12 pair with cannons 1 to 4, and 13 to 16 with
    // cannons 5 to 8. Castle 14, for example, is "missile_2" with "cannon_6" behind it.
    const std::string cannon = "cannon_" + std::to_string((n - 1) % 8 + 1);
    const std::string own = n <= 8    ? cannon
                            : n <= 12 ? "laser_" + std::to_string(n - 8)
                                      : "missile_" + std::to_string(n - 12);
    b.Castillo[static_cast<std::size_t>(n - 1)] = castle_or(own, cannon);
    b.Castillotira[static_cast<std::size_t>(n - 1)] =
        castle_or("slingshot_" + std::to_string(n), own);
  }
  for (int n = 1; n <= 10; ++n)
    b.castilloEnemigo[static_cast<std::size_t>(n - 1)] =
        castle_template("enemy_easy_" + std::to_string(n));
  for (int n = 1; n <= 15; ++n)
    b.monumentoe[static_cast<std::size_t>(n - 1)] = castle_template(monument(n));
}

void build_scene(World& world) {
  aplicar_volumen_guardado(world);
  menu_kit::prepare_strings(world);
  make_battle_camera(world);
  GameObject& o = world.create_object("ConstructorBatallaTiempo");
  o.set_tag(tags::kCAAN);
  auto& b = o.add<instacciadordemontanas>();
  set_templates(b);
  GameObject& origin = place(world, "PosicionCampo", {0, 0});
  // All six places refer to the same object, so moving it would shift the landscape, the centre
  // mountain, both sides' castles and the monument together. A place that needs its own point
  // needs its own object, as the back mountain has.
  b.posicionfondo = b.posicionincicialmontanacentro = b.miposicion = b.miposiciontira =
      b.posicionEnemigo1facil = b.posicionmonumento = &origin;
  b.posicionmontanamasatrasde = &place(world, "PosicionMontanaAtras", {kBackMountainX, 0});
  // The builder must exist by now, since the clock stores its minute and second labels in it.
  build_clock(world, b);
}

void register_scene() {
  SceneRegistry::instance().add(escenas::kTiempo, build_scene);
}

}  // namespace kb::time_battle

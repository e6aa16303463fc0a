// The main menu: the battles in a column on the left, the pages in a grid on the right, both
// lined up with the edges of the top bar at every window shape; the player's castle standing on
// the ground in the middle with the quick-battle statistics below it; the allowances on the bar,
// the supply box and the lucky video (reward_panels.cpp); the quit dialog.
#include <string>
#include <tuple>

#include "content/castles/castle_picture.h"
#include "content/menus/menu_kit.h"
#include "content/menus/reward_panels.h"
#include "data/datos_sobre_juego.h"
#include "economy/desbloqueadormenuprincipl.h"
#include "menus/controlador_menu.h"
#include "menus/paginas_menu.h"
#include "menus/refused_buttons.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"

namespace kb {
namespace {

using namespace menu_kit;

// The top bar's edges: 4 % in from each side of the screen (see begin_page).
constexpr Vec2 kLeftEdge{0.04f, 0.5f};
constexpr Vec2 kRightEdge{0.96f, 0.5f};
// The menu backdrop's ground in the middle of the screen, as a share of the screen's height,
// and the height of a castle picture's own strip of ground above its bottom edge.
constexpr float kGroundShare = 0.15f;
constexpr float kPictureGround = 16.0f;

// An allowance on the bar: icon, name and count badge; when none is left the badge (and the
// name it carries) gives way to the time waited and its caption.
struct Allowance {
  Text* count;
  GameObject* badge;
  Text* time;
  Text* caption;
};
Allowance allowance_chip(GameObject& bar, const std::string& name, const std::string& icon, float x,
                         const std::string& name_key, const std::string& caption_key) {
  World& world = bar.world();
  GameObject& chip = make_ui_object(bar, name, {x, 0}, {420, 100}, {1.0f, 0.5f});
  auto& bg = chip.add<Image>();
  bg.color = Color::hex(0x0E141B, 0.6f);
  bg.corner_radius = 50;
  bg.raycast_target = false;
  make_image(chip, "Icono", icon, {52, 0}, {72, 72}, {0.0f, 0.5f});
  Allowance a{};
  GameObject& badge = make_ui_object(chip, "Insignia", {-50, 0}, {76, 76}, {1.0f, 0.5f});
  auto& bimg = badge.add<Image>();
  bimg.color = Color::hex(0xD83A34);
  bimg.corner_radius = 38;
  bimg.raycast_target = false;
  a.badge = &badge;
  a.count = &label(badge, "Cuenta", "0", {0, 0}, {72, 68}, 48, {0.5f, 0.5f}, ui_style::kText, true);
  Text& n =
      label(badge, "Nombre", tr(world, name_key), {-168, 0}, {236, 84}, 26, {0.5f, 0.5f}, kMuted);
  n.wrap = true;
  a.caption = &label(chip, "Leyenda", tr(world, caption_key), {250, 22}, {300, 32}, 22,
                     {0.0f, 0.5f}, kMuted);
  a.time = &label(chip, "Tiempo", "00:00:00", {250, -18}, {300, 44}, 30, {0.0f, 0.5f},
                  ui_style::kGold, true);
  return a;
}

}  // namespace

void build_main_menu(World& world) {
  Page p = begin_page(world, "menu.title", "");
  ControladorMenu& m = *p.menu;
  GameObject& bar = *p.bar;
  auto* title = bar.find_child("Titulo")->get<UiRect>();
  title->anchor_min = title->anchor_max = {0.0f, 0.5f};
  title->position = {610, 0};
  title->size = {440, 100};
  Text& gold = gold_chip(bar, {200, 0}, {0.0f, 0.5f});
  p.menu_object->add<IndicadorOro>().texto = &gold;
  auto& refused = p.menu_object->add<RefusedButtons>();

  GameObject& locks_obj = world.create_object("Desbloqueador");
  auto& click = locks_obj.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  auto& locks = locks_obj.add<desbloqueadormenuprincipl>();
  Allowance tickets =
      allowance_chip(bar, "Entradas", "icon_ticket", -680, "menu.tickets", "menu.tickets_wait");
  Allowance supplies = allowance_chip(bar, "Suministros", "icon_supply", -240, "menu.supplies",
                                      "menu.supplies_wait");
  locks.partidaspode = tickets.count;
  locks.rojotirmpo = tickets.badge;
  locks.tiemporestareto = tickets.time;
  locks.tiemporestaretotext = tickets.caption;
  locks.suministrospode = supplies.count;
  locks.rojosumi = supplies.badge;
  locks.tiemporestasumi = supplies.time;
  locks.tiemporestasumitext = supplies.caption;
  reward_panels::build_ticket_clock(world, *tickets.badge->transform().parent());
  reward_panels::build_lucky_video(world, *p.canvas);

  // Opening a supply spends it and shows the reward box.
  locks.creadorrecompensa = &reward_panels::build_reward_box(world);
  GameObject& open = button(
      *p.canvas, "BotonAbrirSuministro", tr(world, "menu.open_supply"), {0, 0}, {300, 80}, locks,
      method_name<&desbloqueadormenuprincipl::aparecerecompensa>(), "menu_gift", kGreen);
  pin(open, {0.96f, 1.0f}, {1.0f, 1.0f}, {-30, -36 - 132 - 10});
  refused.add(open, [](const DatosSobreJuego& d) { return d.numerosumistrs > 0; });

  // Battles, on the bar's left edge.
  const Vec2 big{620, 136};
  using CM = ControladorMenu;
  auto battle = [&](const char* name, const char* key, float y, const char* icon, Color color,
                    std::string_view method) {
    GameObject& b = button(*p.canvas, name, tr(world, key), {0, 0}, big, m, method, icon, color);
    pin(b, kLeftEdge, {0.0f, 0.5f}, {0, y});
    b.find_child("Label")->get<Text>()->font_size = 44;
    set_fit_group(b, "battles");
    return &b;
  };
  battle("BotonFACIL", "menu.individual", 200, "menu_swords", kGreen,
         method_name<&CM::BotonFACIL>());
  GameObject& time_btn = *battle("BotonDIFICIL", "menu.time_battle", 40, "menu_hourglass",
                                 ui_style::kButton, method_name<&CM::BotonDIFICIL>());
  // With the battle open but no ticket left, the button says so (the lock badge covers it before
  // the first win).
  Text& no_ticket = label(time_btn, "SinEntradas", tr(world, "menu.no_tickets"), {60, -46},
                          {440, 34}, 24, {0.5f, 0.5f}, ui_style::kGold);
  refused.add(time_btn, ControladorMenu::time_battle_open, nullptr, &no_ticket.game_object());
  Text* lock_text = nullptr;
  // A lock badge lies over its button (not inside it, so the button's refused look does not
  // dim the badge) and lets taps through to it.
  auto over = [](GameObject& badge, GameObject& under) {
    const UiRect& u = *under.get<UiRect>();
    pin(badge, u.anchor_min, u.pivot, u.position);
    return &badge;
  };
  GameObject& lock1 =
      *over(lock_badge(*p.canvas, "CandadoTiempo", {0, 0}, big, tr(world, "lock.need_win"),
                       &lock_text, tr(world, "menu.time_battle")),
            time_btn);
  locks.panel1 = &lock1;
  locks.textienpo = lock_text;
  GameObject& leagues_btn = *battle("BotonMENUligas", "menu.leagues", -120, "menu_trophy",
                                    ui_style::kButton, method_name<&CM::BotonMENUligas>());
  refused.add(leagues_btn, ControladorMenu::leagues_open);
  GameObject& lock2 =
      *over(lock_badge(*p.canvas, "CandadoLigas", {0, 0}, big, tr(world, "lock.need_win"),
                       &lock_text, tr(world, "menu.leagues")),
            leagues_btn);
  locks.panel2 = &lock2;
  locks.texpiso = lock_text;
  battle("BotonMIDIO", "menu.campaign", -280, "menu_map", ui_style::kButton,
         method_name<&CM::BotonMIDIO>());

  // Pages, a grid on the bar's right edge.
  const Vec2 tile{300, 150};
  struct Tile {
    const char* name;
    const char* key;
    const char* icon;
    Color color;
    std::string_view method;
  };
  const Tile tiles[6] = {
      {"BotonEscena2", "menu.shops", "menu_cart", kGoldButton, method_name<&CM::BotonEscena2>()},
      {"BotonMENURESOURCES", "menu.ammo", "menu_ammo_big", kGoldButton,
       method_name<&CM::BotonMENURESOURCES>()},
      {"Botonconstru", "menu.castles", "menu_castle_icon", kGoldButton,
       method_name<&CM::Botonconstru>()},
      {"BotonEscena4", "menu.stats", "menu_chart", ui_style::kButtonNeutral,
       method_name<&CM::BotonEscena4>()},
      {"BotonEscena0", "menu.how_to_play", "menu_book", ui_style::kButtonNeutral,
       method_name<&CM::BotonEscena0>()},
      {"BotonEscena3", "menu.settings", "menu_gear", ui_style::kButtonNeutral,
       method_name<&CM::BotonEscena3>()},
  };
  for (int i = 0; i < 6; ++i) {
    const float x = i % 2 == 0 ? -320.0f : 0.0f;
    const float y = 170.0f - static_cast<float>(i / 2) * 170.0f;
    GameObject& b =
        tile_button(*p.canvas, tiles[i].name, tr(world, tiles[i].key), {0, 0}, tile, m,
                    tiles[i].method, tiles[i].icon, tiles[i].color, kRightEdge, "pages");
    pin(b, kRightEdge, {1.0f, 0.5f}, {x, y});
  }

  // The selected castle stands on the ground in the middle. The backdrop's ground scales with
  // the window's height, so the castle keeps to a share of it at every shape; the statistics of
  // the two quick battle kinds sit in the free corner at the bottom right.
  int castle = 1;
  if (auto* d = DatosSobreJuego::find_by_name(world))
    if (d->numerocastillo >= 1 && d->numerocastillo <= 8) castle = d->numerocastillo;
  const std::string layout = "cannon_" + std::to_string(castle);
  std::string picture = castle_picture_sprite(world, layout, 460, 300);
  if (picture.empty()) picture = "menu_castle_" + layout;
  GameObject& pic = make_image(*p.canvas, "MiCastillo", picture, {0, 0}, {460, 300});
  pin(pic, {0.5f, kGroundShare}, {0.5f, 0.0f}, {0, -kPictureGround});
  GameObject& stats = make_panel(*p.canvas, "Estadisticas", {0, 0}, {460, 180});
  pin(stats, {0.96f, 0.04f}, {1.0f, 0.0f}, {0, 0});
  auto row = [&](const char* name, const char* key, float y) {
    Text& t = label(stats, name, tr(world, key), {18, y}, {196, 56}, 30, {0.0f, 0.5f});
    t.align_x = 0;
    t.fit_group = "stats_rows";
    t.game_object().get<UiRect>()->pivot = {0.0f, 0.5f};
  };
  row("Individual", "menu.stats_individual", 22);
  row("Tiempo", "menu.stats_time", -50);
  const float won_x = 55, lost_x = 172;
  for (auto [name, key, x] : {std::tuple{"CabeceraGana", "stats.won", won_x},
                              std::tuple{"CabeceraPierde", "stats.lost", lost_x}})
    label(stats, name, tr(world, key), {x, 66}, {104, 30}, 22, {0.5f, 0.5f}, kMuted).fit_group =
        "stats_heads";
  auto number = [&](const char* name, float x, float y, Color c) -> Text* {
    return &label(stats, name, "0", {x, y}, {104, 56}, 42, {0.5f, 0.5f}, c, true);
  };
  locks.gana2 = number("Gana2", won_x, 22, Color::hex(0x8FE07A));
  locks.pierde2 = number("Pierde2", lost_x, 22, Color::hex(0xFF8A80));
  locks.gana1 = number("Gana1", won_x, -50, Color::hex(0x8FE07A));
  locks.pierde1 = number("Pierde1", lost_x, -50, Color::hex(0xFF8A80));

  // Back on the main menu asks whether to leave.
  GameObject& quit =
      button(*p.canvas, "BotonSalida", tr(world, "menu.quit"), {0, 0}, {260, 104}, m,
             method_name<&CM::ponercansalida>(), "menu_power", ui_style::kButtonDanger);
  pin(quit, {0.04f, 0.04f}, {0.0f, 0.0f}, {0, 0});
  set_back_button(*p.canvas, quit);

  // The quit dialog.
  GameObject& dialog = dialog_canvas(world, "PanelSalida", 50);
  GameObject& qp = dialog_panel(dialog, {900, 420});
  label(qp, "Pregunta", tr(world, "quit.question"), {0, 90}, {820, 100}, 54, {0.5f, 0.5f},
        ui_style::kText, true);
  GameObject& yes = button(qp, "BotonSalir", tr(world, "quit.yes"), {-215, -90}, {400, 130}, m,
                           method_name<&CM::BotonSalir>(), "menu_power", ui_style::kButtonDanger);
  GameObject& no = button(qp, "BotonQuedarse", tr(world, "quit.no"), {215, -90}, {400, 130}, m,
                          method_name<&CM::quitarcansalida>(), {}, kGreen);
  for (GameObject* b : {&yes, &no}) b->find_child("Label")->get<Text>()->font_size = 44;
  set_fit_group(yes, "quit");
  set_fit_group(no, "quit");
  set_back_button(dialog, no);
  dialog.set_active(false);
  m.bansalida = &dialog;

  // The old save could not be read: say so once.
  GameObject& dmg = dialog_canvas(world, "AvisoPartida", 60);
  GameObject& dp = dialog_panel(dmg, {1300, 520});
  Text& dt = label(dp, "Texto", "", {0, 60}, {1200, 300}, 34);
  dt.wrap = true;
  auto& notice = dmg.add<AvisoPartidaDanada>();
  notice.panel = &dmg;
  notice.texto = &dt;
  set_back_button(dmg, button(dp, "BotonEntendido", tr(world, "common.ok"), {0, -170}, {360, 120},
                              notice, method_name<&AvisoPartidaDanada::cerrar>(), {}, kGreen));
}

}  // namespace kb

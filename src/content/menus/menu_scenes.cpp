// The menu pages of the game: main menu, shops, league selection, campaign, how to play,
// settings, statistics, and the pages of battles and league maps still to come.
#include <string>
#include "data/vocabulary.h"

#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenery.h"
#include "data/activarpanelloading.h"
#include "data/datos_sobre_juego.h"
#include "economy/comprarlosmuniciones.h"
#include "economy/desbloqueadorligas.h"
#include "economy/desbloqueadormenuprincipl.h"
#include "economy/desbloquearcastilloscompra.h"
#include "economy/etiquetas_tienda_castillos.h"
#include "economy/mover_cosascomprarlaser.h"
#include "economy/movercomprarmisiles.h"
#include "economy/movercosas_paracomprar.h"
#include "menus/controlador_menu.h"
#include "menus/paginas_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"

namespace kb {
namespace {

using namespace menu_kit;
namespace e = escenas;

GameObject& veil_canvas(World& world, const std::string& name, int order) {
  GameObject& c = make_canvas(world, name, order);
  GameObject& v = make_ui_object(c, "Velo", {0, 0}, {0, 0});
  auto* r = v.get<UiRect>();
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  r->size = {0, 0};
  v.add<Image>().color = Color::hex(0x0E141B, 0.7f);  // also keeps taps off the page below
  return c;
}

// An allowance on the main menu's bar: icon, count with its red badge, and the time waited
// shown in their place when none is left.
struct Allowance {
  Text* count;
  GameObject* badge;
  Text* time;
  Text* caption;
};
Allowance allowance_chip(GameObject& bar, const std::string& name, const std::string& icon, float x,
                         const std::string& caption_key) {
  World& world = bar.world();
  GameObject& chip = make_ui_object(bar, name, {x, 0}, {380, 100}, {1.0f, 0.5f});
  auto& bg = chip.add<Image>();
  bg.color = Color::hex(0x0E141B, 0.6f);
  bg.corner_radius = 50;
  bg.raycast_target = false;
  make_image(chip, "Icono", icon, {56, 0}, {80, 80}, {0.0f, 0.5f});
  Allowance a{};
  GameObject& badge = make_ui_object(chip, "Insignia", {40, 0}, {84, 84});
  auto& bimg = badge.add<Image>();
  bimg.color = Color::hex(0xD83A34);
  bimg.corner_radius = 42;
  bimg.raycast_target = false;
  a.badge = &badge;
  a.count = &label(badge, "Cuenta", "0", {0, 0}, {80, 76}, 52, {0.5f, 0.5f}, ui_style::kText, true);
  a.caption = &label(chip, "Leyenda", tr(world, caption_key), {40, 24}, {270, 36}, 26);
  a.time = &label(chip, "Tiempo", "00:00:00", {40, -18}, {270, 44}, 32, {0.5f, 0.5f},
                  ui_style::kGold, true);
  return a;
}

void build_main_menu(World& world) {
  Page p = begin_page(world, "menu.title", "");
  ControladorMenu& m = *p.menu;
  GameObject& bar = *p.bar;
  bar.find_child("Titulo")->get<UiRect>()->anchor_min = {0.0f, 0.5f};
  bar.find_child("Titulo")->get<UiRect>()->anchor_max = {0.0f, 0.5f};
  bar.find_child("Titulo")->get<UiRect>()->position = {650, 0};
  bar.find_child("Titulo")->get<UiRect>()->size = {520, 100};
  Text& gold = gold_chip(bar, {200, 0}, {0.0f, 0.5f});
  p.menu_object->add<IndicadorOro>().texto = &gold;

  GameObject& locks_obj = world.create_object("Desbloqueador");
  auto& click = locks_obj.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  auto& locks = locks_obj.add<desbloqueadormenuprincipl>();
  Allowance tickets = allowance_chip(bar, "Entradas", "icon_ticket", -640, "menu.waiting");
  Allowance supplies = allowance_chip(bar, "Suministros", "icon_supply", -220, "menu.waiting");
  locks.partidaspode = tickets.count;
  locks.rojotirmpo = tickets.badge;
  locks.tiemporestareto = tickets.time;
  locks.tiemporestaretotext = tickets.caption;
  locks.suministrospode = supplies.count;
  locks.rojosumi = supplies.badge;
  locks.tiemporestasumi = supplies.time;
  locks.tiemporestasumitext = supplies.caption;

  // Opening a supply shows a reward box, which comes with a later update: until then the button
  // is shown disabled and says so, so that no supply is spent for nothing.
  GameObject& toast = make_panel(*p.canvas, "AvisoCajas", {0, 120}, {900, 110}, {0.5f, 0.0f});
  label(toast, "Texto", tr(world, "menu.boxes_soon"), {0, 0}, {860, 90}, 36).wrap = true;
  toast.set_active(false);
  auto& aviso = p.menu_object->add<AvisoMenu>();
  aviso.panel = &toast;
  GameObject& open = button(*p.canvas, "BotonAbrirSuministro", tr(world, "menu.open_supply"),
                            {-220 - 0.04f * 1920, -215}, {330, 84}, locks,
                            method_name<&desbloqueadormenuprincipl::aparecerecompensa>(),
                            "menu_gift", kGreen, {1.0f, 1.0f});
  // Disabled: a tap tells why instead (the notice lives on the menu object).
  open.get<Button>()->interactable = false;
  open.get<Button>()->on_disabled_click = method_name<&AvisoMenu::mostraraviso>();
  open.get<Button>()->target = Ref<Component>(&aviso);
  open.get<Button>()->on_click.clear();

  // Battles.
  const Vec2 big{600, 136};
  const Vec2 left{0.0f, 0.5f};
  button(*p.canvas, "BotonFACIL", tr(world, "menu.individual"), {400, 200}, big, m,
         method_name<&ControladorMenu::BotonFACIL>(), "menu_swords", kGreen, left);
  GameObject& time_btn = button(*p.canvas, "BotonDIFICIL", tr(world, "menu.time_battle"), {400, 40},
                                big, m, method_name<&ControladorMenu::BotonDIFICIL>(),
                                "menu_hourglass", ui_style::kButton, left);
  Text* lock_text = nullptr;
  GameObject& lock1 = lock_badge(time_btn, "CandadoTiempo", {0, 0}, big, tr(world, "lock.need_win"),
                                 &lock_text, tr(world, "menu.time_battle"));
  locks.panel1 = &lock1;
  locks.textienpo = lock_text;
  GameObject& leagues_btn = button(
      *p.canvas, "BotonMENUligas", tr(world, "menu.leagues"), {400, -120}, big, m,
      method_name<&ControladorMenu::BotonMENUligas>(), "menu_trophy", ui_style::kButton, left);
  GameObject& lock2 = lock_badge(leagues_btn, "CandadoLigas", {0, 0}, big,
                                 tr(world, "lock.need_win"), &lock_text, tr(world, "menu.leagues"));
  locks.panel2 = &lock2;
  locks.texpiso = lock_text;
  button(*p.canvas, "BotonMIDIO", tr(world, "menu.campaign"), {400, -280}, big, m,
         method_name<&ControladorMenu::BotonMIDIO>(), "menu_map", ui_style::kButton, left);

  // Pages.
  const Vec2 small{310, 130};
  const Vec2 right{1.0f, 0.5f};
  button(*p.canvas, "BotonEscena2", tr(world, "menu.shops"), {-560, 200}, small, m,
         method_name<&ControladorMenu::BotonEscena2>(), "menu_cart", kGoldButton, right);
  button(*p.canvas, "BotonMENURESOURCES", tr(world, "menu.ammo"), {-230, 200}, small, m,
         method_name<&ControladorMenu::BotonMENURESOURCES>(), "menu_ammo_big", kGoldButton, right);
  button(*p.canvas, "Botonconstru", tr(world, "menu.castles"), {-560, 40}, small, m,
         method_name<&ControladorMenu::Botonconstru>(), "menu_castle_icon", kGoldButton, right);
  button(*p.canvas, "BotonEscena4", tr(world, "menu.stats"), {-230, 40}, small, m,
         method_name<&ControladorMenu::BotonEscena4>(), "menu_chart", ui_style::kButtonNeutral,
         right);
  button(*p.canvas, "BotonEscena0", tr(world, "menu.how_to_play"), {-560, -120}, small, m,
         method_name<&ControladorMenu::BotonEscena0>(), "menu_book", ui_style::kButtonNeutral,
         right);
  button(*p.canvas, "BotonEscena3", tr(world, "menu.settings"), {-230, -120}, small, m,
         method_name<&ControladorMenu::BotonEscena3>(), "menu_gear", ui_style::kButtonNeutral,
         right);

  // The player's castle in the middle, and the statistics of the two quick battle kinds.
  int castle = 1;
  if (auto* d = DatosSobreJuego::find_by_name(world))
    if (d->numerocastillo >= 1 && d->numerocastillo <= 8) castle = d->numerocastillo;
  make_image(*p.canvas, "MiCastillo", "menu_castle_cannon_" + std::to_string(castle), {0, 20},
             {520, 390});
  GameObject& stats = make_panel(*p.canvas, "Estadisticas", {0, -310}, {500, 170});
  label(stats, "Individual", tr(world, "menu.stats_individual"), {-120, 26}, {230, 56}, 32)
      .align_x = 0;
  label(stats, "Tiempo", tr(world, "menu.stats_time"), {-120, -44}, {230, 56}, 32).align_x = 0;
  label(stats, "CabeceraGana", tr(world, "stats.won"), {80, 68}, {120, 30}, 24, {0.5f, 0.5f},
        Color::hex(0x9AA0A6));
  label(stats, "CabeceraPierde", tr(world, "stats.lost"), {190, 68}, {120, 30}, 24, {0.5f, 0.5f},
        Color::hex(0x9AA0A6));
  locks.gana2 = &label(stats, "Gana2", "0", {80, 26}, {120, 56}, 42, {0.5f, 0.5f},
                       Color::hex(0x8FE07A), true);
  locks.pierde2 = &label(stats, "Pierde2", "0", {190, 26}, {120, 56}, 42, {0.5f, 0.5f},
                         Color::hex(0xFF8A80), true);
  locks.gana1 = &label(stats, "Gana1", "0", {80, -44}, {120, 56}, 42, {0.5f, 0.5f},
                       Color::hex(0x8FE07A), true);
  locks.pierde1 = &label(stats, "Pierde1", "0", {190, -44}, {120, 56}, 42, {0.5f, 0.5f},
                         Color::hex(0xFF8A80), true);

  button(*p.canvas, "BotonSalida", tr(world, "menu.quit"), {170, 100}, {260, 104}, m,
         method_name<&ControladorMenu::ponercansalida>(), "menu_power", ui_style::kButtonDanger,
         {0.0f, 0.0f});

  // The quit panel.
  GameObject& quit = veil_canvas(world, "PanelSalida", 50);
  GameObject& qp = make_panel(quit, "Panel", {0, 0}, {900, 420});
  label(qp, "Pregunta", tr(world, "quit.question"), {0, 90}, {820, 100}, 54, {0.5f, 0.5f},
        ui_style::kText, true);
  button(qp, "BotonSalir", tr(world, "quit.yes"), {-210, -90}, {360, 130}, m,
         method_name<&ControladorMenu::BotonSalir>(), "menu_power", ui_style::kButtonDanger);
  button(qp, "BotonQuedarse", tr(world, "quit.no"), {210, -90}, {360, 130}, m,
         method_name<&ControladorMenu::quitarcansalida>(), {}, kGreen);
  quit.set_active(false);
  m.bansalida = &quit;

  // The old save could not be read: say so once.
  GameObject& dmg = veil_canvas(world, "AvisoPartida", 60);
  GameObject& dp = make_panel(dmg, "Panel", {0, 0}, {1300, 520});
  Text& dt = label(dp, "Texto", "", {0, 60}, {1200, 300}, 34);
  dt.wrap = true;
  auto& notice = dmg.add<AvisoPartidaDanada>();
  notice.panel = &dmg;
  notice.texto = &dt;
  button(dp, "BotonEntendido", tr(world, "common.ok"), {0, -170}, {360, 120}, notice,
         method_name<&AvisoPartidaDanada::cerrar>(), {}, kGreen);
}

void build_league_selection(World& world) {
  Page p =
      begin_page(world, "leagues.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  ControladorMenu& m = *p.menu;
  GameObject& lobj = world.create_object("Desbloqueadorligas");
  auto& d = lobj.add<Desbloqueadorligas>();
  using CM = ControladorMenu;
  const std::string_view methods[5] = {
      method_name<&CM::Botonmenuliga1>(), method_name<&CM::Botonmenuliga22>(),
      method_name<&CM::Botonmenuliga333>(), method_name<&CM::Botonmenuliga444>(),
      method_name<&CM::Botonmenuliga555>()};
  const char* icons[5] = {"menu_castle_cannon_1", "menu_castle_cannon_4", "menu_castle_cannon_7",
                          "menu_castle_laser_3", "menu_castle_missile_3"};
  Ref<Text>* wins[5] = {&d.gana1, &d.gana2, &d.gana3, &d.gana4, &d.gana5};
  Ref<Text>* losses[5] = {&d.pierde1, &d.pierde2, &d.pierde3, &d.pierde4, &d.pierde5};
  Ref<GameObject>* panels[4] = {&d.panel1, &d.panel2, &d.panel3, &d.panel4};
  Ref<Text>* texts[4] = {&d.desbloquear22, &d.desbloquear33, &d.desbloquear4, &d.desbloquear55};
  const char* lock_keys[4] = {"lock.league2", "lock.league3", "lock.league4", "lock.league5"};
  for (int i = 0; i < 5; ++i) {
    const float x = (static_cast<float>(i) - 2.0f) * 350.0f;
    const Vec2 size{330, 640};
    GameObject& c = make_panel(*p.canvas, "Liga" + std::to_string(i + 1), {x, -50}, size);
    label(c, "Nombre", tr(world, "league.name" + std::to_string(i + 1)), {0, 270}, {310, 60}, 38,
          {0.5f, 0.5f}, ui_style::kGold, true);
    make_image(c, "Imagen", icons[i], {0, 140}, {300, 225});
    label(c, "Gana", tr(world, "stats.won"), {-75, 10}, {140, 34}, 26, {0.5f, 0.5f},
          Color::hex(0x9AA0A6));
    label(c, "Pierde", tr(world, "stats.lost"), {75, 10}, {140, 34}, 26, {0.5f, 0.5f},
          Color::hex(0x9AA0A6));
    *wins[i] = &label(c, "gana" + std::to_string(i + 1), "0", {-75, -40}, {140, 60}, 48,
                      {0.5f, 0.5f}, Color::hex(0x8FE07A), true);
    *losses[i] = &label(c, "pierde" + std::to_string(i + 1), "0", {75, -40}, {140, 60}, 48,
                        {0.5f, 0.5f}, Color::hex(0xFF8A80), true);
    button(c, std::string(methods[i]), tr(world, "leagues.map"), {0, -220}, {290, 120}, m,
           methods[i], "menu_map", kGreen);
    if (i >= 1) {
      Text* t = nullptr;
      GameObject& lock = lock_badge(c, "Candado", {0, 0}, size, tr(world, lock_keys[i - 1]), &t);
      *panels[i - 1] = &lock;
      *texts[i - 1] = t;
    }
  }
  button(*p.bar, "BotonMIDIO", tr(world, "menu.campaign"), {-200, 0}, {330, 104}, m,
         method_name<&ControladorMenu::BotonMIDIO>(), "menu_map", ui_style::kButton, {1.0f, 0.5f});
}

void build_campaign(World& world) {
  Page p =
      begin_page(world, "campaign.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  ControladorMenu& m = *p.menu;
  auto& progress = p.menu_object->add<PaginaCampanna>();
  using CM = ControladorMenu;
  const std::string_view quick[5] = {
      method_name<&CM::BotonDESGASTE>(), method_name<&CM::Botonbatallaligas2>(),
      method_name<&CM::Botonbatallasligas3>(), method_name<&CM::Botonbatallasligas4>(),
      method_name<&CM::BotonSINOBSTACULOS>()};
  GameObject& list = make_panel(*p.canvas, "Ligas", {-250, -60}, {1100, 760});
  for (int i = 0; i < 5; ++i) {
    const float y = 290.0f - static_cast<float>(i) * 145.0f;
    label(list, "Nombre" + std::to_string(i + 1), tr(world, "league.name" + std::to_string(i + 1)),
          {-350, y}, {360, 60}, 40, {0.5f, 0.5f}, ui_style::kGold, true)
        .align_x = 0;
    progress.niveles[i] =
        &label(list, "Niveles" + std::to_string(i + 1), "", {-40, y + 20}, {300, 44}, 30);
    progress.estrellas[i] = &label(list, "Estrellas" + std::to_string(i + 1), "", {-40, y - 24},
                                   {300, 44}, 30, {0.5f, 0.5f}, ui_style::kGold);
    button(list, std::string(quick[i]), tr(world, "campaign.quick_battle"), {350, y}, {320, 110}, m,
           quick[i], "menu_swords", kGreen);
  }
  GameObject& side = make_panel(*p.canvas, "Seleccion", {-310, -60}, {500, 760}, {1.0f, 0.5f});
  make_image(side, "Trofeo", "menu_trophy", {0, 200}, {220, 220});
  Text& t = label(side, "Texto", tr(world, "campaign.explain"), {0, -20}, {440, 200}, 32);
  t.wrap = true;
  button(side, "BotonMENUligas", tr(world, "menu.leagues"), {0, -260}, {440, 130}, m,
         method_name<&ControladorMenu::BotonMENUligas>(), "menu_trophy");
}

void build_how_to_play(World& world) {
  Page p =
      begin_page(world, "howto.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  const char* icons[4] = {"menu_swords", "menu_ammo_big", "icon_coin", "menu_trophy"};
  for (int i = 0; i < 4; ++i) {
    const float x = (static_cast<float>(i % 2) - 0.5f) * 860.0f;
    const float y = 150.0f - static_cast<float>(i / 2) * 390.0f;
    GameObject& c =
        make_panel(*p.canvas, "Consejo" + std::to_string(i + 1), {x, y - 40}, {820, 360});
    make_image(c, "Icono", icons[i], {100, 0}, {140, 140}, {0.0f, 0.5f});
    label(c, "Titulo", tr(world, "howto.h" + std::to_string(i + 1)), {90, 120}, {560, 60}, 40,
          {0.5f, 0.5f}, ui_style::kGold, true)
        .align_x = 0;
    Text& t =
        label(c, "Texto", tr(world, "howto.p" + std::to_string(i + 1)), {90, -30}, {560, 230}, 30);
    t.wrap = true;
    t.align_x = 0;
    t.align_y = 1;
  }
}

void build_settings(World& world) {
  Page p =
      begin_page(world, "settings.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  GameObject& panel = make_panel(*p.canvas, "Ajustes", {0, -60}, {1200, 700});
  auto& page = p.menu_object->add<PaginaAjustes>();
  make_image(panel, "IconoSonido", "icon_sound", {-480, 200}, {110, 110});
  label(panel, "Volumen", tr(world, "settings.volume"), {-180, 200}, {420, 70}, 44, {0.5f, 0.5f},
        ui_style::kText, true)
      .align_x = 0;
  GameObject& s = make_slider(panel, "DeslizadorVolumen", {0, 80}, {900, 80}, 0, 100, 80);
  s.get<Slider>()->whole_numbers = true;
  s.get<Slider>()->target = Ref<Component>(&page);
  s.get<Slider>()->on_value_changed = method_name<&PaginaAjustes::cambiarvolumen>();
  page.volumen = s.get<Slider>();
  page.textovolumen = &label(panel, "TextoVolumen", "80 %", {440, 200}, {200, 70}, 44, {0.5f, 0.5f},
                             ui_style::kGold, true);
  make_image(panel, "IconoIdioma", "menu_globe", {-480, -90}, {110, 110});
  label(panel, "Idioma", tr(world, "settings.language"), {-180, -90}, {420, 70}, 44, {0.5f, 0.5f},
        ui_style::kText, true)
      .align_x = 0;
  GameObject& en = button(panel, "BotonIngles", "English", {-150, -230}, {380, 120}, page,
                          method_name<&PaginaAjustes::idiomaingles>(), {}, ui_style::kButton);
  GameObject& es = button(panel, "BotonEspanol", "Espa\xC3\xB1ol", {280, -230}, {380, 120}, page,
                          method_name<&PaginaAjustes::idiomaespanol>(), {}, ui_style::kButton);
  auto tick = [](GameObject& b) -> GameObject& {
    GameObject& t = make_ui_object(b, "Marca", {-10, 10}, {56, 56}, {1.0f, 1.0f});
    auto& img = t.add<Image>();
    img.color = ui_style::kGold;
    img.corner_radius = 28;
    img.raycast_target = false;
    label(t, "V", "\xE2\x9C\x93", {0, 0}, {50, 50}, 40, {0.5f, 0.5f}, Color::hex(0x1E2630), true);
    return t;
  };
  page.marcaingles = &tick(en);
  page.marcaespanol = &tick(es);
}

void build_stats_credits(World& world) {
  Page p =
      begin_page(world, "stats.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  auto& stats = p.menu_object->add<PaginaEstadisticas>();
  GameObject& table = make_panel(*p.canvas, "Tabla", {-330, -60}, {1000, 760});
  label(table, "CabeceraGana", tr(world, "stats.won"), {200, 320}, {200, 50}, 32, {0.5f, 0.5f},
        Color::hex(0x9AA0A6), true);
  label(table, "CabeceraPierde", tr(world, "stats.lost"), {390, 320}, {200, 50}, 32, {0.5f, 0.5f},
        Color::hex(0x9AA0A6), true);
  const char* rows[7] = {"stats.individual", "stats.time",   "league.name1", "league.name2",
                         "league.name3",     "league.name4", "league.name5"};
  for (int i = 0; i < 7; ++i) {
    const float y = 240.0f - static_cast<float>(i) * 88.0f;
    label(table, std::string("Fila") + std::to_string(i), tr(world, rows[i]), {-200, y}, {520, 60},
          38)
        .align_x = 0;
    stats.ganadas[i] = &label(table, "Gana" + std::to_string(i), "0", {200, y}, {200, 60}, 44,
                              {0.5f, 0.5f}, Color::hex(0x8FE07A), true);
    stats.perdidas[i] = &label(table, "Pierde" + std::to_string(i), "0", {390, y}, {200, 60}, 44,
                               {0.5f, 0.5f}, Color::hex(0xFF8A80), true);
  }
  GameObject& credits = make_panel(*p.canvas, "Creditos", {-330, -60}, {560, 760}, {1.0f, 0.5f});
  label(credits, "Titulo", tr(world, "credits.title"), {0, 310}, {500, 70}, 44, {0.5f, 0.5f},
        ui_style::kGold, true);
  Text& ct = label(credits, "Texto", tr(world, "credits.text"), {0, -30}, {500, 560}, 30);
  ct.wrap = true;
  ct.align_y = 1;
}

void coming_soon_scene(const char* scene, const char* what_key, bool league_battle, int league_map,
                       bool battle) {
  SceneRegistry::instance().add(scene, [=](World& world) {
    Page p = begin_page(world, what_key, "", league_map);
    if (battle) p.menu_object->set_tag(tags::kObjetovaciomenu);
    if (league_map) {
      // The loading panel the level nodes will ask for.
      GameObject& loading = veil_canvas(world, "PanelCargando", 100);
      label(loading, "Texto", tr(world, "common.loading"), {0, 0}, {800, 120}, 64, {0.5f, 0.5f},
            ui_style::kText, true);
      loading.set_active(false);
      GameObject& lp = world.create_object("Cargando");
      lp.set_tag(tags::kObjetoloading);
      lp.add<Activarpanelloading>().estecanvasloading = &loading;
    }
    coming_soon(p, what_key, league_battle, league_map);
  });
}

}  // namespace

void register_menu_scenes() {
  register_loading_overlay();
  auto& reg = SceneRegistry::instance();
  reg.add(e::kMenuPrincipal, [](World& w) {
    build_main_menu(w);
    add_main_menu_scenery(w);
  });
  reg.add(e::kEscena0, build_how_to_play);
  reg.add(e::kEscena3, build_settings);
  reg.add(e::kEscena4, build_stats_credits);
  reg.add(e::kCampanna, build_campaign);
  reg.add(e::kSeleccionLigas, build_league_selection);
  register_shop_scenes();
  // Battles and league maps that later updates fill in; each already has its name, a clear page
  // and a way back.
  coming_soon_scene(e::kTiempo, "soon.time", false, 0, true);
  coming_soon_scene(e::kLiga1Batalla, "soon.league1", true, 0, true);
  coming_soon_scene(e::kLiga2Batalla, "soon.league2", true, 0, true);
  coming_soon_scene(e::kLiga3Batalla, "soon.league3", true, 0, true);
  coming_soon_scene(e::kLiga4Batalla, "soon.league4", true, 0, true);
  coming_soon_scene(e::kLiga5Batalla, "soon.league5", true, 0, true);
  coming_soon_scene(e::kLiga1Mapa, "map.league1", false, 1, false);
  coming_soon_scene(e::kLiga2Mapa, "map.league2", false, 2, false);
  coming_soon_scene(e::kLiga3Mapa, "map.league3", false, 3, false);
  coming_soon_scene(e::kLiga4Mapa, "map.league4", false, 4, false);
  coming_soon_scene(e::kLiga5Mapa, "map.league5", false, 5, false);
}

}  // namespace kb

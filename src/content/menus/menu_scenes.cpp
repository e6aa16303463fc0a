// The menu pages of the game: main menu, shops, league selection, campaign, how to play,
// settings, statistics, and the pages of battles and league maps still to come.
#include <functional>
#include <string>
#include "data/vocabulary.h"

#include "content/menus/menu_kit.h"
#include "content/menus/menu_scenery.h"
#include "content/menus/reward_panels.h"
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
#include "menus/refused_buttons.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"

namespace kb {

// The button to the hand-laid levels' page (hand_laid_levels.cpp).
void add_hand_levels_button(GameObject& parent, Vec2 pos, Vec2 size);

// This stands in kb itself, ahead of the unnamed namespace below: declared in there, the same line
// would name a separate function with internal linkage and never reach the real definition.
void build_main_menu(World& world);  // main_menu.cpp

namespace {

using namespace menu_kit;
namespace e = escenas;

// Builds one card per league and hands the parts that change to two components on one object:
// Desbloqueadorligas gets the win and loss texts and the lock covers, RefusedButtons the
// conditions of the map buttons. Everything is driven by parallel arrays indexed by league,
// counted from 0, so a new or moved league must change at the same place in each. The lock arrays
// are one shorter, as the first league has no cover.
void build_league_selection(World& world) {
  Page p =
      begin_page(world, "leagues.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  ControladorMenu& m = *p.menu;
  GameObject& lobj = world.create_object("Desbloqueadorligas");
  auto& d = lobj.add<Desbloqueadorligas>();
  using CM = ControladorMenu;
  // Each entry serves twice: as the handler's name and as the name of the map button's object, so
  // renaming a method also renames its button.
  const std::string_view methods[5] = {
      method_name<&CM::Botonmenuliga1>(), method_name<&CM::Botonmenuliga22>(),
      method_name<&CM::Botonmenuliga333>(), method_name<&CM::Botonmenuliga444>(),
      method_name<&CM::Botonmenuliga555>()};
  const char* icons[5] = {"menu_castle_cannon_1", "menu_castle_cannon_4", "menu_castle_cannon_7",
                          "menu_castle_laser_3", "menu_castle_missile_3"};
  // These arrays hold the addresses of the component's own Ref fields, so the assignments in the
  // loop fill d directly.
  Ref<Text>* wins[5] = {&d.gana1, &d.gana2, &d.gana3, &d.gana4, &d.gana5};
  Ref<Text>* losses[5] = {&d.pierde1, &d.pierde2, &d.pierde3, &d.pierde4, &d.pierde5};
  // Entry 0 belongs to league 2, so panels, texts and lock_keys are all read at i - 1.
  Ref<GameObject>* panels[4] = {&d.panel1, &d.panel2, &d.panel3, &d.panel4};
  Ref<Text>* texts[4] = {&d.desbloquear22, &d.desbloquear33, &d.desbloquear4, &d.desbloquear55};
  const char* lock_keys[4] = {"lock.league2", "lock.league3", "lock.league4", "lock.league5"};
  auto& refused = lobj.add<RefusedButtons>();
  // An empty function means that no condition is registered for that map, as for leagues 1 and 4.
  // The constant false of the last entry is different: it does register a condition, one that
  // never holds.
  const std::function<bool(const DatosSobreJuego&)> open_map[5] = {
      nullptr, ControladorMenu::league2_map_open, ControladorMenu::league3_map_open, nullptr,
      [](const DatosSobreJuego&) { return false; }};  // the league 5 map opens from its shop
  for (int i = 0; i < 5; ++i) {
    // The middle card sits at 0 and the others at steps of 350: i = 0 gives -700 and i = 4 gives
    // 700. With cards 330 wide that leaves 20 between neighbours.
    const float x = (static_cast<float>(i) - 2.0f) * 350.0f;
    const Vec2 size{330, 640};
    GameObject& c = make_panel(*p.canvas, "Liga" + std::to_string(i + 1), {x, -50}, size);
    label(c, "Nombre", tr(world, "league.name" + std::to_string(i + 1)), {0, 280}, {306, 56}, 38,
          {0.5f, 0.5f}, ui_style::kGold, true)
        .fit_group = "league_names";
    // The castle in a frame of its own below the name, with room on every side.
    GameObject& frame = make_ui_object(c, "Marco", {0, 138}, {300, 210});
    auto& fimg = frame.add<Image>();
    fimg.color = Color::hex(0xDDF2FC, 0.9f);
    fimg.corner_radius = 16;
    fimg.raycast_target = false;
    make_image(frame, "Imagen", icons[i], {0, 0}, {270, 186});
    label(c, "Gana", tr(world, "stats.won"), {-75, -2}, {140, 34}, 26, {0.5f, 0.5f}, kMuted)
        .fit_group = "league_heads";
    label(c, "Pierde", tr(world, "stats.lost"), {75, -2}, {140, 34}, 26, {0.5f, 0.5f}, kMuted)
        .fit_group = "league_heads";
    *wins[i] = &label(c, "gana" + std::to_string(i + 1), "0", {-75, -52}, {140, 60}, 48,
                      {0.5f, 0.5f}, Color::hex(0x8FE07A), true);
    *losses[i] = &label(c, "pierde" + std::to_string(i + 1), "0", {75, -52}, {140, 60}, 48,
                        {0.5f, 0.5f}, Color::hex(0xFF8A80), true);
    GameObject& map = button(c, std::string(methods[i]), tr(world, "leagues.map"), {0, -236},
                             {290, 116}, m, methods[i], "menu_map", kGreen);
    set_fit_group(map, "maps");
    // This tests whether the function is empty, not what it answers; the condition itself is
    // handed over to be asked later with the game's data.
    if (open_map[i]) refused.add(map, open_map[i], nullptr, nullptr, true);
    if (i >= 1) {
      // A locked league: a solid cover over the picture and the record (which a locked league
      // does not have yet) says what opens it; the name above and the map button below stay.
      Text* t = nullptr;
      // The cover is centred at y 50 and 420 high, so it ends at -160, clear of the map button,
      // whose top is at -236 + 58 = -178. Growing the cover downwards would soon hide the button.
      GameObject& lock =
          lock_badge(c, "Candado", {0, 50}, {310, 420}, tr(world, lock_keys[i - 1]), &t);
      // The recolouring has to follow lock_badge, which makes the object, and relies on that
      // object carrying an Image, since the pointer is used unchecked.
      lock.get<Image>()->color = Color::hex(0x252E39);
      *panels[i - 1] = &lock;
      *texts[i - 1] = t;
    }
  }
  // Anchored to the bar's right edge, so x = -200 counts inwards from there and the button keeps
  // its distance on wider screens.
  button(*p.bar, "BotonMIDIO", tr(world, "menu.campaign"), {-200, 0}, {330, 104}, m,
         method_name<&ControladorMenu::BotonMIDIO>(), "menu_map", ui_style::kButton, {1.0f, 0.5f});
}

// Builds the campaign page: a list with one row per league at the left, and a panel leading to the
// leagues and the hand-laid levels at the right. The level and star texts are made empty and
// handed to PaginaCampanna by league index, so both of its arrays must keep the order of the rows.
void build_campaign(World& world) {
  Page p =
      begin_page(world, "campaign.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  ControladorMenu& m = *p.menu;
  auto& progress = p.menu_object->add<PaginaCampanna>();
  using CM = ControladorMenu;
  // The position in this array, not the method's name, decides the league: the first and last
  // names carry no league number at all.
  const std::string_view quick[5] = {
      method_name<&CM::BotonDESGASTE>(), method_name<&CM::Botonbatallaligas2>(),
      method_name<&CM::Botonbatallasligas3>(), method_name<&CM::Botonbatallasligas4>(),
      method_name<&CM::BotonSINOBSTACULOS>()};
  GameObject& list = make_panel(*p.canvas, "Ligas", {-285, -60}, {1100, 760});
  for (int i = 0; i < 5; ++i) {
    // Rows are 145 apart, from 290 down to -290. The buttons are 110 high, which leaves 35 between
    // them and puts the last one's lower edge at -345, inside the panel's half height of 380.
    const float y = 290.0f - static_cast<float>(i) * 145.0f;
    label(list, "Nombre" + std::to_string(i + 1), tr(world, "league.name" + std::to_string(i + 1)),
          {-345, y}, {350, 60}, 40, {0.5f, 0.5f}, ui_style::kGold, true)
        .align_x = 0;
    // The two texts split the row: this one covers y - 2 to y + 42 and the stars y - 46 to y - 2,
    // so they touch without overlapping.
    progress.niveles[i] =
        &label(list, "Niveles" + std::to_string(i + 1), "", {25, y + 20}, {330, 44}, 28);
    progress.estrellas[i] = &label(list, "Estrellas" + std::to_string(i + 1), "", {25, y - 24},
                                   {330, 44}, 28, {0.5f, 0.5f}, ui_style::kGold);
    set_fit_group(button(list, std::string(quick[i]), tr(world, "campaign.quick_battle"), {370, y},
                         {300, 110}, m, quick[i], "menu_swords", kGreen),
                  "quick");
  }
  GameObject& side = make_panel(*p.canvas, "Seleccion", {565, -60}, {500, 760});
  make_image(side, "Trofeo", "menu_trophy", {0, 225}, {180, 180});
  Text& t = label(side, "Texto", tr(world, "campaign.explain"), {0, 15}, {440, 190}, 32);
  t.wrap = true;
  GameObject& leagues = button(side, "BotonMENUligas", tr(world, "menu.leagues"), {0, -195},
                               {440, 110}, m, method_name<&CM::BotonMENUligas>(), "menu_trophy");
  // The line fits the gap above the button closely: its lower edge is at -137 and the button's top
  // at -140. Taller text here would run into the button.
  Text& why = label(side, "Requisito", tr(world, "lock.need_win"), {0, -115}, {440, 44}, 26,
                    {0.5f, 0.5f}, ui_style::kGold);
  add_hand_levels_button(side, {0, -315}, {440, 100});
  // Unlike the map buttons of the league page, this one passes the object of the requirement line
  // along with its condition, which ties that line to the refused button.
  p.menu_object->add<RefusedButtons>().add(leagues, ControladorMenu::leagues_open, nullptr,
                                           &why.game_object(), true);
}

// Builds four advice cards in two columns and two rows. Card n takes its heading from the key
// howto.h followed by n and its body from howto.p followed by n, so a fifth card would need both
// keys, an icon and room for a third row.
void build_how_to_play(World& world) {
  Page p =
      begin_page(world, "howto.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  const char* icons[4] = {"menu_swords", "menu_ammo_big", "icon_coin", "menu_trophy"};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column: even cards stand at -430 and odd ones at 430, which leaves
    // 40 between cards 820 wide.
    const float x = (static_cast<float>(i % 2) - 0.5f) * 860.0f;
    // The division must stay in integers: i = 0 and 1 give row 0, i = 2 and 3 give row 1.
    // Converting i to float first would put card 1 half a row down. With the shift of 40 below,
    // the rows land at 110 and -280.
    const float y = 150.0f - static_cast<float>(i / 2) * 390.0f;
    GameObject& c =
        make_panel(*p.canvas, "Consejo" + std::to_string(i + 1), {x, y - 40}, {820, 360});
    // Placed from the card's left edge, the icon ends 240 left of the card's centre, while the
    // texts begin at 90 - 280 = -190.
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
  // The guided first battle, played again whenever the player likes.
  button(*p.bar, "BotonBatallaGuiada", tr(world, "howto.guide"), {-255, 0}, {440, 104}, *p.menu,
         method_name<&ControladorMenu::BotonBatallaGuiada>(), {}, kGreen, {1.0f, 0.5f});
}

// A gold tick in the corner of a choice button: the choice that holds.
GameObject& choice_tick(GameObject& b) {
  // Low on the corner: it stands clear of the row above.
  GameObject& t = make_ui_object(b, "Marca", {-10, -6}, {56, 56}, {1.0f, 1.0f});
  auto& img = t.add<Image>();
  img.color = ui_style::kGold;
  // Half of the object's 56 units, which turns the square into a disc.
  img.corner_radius = 28;
  // The tick lies over the button's corner, so it must let taps through to the button beneath.
  img.raycast_target = false;
  label(t, "V", "\xE2\x9C\x93", {0, 0}, {50, 50}, 40, {0.5f, 0.5f}, Color::hex(0x1E2630), true);
  return t;
}

// A row of the settings page: an icon, the setting's name, and what sets it at the right.
constexpr float kRowLabelX = -630, kRowLabelW = 500, kControlX = -120;

// Fills the left part of a row. The icon takes the first 105 units from kRowLabelX and the name
// the remaining 395, from -525 to -130, which stops 10 short of kControlX, where the controls
// begin. A wider label column needs kControlX moved with it.
void settings_row_label(World& world, GameObject& panel, const std::string& name,
                        const std::string& icon, const char* key, float y) {
  make_image(panel, "Icono" + name, icon, {kRowLabelX + 45, y}, {86, 86});
  Text& t = label(panel, name, tr(world, key), {kRowLabelX + 105 + (kRowLabelW - 105) / 2, y},
                  {kRowLabelW - 105, 110}, 38, {0.5f, 0.5f}, ui_style::kText, true);
  t.align_x = 0;
  t.wrap = true;  // long names take two lines
}

// Two choice buttons of one row; returns their ticks.
std::pair<GameObject*, GameObject*> settings_choices(World& world, GameObject& panel,
                                                     PaginaAjustes& page, const std::string& name,
                                                     float y, const std::string& left,
                                                     std::string_view left_method,
                                                     const std::string& right,
                                                     std::string_view right_method) {
  // With w = 350 the left button runs from -110 to 240 and the right one from 270 to 620, leaving
  // 30 between them and 40 to the edge of a panel 1320 wide.
  const float w = 350;
  GameObject& a = button(panel, "Boton" + name + "A", left, {kControlX + w / 2 + 10, y}, {w, 110},
                         page, left_method, {}, ui_style::kButton);
  GameObject& b = button(panel, "Boton" + name + "B", right, {kControlX + 1.5f * w + 40, y},
                         {w, 110}, page, right_method, {}, ui_style::kButton);
  // The group name is a constant, so the choice buttons of all the rows end up in one group, not
  // just the two of this row.
  set_fit_group(a, "choices");
  set_fit_group(b, "choices");
  (void)world;
  // Left tick first, then right. Each tick is a direct child of its button, and build_settings
  // relies on that to reach the button from the tick.
  return {&choice_tick(a), &choice_tick(b)};
}

// A volume slider with its value at its right end.
Slider& volume_slider(GameObject& parent, PaginaAjustes& page, const std::string& name, Vec2 at,
                      float width, std::string_view method, Ref<Text>* value) {
  // The starting value of 80 and the "80 %" written below must be changed together, or the text
  // would disagree with the slider until something refreshes it.
  GameObject& s = make_slider(parent, "Deslizador" + name, at, {width, 80}, 0, 100, 80);
  auto* sl = s.get<Slider>();
  sl->whole_numbers = true;
  sl->wheel_step = 5;
  // The slider reports to the page by method name, so the method passed in has to belong to
  // PaginaAjustes. Callers take it from method_name with a member pointer, which makes a misspelt
  // name a compile error.
  sl->target = Ref<Component>(&page);
  sl->on_value_changed = std::string(method);
  *value = &label(parent, "Texto" + name, "80 %", {at.x + width / 2 + 85, at.y}, {150, 64}, 40,
                  {0.5f, 0.5f}, ui_style::kGold, true);
  return *sl;
}

// Builds the mixer as a dialog on a canvas of its own, yet all its sliders and its button answer
// to the page's component. It leaves its results in the page: three sliders, three value texts and
// the dialog itself, which the opening and closing methods work with.
void build_mixer(World& world, PaginaAjustes& page) {
  GameObject& dialog = dialog_canvas(world, "Mezclador", 50);
  GameObject& panel = dialog_panel(dialog, {1200, 700});
  label(panel, "Titulo", tr(world, "settings.mixer_title"), {0, 270}, {1000, 80}, 52, {0.5f, 0.5f},
        ui_style::kGold, true);
  // The slider and text members point at the page's Ref fields, so filling a row writes straight
  // into the page.
  struct Row {
    const char* name;
    const char* key;
    const char* icon;
    std::string_view method;
    Ref<Slider>* slider;
    Ref<Text>* text;
  };
  const Row rows[] = {
      {"General", "settings.master", "icon_sound",
       method_name<&PaginaAjustes::cambiarvolumengeneral>(), &page.volumengeneral,
       &page.textogeneral},
      {"Efectos", "settings.effects", "icon_effects", method_name<&PaginaAjustes::cambiarefectos>(),
       &page.volumenefectos, &page.textoefectos},
      {"Musica", "settings.music", "icon_music", method_name<&PaginaAjustes::cambiarmusica>(),
       &page.volumenmusica, &page.textomusica}};
  for (int i = 0; i < 3; ++i) {
    const Row& r = rows[i];
    // Rows fall at 140, 10 and -120. The last slider ends at -160, which leaves 40 above the
    // button; a fourth row would cover it.
    const float y = 140.0f - static_cast<float>(i) * 130.0f;
    make_image(panel, std::string("Icono") + r.name, r.icon, {-500, y}, {80, 80});
    label(panel, std::string("Nombre") + r.name, tr(world, r.key), {-300, y}, {280, 64}, 40,
          {0.5f, 0.5f}, ui_style::kText, true)
        .align_x = 0;
    *r.slider = &volume_slider(panel, page, r.name, {150, y}, 500, r.method, r.text);
  }
  GameObject& done = button(panel, "BotonListo", tr(world, "settings.done"), {0, -255}, {380, 110},
                            page, method_name<&PaginaAjustes::cerrarmezclador>(), {}, kGreen);
  // The back key is given the same button, so both ways out run cerrarmezclador.
  set_back_button(dialog, done);
  page.mezclador = &dialog;
}

// Builds the settings page row by row around one PaginaAjustes. Each choice row makes two buttons
// that call different methods of it, and hands back two ticks for the page to keep, so that it can
// mark the choice in force. In the off and on rows, off is at the left.
void build_settings(World& world) {
  Page p =
      begin_page(world, "settings.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  GameObject& panel = make_panel(*p.canvas, "Ajustes", {0, -60}, {1320, 840});
  auto& page = p.menu_object->add<PaginaAjustes>();
  using PA = PaginaAjustes;
  // The sound: the master volume here, the whole mix in the mixer.
  const float rows[6] = {350, 210, 70, -70, -210, -350};
  settings_row_label(world, panel, "Volumen", "icon_sound", "settings.volume", rows[0]);
  // The three controls share the width: the slider runs from -120 to 160, its value from 170 to
  // 320 and the mixer button from 330 to 620, level with the right edge of the choice buttons
  // below.
  page.volumen = &volume_slider(panel, page, "Volumen", {kControlX + 140, rows[0]}, 280,
                                method_name<&PA::cambiarvolumen>(), &page.textovolumen);
  button(panel, "BotonMezclador", tr(world, "settings.mixer"), {kControlX + 595, rows[0]},
         {290, 110}, page, method_name<&PA::abrirmezclador>(), {}, ui_style::kButtonNeutral);
  settings_row_label(world, panel, "Idioma", "menu_globe", "settings.language", rows[1]);
  auto lang = settings_choices(world, panel, page, "Idioma", rows[1], tr(world, "settings.lang_en"),
                               method_name<&PA::idiomaingles>(), tr(world, "settings.lang_es"),
                               method_name<&PA::idiomaespanol>());
  // The buttons keep the names players and tests know them by.
  lang.first->transform().parent()->set_name("BotonIngles");
  // settings_choices named this button BotonIdiomaB; the tick's parent is that button, so the new
  // name lands on it and not on the tick.
  lang.second->transform().parent()->set_name("BotonEspanol");
  page.marcaingles = lang.first;
  page.marcaespanol = lang.second;
  settings_row_label(world, panel, "Texto", "menu_text_size", "settings.text_size", rows[2]);
  auto text = settings_choices(world, panel, page, "Texto", rows[2],
                               tr(world, "settings.text_normal"), method_name<&PA::textonormal>(),
                               tr(world, "settings.text_large"), method_name<&PA::textogrande>());
  page.marcatextonormal = text.first;
  page.marcatextogrande = text.second;
  settings_row_label(world, panel, "Movimiento", "menu_motion", "settings.reduced_motion", rows[3]);
  // The setting is reduced motion, so its off side is the full movement: the left choice calls
  // movimientocompleto and its tick goes to marcamovimientocompleto. Swapping the pair would turn
  // the setting around.
  auto motion = settings_choices(world, panel, page, "Movimiento", rows[3],
                                 tr(world, "settings.off"), method_name<&PA::movimientocompleto>(),
                                 tr(world, "settings.on"), method_name<&PA::movimientoreducido>());
  page.marcamovimientocompleto = motion.first;
  page.marcamovimientoreducido = motion.second;
  settings_row_label(world, panel, "Sacudida", "menu_shake", "settings.screen_shake", rows[4]);
  auto shake = settings_choices(world, panel, page, "Sacudida", rows[4], tr(world, "settings.off"),
                                method_name<&PA::sacudidano>(), tr(world, "settings.on"),
                                method_name<&PA::sacudidasi>());
  page.marcasacudidano = shake.first;
  page.marcasacudidasi = shake.second;
  settings_row_label(world, panel, "UnBoton", "menu_one_button", "settings.one_button", rows[5]);
  auto one = settings_choices(world, panel, page, "UnBoton", rows[5], tr(world, "settings.off"),
                              method_name<&PA::unbotonno>(), tr(world, "settings.on"),
                              method_name<&PA::unbotonsi>());
  page.marcaunbotonno = one.first;
  page.marcaunbotonsi = one.second;
  // This fills page.mezclador and the three mixer sliders, so the button that opens the mixer
  // depends on it.
  build_mixer(world, page);
}

// Builds the record table and the credits beside it. Row i of the table is entry i of both ganadas
// and perdidas: 0 for individual battles, 1 for the timed ones and 2 to 6 for leagues 1 to 5. The
// zeros are only starting texts.
void build_stats_credits(World& world) {
  Page p =
      begin_page(world, "stats.title", method_name<&ControladorMenu::BotonSceneMenuPrincipal>());
  auto& stats = p.menu_object->add<PaginaEstadisticas>();
  GameObject& table = make_panel(*p.canvas, "Tabla", {-290, -60}, {1000, 760});
  label(table, "CabeceraGana", tr(world, "stats.won"), {200, 320}, {200, 50}, 32, {0.5f, 0.5f},
        Color::hex(0x9AA0A6), true);
  label(table, "CabeceraPierde", tr(world, "stats.lost"), {390, 320}, {200, 50}, 32, {0.5f, 0.5f},
        Color::hex(0x9AA0A6), true);
  const char* rows[7] = {"stats.individual", "stats.time",   "league.name1", "league.name2",
                         "league.name3",     "league.name4", "league.name5"};
  for (int i = 0; i < 7; ++i) {
    // Seven rows 88 apart run from 240 to -288; with texts 60 high the last ends at -318, inside
    // the panel's 380.
    const float y = 240.0f - static_cast<float>(i) * 88.0f;
    label(table, std::string("Fila") + std::to_string(i), tr(world, rows[i]), {-200, y}, {520, 60},
          38)
        .align_x = 0;
    stats.ganadas[i] = &label(table, "Gana" + std::to_string(i), "0", {200, y}, {200, 60}, 44,
                              {0.5f, 0.5f}, Color::hex(0x8FE07A), true);
    stats.perdidas[i] = &label(table, "Pierde" + std::to_string(i), "0", {390, y}, {200, 60}, 44,
                               {0.5f, 0.5f}, Color::hex(0xFF8A80), true);
  }
  GameObject& credits = make_panel(*p.canvas, "Creditos", {520, -60}, {560, 760});
  label(credits, "Titulo", tr(world, "credits.title"), {0, 310}, {500, 70}, 44, {0.5f, 0.5f},
        ui_style::kGold, true);
  Text& ct = label(credits, "Texto", tr(world, "credits.text"), {0, -30}, {500, 560}, 30);
  ct.wrap = true;
  // Set against the top, so a short text starts under the title and does not float in the middle
  // of the box.
  ct.align_y = 1;
}

}  // namespace

// Ties each scene name to the function that builds it; no page is built here, since a builder
// needs the World it is given later. It has to run before the first of these scenes is loaded.
void register_menu_scenes() {
  register_loading_overlay();
  reward_panels::register_templates();
  auto& reg = SceneRegistry::instance();
  // The order matters: the scenery looks for the object called Fondo and switches it off, and does
  // nothing when there is none. Run first, it would find no page yet and leave the painted
  // background on.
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
}

}  // namespace kb

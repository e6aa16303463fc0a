/*
 * Builds the battle's whole interface under one root object and registers the three templates it
 * is spawned from. build_interface adds the controller to the root first, because the builders
 * that follow need a reference to it: each creates its canvases, binds its buttons to the
 * controller's methods and stores the objects or texts the controller works with in its fields.
 * Canvas orders decide what covers what, from the display at the bottom to the loading panel on
 * top. The turn, pause and loading canvases are created hidden, while the display is shown at
 * once.
 */
#include "content/battle/battle_interface.h"

#include "content/battle/battle_ui.h"
#include "content/sounds/music.h"
#include "data/player_settings.h"
#include "data/vocabulary.h"
#include "economy/controladorinterticiales.h"
#include "economy/controlvideorewardedenbatalla.h"
#include "menus/controlador_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"
#include "weapons/cannon_keys.h"

namespace kb {

void add_one_button_aim(GameObject& root);  // one_button_panel.cpp

namespace battle_ui {

GameObject& canvas(GameObject& root, const std::string& name, int order, bool shown) {
  GameObject& c = root.world().create_object(name, &root);
  c.add<Canvas>().sort_order = order;
  c.set_active(shown);
  return c;
}

GameObject& veil(GameObject& canvas, Color color) {
  // Zero size is enough here, since the anchors set below stretch the veil from one corner of its
  // canvas to the other on every screen shape.
  GameObject& v = make_ui_object(canvas, "Velo", {0, 0}, {0, 0});
  auto* r = v.get<UiRect>();
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  v.add<Image>().color = color;
  return v;
}

void label_font(GameObject& button, float size) {
  // A button without a "Label" child, or whose label has no Text, is left as it is.
  if (GameObject* l = button.find_child("Label"))
    if (auto* t = l->get<Text>()) t->font_size = size;
}

Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float font, Color color, bool bold, Vec2 anchor) {
  Text& t = *make_text(parent, name, text, pos, size, font, anchor).get<Text>();
  t.color = color;
  t.bold = bold;
  return t;
}

}  // namespace battle_ui

namespace battle_interface {

namespace {

namespace ui = battle_ui;
using C = manejarCanvasprincipalprimero;

// Places `o` with its corner `pivot` on the point `anchor` of its parent: corners that keep
// clear of the screen's 4 % margin on every shape.
void pin(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 offset = {}) {
  auto* r = o.get<UiRect>();
  // Both anchors take the same point, so the object keeps its own size instead of stretching. With
  // anchor {0.96, 0.96} and pivot {1, 1}, the object's top right corner sits 4 % in from the right
  // and top edges of its parent.
  r->anchor_min = r->anchor_max = anchor;
  r->pivot = pivot;
  r->position = offset;
}

// A rounded chip with an icon, a big number and an optional caption under it.
GameObject& chip(GameObject& parent, const std::string& name, const std::string& icon, Vec2 size,
                 float font, Color number_color, const std::string& caption, Ref<Text>& number) {
  GameObject& o = make_ui_object(parent, name, {0, 0}, size);
  auto& bg = o.add<Image>();
  bg.color = Color::hex(0x1E2630, 0.85f);
  // Half the height as radius gives fully round ends: 59 on a chip 118 high.
  bg.corner_radius = size.y * 0.5f;
  bg.shadow = true;
  bg.raycast_target = false;  // taps pass through to the field
  const float icon_size = size.y * 0.74f;
  make_image(o, "Icono", icon, {size.y * 0.5f + 4, 0}, {icon_size, icon_size}, {0.0f, 0.5f});
  // The text area runs from just past the icon to 28 short of the right end, and its centre is
  // offset by half the difference of the two margins. For a 400 x 118 chip, left is 126, the width
  // is 400 - 126 - 28 = 246 and the offset is 49, so the text spans 126 to 372 from the chip's
  // left edge.
  const float left = size.y + 8, right = 28;
  // Without a caption the number takes nearly the full height; with one it shrinks and moves up to
  // leave room. On a 118 high chip the number's box is about 73 high and centred 16.5 above the
  // middle, while the caption's is about 35 high and centred 35 below it, which leaves both some 6
  // clear of the chip's edges.
  const float text_h = caption.empty() ? size.y - 12 : size.y * 0.62f;
  Text& n =
      ui::label(o, "Cantidad", "0", {(left - right) * 0.5f, caption.empty() ? 0 : size.y * 0.14f},
                {size.x - left - right, text_h}, font, number_color, true);
  n.align_x = 1.0f;
  // Hands the number's text to the caller's reference, which is how the controller's gold fields
  // come to point at their chips.
  number = &n;
  if (!caption.empty()) {
    Text& c =
        ui::label(o, "Nombre", caption, {(left - right) * 0.5f, -size.y * 0.3f},
                  {size.x - left - right, size.y * 0.3f}, size.y * 0.22f, Color::hex(0xC9CDD0));
    c.align_x = 1.0f;
    c.shadow = false;
  }
  return o;
}

void build_hud(GameObject& root, C& c) {
  World& w = root.world();
  GameObject& hud = ui::canvas(root, "CanvasBatalla", kHudOrder, true);
  // Top left: the battle's gold above the player's gold.
  GameObject& golds = make_ui_object(hud, "Oros", {0, 0}, {400, 220});
  pin(golds, {0.04f, 0.96f}, {0.0f, 1.0f});
  pin(chip(golds, "OroBatalla", "menu_swords", {400, 118}, 60, ui_style::kGold,
           tr(w, "battle.battle_gold"), c.textoorobatalla),
      {0.0f, 1.0f}, {0.0f, 1.0f});
  // The offset clears the chip above: 118 for its height plus a gap of 16.
  pin(chip(golds, "OroJugador", "icon_coin", {300, 84}, 44, ui_style::kText, {}, c.textooro),
      {0.0f, 1.0f}, {0.0f, 1.0f}, {0, -134});

  // Top right: pause.
  GameObject& pause = ui::button<&C::pausa>(hud, "BotonPausa", "", {0, 0}, {124, 124}, c,
                                            "icon_pause", ui_style::kButtonNeutral);
  pin(pause, {0.96f, 0.96f}, {1.0f, 1.0f});
  hud.get<Canvas>()->back_button = pause.get<Button>();  // Escape pauses
  // The icon alone, centred.
  if (GameObject* icon = pause.find_child("Icon")) {
    auto* r = icon->get<UiRect>();
    r->anchor_min = r->anchor_max = {0.5f, 0.5f};
    r->position = {0, 0};
  }
  // Under the golds, the battle's goal.
  GameObject& goal = make_ui_object(golds, "Objetivo", {0, 0}, {600, 64});
  // The second chip ends at 134 + 84 = 218, so 236 leaves a gap of 18. The goal hangs below the
  // 220 high box of the golds but stays its child, and so moves with it. Changing a chip's height
  // means changing these offsets too.
  pin(goal, {0.0f, 1.0f}, {0.0f, 1.0f}, {0, -236});
  auto& goal_bg = goal.add<Image>();
  goal_bg.color = Color::hex(0x1E2630, 0.6f);
  goal_bg.corner_radius = 32;
  goal_bg.raycast_target = false;
  Text& goal_text = ui::label(goal, "TextoObjetivo", tr(w, "battle.goal"), {0, 0}, {560, 50}, 26,
                              Color::hex(0xDDF2FC));
  goal_text.shadow = false;
  // The controller reaches the goal's chip, background and text together, through perdinivel.
  c.perdinivel = &goal;
}

void build_turns(GameObject& root, C& c) {
  World& w = root.world();
  GameObject& turns = ui::canvas(root, "CanvasTurnos", kTurnOrder, false);
  c.canvasturnos = &turns;
  // Each banner says whose turn it is in words and points to that side's castle (the player's on
  // the left, the enemy's on the right), so neither depends on its colour.
  auto banner = [&](const char* name, const char* key, Color trim, bool left) -> Text& {
    GameObject& o = make_ui_object(turns, name, {0, 40}, {1040, 130});
    auto& img = o.add<Image>();
    img.color = trim;
    img.corner_radius = 24;
    img.shadow = true;
    img.raycast_target = false;
    // The text sits on the same object as the background, with the arrow as a child, so the Text
    // handed to the controller is enough to show or hide the whole banner.
    Text& t = o.add<Text>();
    t.text = tr(w, key);
    t.font_size = 68;
    t.bold = true;
    t.color = ui_style::kText;
    make_image(o, "Flecha", left ? "turn_arrow_left" : "turn_arrow_right",
               {left ? -440.0f : 440.0f, 0}, {104, 104})
        .get<Image>()
        ->raycast_target = false;
    // The banner and its canvas both start inactive, so a banner appears only once both have been
    // activated.
    o.set_active(false);
    return t;
  };
  c.temiturno = &banner("TextoMiTurno", "battle.your_turn", Color::hex(0x2F6FDB, 0.92f), true);
  c.eneturno =
      &banner("TextoTurnoEnemigo", "battle.enemy_turn", Color::hex(0xD83A34, 0.92f), false);

  // Right edge, above the middle: under the thumb, clear of the weapon panels below.
  GameObject& end = ui::canvas(root, "CanvasBotonTurno", kTurnOrder, false);
  c.canvasbotonturnos = &end;
  GameObject& b =
      ui::button<&C::botonpasarturnomio>(end, "BotonPasarTurno", tr(w, "battle.end_turn"), {0, 0},
                                         {460, 130}, c, "menu_hourglass", ui::kGoldButton);
  ui::label_font(b, 46);
  // Replaces the centred placement given at creation: the button's right edge goes on the 4 %
  // margin, with its middle at 70 % of the screen's height.
  pin(b, {0.96f, 0.70f}, {1.0f, 0.5f});
}

// One pause menu; the league 4 and 5 one adds a word on their indestructible weapons.
GameObject& build_pause_menu(GameObject& root, C& c, const char* name, bool special) {
  World& w = root.world();
  GameObject& menu = ui::canvas(root, name, kPauseOrder, false);
  ui::veil(menu);
  // The height must hold four buttons 140 apart, plus the tip in the special menu. Plain: the
  // buttons stand at 160, 20, -120 and -260, and the last ends at -320 in a panel that ends at
  // -360. Special: the tip takes 220, the buttons stand at 80, -60, -200 and -340, and the last
  // ends at -400 in a panel that ends at -420.
  const float h = special ? 840 : 720;
  GameObject& panel = make_panel(menu, "Panel", {0, 0}, {820, h});
  panel.get<Image>()->color = Color::hex(0x1E2630, 0.96f);
  ui::label(panel, "Titulo", tr(w, "battle.paused"), {0, h * 0.5f - 80}, {700, 100}, 72,
            ui_style::kGold, true);
  float y = h * 0.5f - 200;  // the first button
  if (special) {
    Text& tip = ui::label(panel, "Consejo", tr(w, "battle.weapons_tip"), {0, y}, {700, 110}, 32,
                          Color::hex(0xDDF2FC));
    tip.wrap = true;
    y -= 140;
  }
  // Both menus live under the same root, and the suffix keeps their buttons' names apart, as in
  // "BotonReanudar" and "BotonReanudarMisil".
  const std::string suffix = special ? "Misil" : "";
  const Vec2 size{620, 120};
  GameObject& resume =
      ui::button<&C::restart>(panel, "BotonReanudar" + suffix, tr(w, "battle.resume"), {0, y}, size,
                              c, "icon_play", ui::kGreen);
  auto& canvas = *menu.get<Canvas>();
  canvas.back_button = resume.get<Button>();  // and Escape resumes
  canvas.modal = true;
  GameObject& again =
      ui::button<&C::volverajugar>(panel, "BotonVolverJugar" + suffix, tr(w, "battle.play_again"),
                                   {0, y - 140}, size, c, "icon_replay");
  // The positions are fixed, so the buttons below stay put whether this one is shown or not. Only
  // the plain menu's button is handed to the controller.
  again.set_active(false);  // the battle kind shows it
  if (!special)
    c.botonvolverjugapausa = &again;
  else
    again.set_active(true);  // leagues 4 and 5 always offer it
  ui::button<&C::irniveles>(panel, "BotonNiveles" + suffix, tr(w, "menu.campaign"), {0, y - 280},
                            size, c, "menu_map", ui_style::kButtonNeutral);
  ui::button<&C::salir>(panel, "BotonSalir" + suffix, tr(w, "battle.leave"), {0, y - 420}, size, c,
                        "menu_power", ui_style::kButtonDanger);
  return menu;
}

void build_loading(GameObject& root, C& c) {
  World& w = root.world();
  // Order 300 is above the end panels (90) and the pause menus (100), so the loading panel covers
  // either of them if they are still open.
  GameObject& loading = ui::canvas(root, "CanvasCargando", kLoadingOrder, false);
  loading.get<Canvas>()->modal = true;  // on its way out, back means nothing
  ui::veil(loading, Color::hex(0x0E141B, 0.86f));
  ui::label(loading, "TextoCargando", tr(w, "common.loading"), {0, 0}, {900, 120}, 64,
            ui_style::kText, true);
  c.canloading = &loading;
}

void build_interface(GameObject& root) {
  World& w = root.world();
  root.set_name("CanvasPrincipal");
  root.set_tag(tags::kCanvasbueno);
  apply_player_settings(w);
  w.system<AudioSystem>().play_music(kBattleTheme);
  root.add<CannonKeys>();    // desktop players aim and fire the cannons with the keys
  add_one_button_aim(root);  // and players who cannot drag, by taps (a setting)
  auto& sound = root.add<AudioSource>();
  sound.clip = "click";
  sound.priority = AudioSystem::kInterfacePriority;
  // The controller must exist before any builder runs, as they bind buttons to it and fill its
  // fields. The buttons made with ui::button have their own click sound cleared.
  C& c = root.add<C>();
  // These are template names, not objects, and must match the ones register_templates adds.
  c.objetocreadorinterticiales = kInterstitials;
  c.objetocreadordevideoreward = kBattleVideo;

  // The scene's menu controller, which the go-to-levels button leaves through.
  GameObject& menu = w.create_object("MenuBatalla", &root);
  menu.set_tag(tags::kObjetovaciomenu);
  auto& click = menu.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  menu.add<ControladorMenu>();

  build_hud(root, c);
  build_turns(root, c);
  // Both pause menus are built up front and stay hidden, each in its own field. The plain one also
  // sets botonvolverjugapausa as it is built.
  c.menupausa = &build_pause_menu(root, c, "MenuPausa", false);
  c.pausamisil = &build_pause_menu(root, c, "MenuPausaMisil", true);
  ui::build_end_panels(root, c);
  build_loading(root, c);
}

}  // namespace

void register_templates() {
  auto& t = TemplateRegistry::instance();
  // Only the builders are stored here; objects are created when a template is spawned, so this has
  // to run before anything asks for one of these names.
  t.add(kTemplate, build_interface);
  t.add(kInterstitials, [](GameObject& root) {
    root.set_name("ControlInterticiales");
    root.set_tag(tags::kControlpublicid);
    root.add<controladorinterticiales>();
  });
  t.add(kBattleVideo, [](GameObject& root) {
    root.set_name("ControlVideoBatalla");
    root.set_tag(tags::kControlpublireward);
    root.add<controlvideorewardedenbatalla>();
  });
}

}  // namespace battle_interface
}  // namespace kb

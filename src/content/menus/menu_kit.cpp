/*
 * Builds the shared parts of the menu pages as trees of UI objects. A page starts with begin_page,
 * which loads the texts, lays the backdrop, creates the controller that button taps go to, and
 * hands back pointers to the canvas, bar and controller. Callers then hang buttons, labels, badges
 * and dialogs on these and move them with pin. Buttons find their handler by method name on a
 * target component, so the target must exist before the button is made. The loading overlay is
 * registered as a template under the same key that begin_page gives the controller.
 */
#include "content/menus/menu_kit.h"

#include "content/sounds/music.h"
#include "data/activarpanelloading.h"
#include "menus/controlador_menu.h"
#include "menus/paginas_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/render/render_system.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/string_table.h"
#include "platform/ui/ui_rect.h"

namespace kb::menu_kit {

namespace {
// With the anchors on opposite corners, size is what is added to the parent's extent, so zero size
// fills the parent at any window shape.
void stretch(GameObject& o) {
  auto* r = o.get<UiRect>();
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  r->size = {0, 0};
  r->position = {0, 0};
}
}  // namespace

void prepare_strings(World& world) {
  StringTable& table = strings(world);
  // Both tests matter: a filled table is kept as it is, and a load that was tried but left the
  // table empty is not repeated on each new page.
  if (table.size() == 0 && !table.load_tried()) {
    const std::string& dir = world.system<RenderSystem>().assets_dir();
    load_game_strings(table, dir.empty() ? "assets" : dir, settings(world));
  }
}

Page begin_page(World& world, const std::string& title_key, std::string_view back_method,
                int league) {
  aplicar_volumen_guardado(world);
  world.system<AudioSystem>().play_music(kMenuTheme);  // goes on from the page before
  // Has to run before the tr() calls below, which read the title and the back label from this
  // table.
  prepare_strings(world);
  Page p;
  GameObject& bg = make_canvas(world, "Fondo", -10);
  GameObject& sky = make_ui_object(bg, "Cielo", {0, 0}, {0, 0});
  stretch(sky);
  sky.add<Image>().color = Color::hex(0x8FD0F5);
  sky.get<Image>()->raycast_target = false;
  // The landscape stands on the bottom edge at its own height, and spans the whole width: at
  // least its 2560 (21:9 without stretching), wider windows stretch its gentle hills sideways.
  // Taller windows show more of the flat sky above it.
  GameObject& art = make_image(bg, "Paisaje", "menu_background", {0, 0}, {0, 1080}, {0.5f, 0.0f});
  auto* art_rect = art.get<UiRect>();
  art_rect->anchor_min = {0.0f, 0.0f};
  art_rect->anchor_max = {1.0f, 0.0f};
  art_rect->pivot = {0.5f, 0.0f};
  art_rect->min_size = {2560, 0};
  // The width follows the window while the height stays 1080, so keeping the picture's aspect
  // would work against the sideways stretch.
  art.get<Image>()->preserve_aspect = false;

  GameObject& menu_obj = world.create_object("MenuControl");
  auto& click = menu_obj.add<AudioSource>();
  click.clip = "click";
  click.priority = AudioSystem::kInterfacePriority;
  auto& menu = menu_obj.add<ControladorMenu>();
  menu.numedeestaliga = league;
  menu.objectcanvaloading = kLoadingOverlay;
  p.menu = &menu;
  p.menu_object = &menu_obj;

  GameObject& canvas = make_canvas(world, "Lienzo", 0);
  p.canvas = &canvas;
  GameObject& bar = make_panel(canvas, "BarraSuperior", {0, -36}, {0, 132}, {0.5f, 1.0f});
  auto* r = bar.get<UiRect>();
  // The anchors replace the single point given to make_panel: the bar spans 92 % of the width and
  // size.x = 0 adds nothing to it. It hangs 36 below the top edge and is 132 high, so it ends at
  // 168; the main menu's supply button starts 10 lower, at 178.
  r->anchor_min = {0.04f, 1.0f};
  r->anchor_max = {0.96f, 1.0f};
  r->pivot = {0.5f, 1.0f};
  r->position = {0, -36};
  r->size = {0, 132};
  p.bar = &bar;
  label(bar, "Titulo", tr(world, title_key), {0, 0}, {900, 100}, 60, {0.5f, 0.5f}, ui_style::kGold,
        true);
  // Without a back method the canvas gets no back button here; the main menu passes an empty one
  // and sets its quit button instead.
  if (!back_method.empty()) {
    GameObject& back =
        button(bar, "BotonVolver", tr(world, "common.back"), {160, 0}, {260, 104}, menu,
               back_method, "icon_back", ui_style::kButtonNeutral, {0.0f, 0.5f});
    set_back_button(canvas, back);
  }
  return p;
}

// Both anchors become the same point, so an object that was stretched between two anchors loses
// that span and is left with its bare size, which pin does not change.
void pin(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 position) {
  auto* r = o.get<UiRect>();
  r->anchor_min = r->anchor_max = anchor;
  r->pivot = pivot;
  r->position = position;
}

GameObject& tile_button(GameObject& parent, const std::string& name, const std::string& text,
                        Vec2 pos, Vec2 size, Component& target, std::string_view method,
                        const std::string& icon, Color color, Vec2 anchor,
                        const std::string& group) {
  GameObject& b = make_ui_object(parent, name, pos, size, anchor);
  auto& img = b.add<Image>();
  img.color = color;
  img.corner_radius = 16.0f;
  img.shadow = true;
  auto& btn = b.add<Button>();
  btn.click_sound.clear();
  btn.bind(target, method);
  // Icon and label are measured from the tile's edges. For a 300x150 tile the icon is 66 wide,
  // centred at y = 28, so its top is 14 below the tile's top. The label is 45 high, centred at
  // -40.5, which leaves 12 under it and 13 between it and the icon; its font is min(40, 40.5) =
  // 40.
  const float icon_size = size.y * 0.44f;
  make_image(b, "Icon", icon, {0, size.y * 0.5f - 14 - icon_size * 0.5f}, {icon_size, icon_size},
             {0.5f, 0.5f});
  Text& t = label(b, "Label", text, {0, -size.y * 0.5f + 12 + size.y * 0.15f},
                  {size.x - 28, size.y * 0.3f}, std::min(40.0f, size.y * 0.27f), {0.5f, 0.5f},
                  ui_style::kText, true);
  t.fit_group = group;
  return b;
}

// A button without a "Label" child, or whose child has no Text, is left unchanged.
void set_fit_group(GameObject& button, const std::string& group) {
  if (GameObject* l = button.find_child("Label"))
    if (auto* t = l->get<Text>()) t->fit_group = group;
}

// The order must be above the page canvas's 0 to cover it and below the loading overlay's 200; the
// main menu uses 50 and 60. The dialog is not hidden here, so a caller that wants it closed at
// first deactivates it.
GameObject& dialog_canvas(World& world, const std::string& name, int order) {
  GameObject& c = make_canvas(world, name, order);
  GameObject& v = make_ui_object(c, "Velo", {0, 0}, {0, 0});
  stretch(v);
  v.add<Image>().color = Color::hex(0x0E141B, 0.82f);  // also keeps taps off the page below
  c.get<Canvas>()->modal = true;
  return c;
}

GameObject& dialog_panel(GameObject& dialog, Vec2 size) {
  GameObject& p = make_panel(dialog, "Panel", {0, 0}, size);
  p.get<Image>()->color = kDialog;
  return p;
}

// A canvas holds one back button, so a later call replaces the earlier one. The first object must
// carry a Canvas, as the pointer is used unchecked.
void set_back_button(GameObject& canvas, GameObject& button) {
  canvas.get<Canvas>()->back_button = button.get<Button>();
}

GameObject& button(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                   Vec2 size, Component& target, std::string_view method, const std::string& icon,
                   Color color, Vec2 anchor) {
  GameObject& b = make_button(parent, name, text, pos, size, icon, color, anchor);
  auto* btn = b.get<Button>();
  btn->click_sound.clear();
  btn->bind(target, method);
  return b;
}

// The text is passed on as given, so callers translate keys with tr() first.
Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float font, Vec2 anchor, Color color, bool bold) {
  GameObject& o = make_text(parent, name, text, pos, size, font, anchor);
  auto* t = o.get<Text>();
  t->color = color;
  t->bold = bold;
  return *t;
}

Text& gold_chip(GameObject& parent, Vec2 pos, Vec2 anchor) {
  GameObject& chip = make_ui_object(parent, "Oro", pos, {330, 96}, anchor);
  auto& bg = chip.add<Image>();
  bg.color = Color::hex(0x0E141B, 0.6f);
  bg.corner_radius = 48;
  bg.raycast_target = false;
  make_image(chip, "IconoOro", "icon_coin", {52, 0}, {76, 76}, {0.0f, 0.5f});
  Text& t =
      label(chip, "TextoOro", "0", {52, 0}, {196, 80}, 52, {0.5f, 0.5f}, ui_style::kGold, true);
  // Right-aligned, so a growing amount extends left towards the coin. The text box runs from 119
  // to 315 of the chip's 330, and the coin ends at 90.
  t.align_x = 1.0f;
  return t;
}

GameObject& lock_badge(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& text, Text** text_out, const std::string& title) {
  GameObject& veil = make_ui_object(parent, name, pos, size);
  auto& img = veil.add<Image>();
  img.color = title.empty() ? Color::hex(0x0E141B, 0.72f) : Color::hex(0x2A3440);
  img.corner_radius = 16;
  img.raycast_target = false;
  if (size.y > size.x * 1.2f || size.x >= 900.0f) {  // a card or page: padlock above text
    make_image(veil, "Candado", "icon_lock", {0, 70}, {120, 120});
    Text& t = label(veil, "TextoCandado", text, {0, -70}, {size.x - 40, 150}, 34);
    t.wrap = true;
    if (text_out) *text_out = &t;
    return veil;
  }
  // Padlock on the left, text in the rest. For a 620x136 button the icon is 74.8 wide and spans 24
  // to 98.8; the text is 473.2 wide and runs from 124.8 to 598, leaving 22 at the right.
  const float icon = std::min(size.y * 0.55f, 96.0f);
  make_image(veil, "Candado", "icon_lock", {icon * 0.5f + 24, 0}, {icon, icon}, {0.0f, 0.5f});
  const float text_x = icon * 0.5f + 14;
  const float text_w = size.x - icon - 72;
  Text* t = nullptr;
  if (title.empty()) {
    t = &label(veil, "TextoCandado", text, {text_x, 0}, {text_w, size.y - 16}, 34);
    t->wrap = true;
  } else {
    // The two lines share the height without touching: at 136 high the title reaches down to about
    // -4.1 and the text up to about -5.4.
    label(veil, "Nombre", title, {text_x, size.y * 0.18f}, {text_w, size.y * 0.42f}, 44,
          {0.5f, 0.5f}, Color::hex(0x9AA0A6), true);
    t = &label(veil, "TextoCandado", text, {text_x, -size.y * 0.22f}, {text_w, size.y * 0.36f}, 28,
               {0.5f, 0.5f}, ui_style::kGold);
  }
  if (text_out) *text_out = t;
  return veil;
}

void register_loading_overlay() {
  TemplateRegistry::instance().add(kLoadingOverlay, [](GameObject& root) {
    root.set_name("CargandoMenu");
    auto& canvas = root.add<Canvas>();
    // Above the page and its dialogs, so the overlay covers them too.
    canvas.sort_order = 200;
    canvas.modal = true;  // no going back while the next page loads
    GameObject& veil = make_ui_object(root, "Velo", {0, 0}, {0, 0});
    stretch(veil);
    veil.add<Image>().color = Color::hex(0x0E141B, 0.8f);
    // Registration knows no world, so the text is looked up in the world of the root being filled,
    // when the template is built.
    World& world = root.world();
    label(root, "TextoCargando", tr(world, "common.loading"), {0, 0}, {800, 120}, 64, {0.5f, 0.5f},
          ui_style::kText, true);
  });
}

}  // namespace kb::menu_kit

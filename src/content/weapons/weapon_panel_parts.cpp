/*
 * Builds the pieces from which weapon templates assemble their look and their control panel. A
 * panel starts with panel_frame, whose panel is then passed to status_rows and close_button; both
 * hang their controls under it and bind clicks to methods of the weapon's component by name.
 * status_rows also hands the view the controls it will change later, while view_texts fills in the
 * wording it shows. The small helpers for children, sprites, texts and buttons return the new part
 * so that the caller can adjust it further.
 */
#include "content/weapons/weapon_panel_parts.h"

#include "content/weapons/player_cannon.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"
#include "weapons/weapon_panel_view.h"

namespace kb::weapon_panel {

GameObject& child(GameObject& parent, const char* name, Vec2 at) {
  GameObject& o = parent.world().create_object(name, &parent);
  o.transform().set_local_position(at);
  return o;
}

SpriteRenderer& look(GameObject& o, const std::string& sprite, int order, Vec2 size, bool flip) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.sorting_order = order;
  s.size = size;
  s.flip_x = flip;
  return s;
}

// Bold decides the colour too: gold for headings and the status line, grey for plain captions.
Text& text(GameObject& parent, const char* name, const std::string& s, Vec2 pos, Vec2 size,
           float font, bool bold) {
  Text& t = *make_text(parent, name, s, pos, size, font).get<Text>();
  t.color = bold ? ui_style::kGold : Color::hex(0xC9CDD0);
  t.bold = bold;
  return t;
}

Button& button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
               Vec2 size, unsigned colour, const std::string& icon) {
  GameObject& o = make_button(parent, name, label, pos, size, icon, Color::hex(colour));
  auto& b = *o.get<Button>();
  b.click_sound.clear();
  return b;
}

Frame panel_frame(GameObject& weapon, const char* name) {
  World& w = weapon.world();
  GameObject& canvas = w.create_object(name, &weapon);
  canvas.add<Canvas>().sort_order = player_cannon::kPanelOrder;
  canvas.set_tag(tags::kParacanvas);
  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, kPanelSize);
  auto* r = panel.get<UiRect>();
  // Equal anchors keep the panel at its fixed size instead of stretching it; with the pivot on its
  // bottom edge, it stands centred, 4 % of the canvas height above the bottom.
  r->anchor_min = r->anchor_max = {0.5f, 0.04f};
  r->pivot = {0.5f, 0.0f};
  return {&canvas, &panel};
}

// `v` must outlive the controls' use, as it receives pointers to the status line, both rows and
// the repair button. `bar` is an output, set here whatever it held before.
GameObject& status_rows(GameObject& panel, WeaponPanelView& v, const std::string& suffix, float x,
                        float width, float max, unsigned fill, Slider*& bar, Component& target,
                        std::string_view repair) {
  World& w = panel.world();
  // The status line is at 78 + 14 = 92 and the bar at 78 - 24 = 54, so moving kTopY shifts both
  // and keeps them 38 units apart.
  v.status = &text(panel, ("Estado" + suffix).c_str(), "", {x, kTopY + 14}, {width, 48}, 34, true);
  GameObject& b = make_slider(panel, "Barra" + suffix, {x, kTopY - 24}, {width, 22}, 0, max, 0);
  bar = b.get<Slider>();
  // The bar only displays progress, so dragging it must not change its value.
  bar->interactable = false;
  bar->fill_color = Color::hex(fill);
  GameObject& fire_row = make_ui_object(panel, "FilaFuego", {x, kRowY}, {width, 110});
  v.fire_row = &fire_row;
  GameObject& repair_row = make_ui_object(panel, "FilaReparar", {x, kRowY}, {width, 110});
  // The 200 is label text only; nothing is charged here, so it has to agree with the price the
  // bound method takes.
  Button& fix = button(repair_row, "BotonReparar" + suffix, tr(w, "cannon.repair") + " 200", {0, 0},
                       {width, 110}, 0x4C9A3A, "icon_coin");
  fix.bind(target, repair);
  v.repair_button = &fix;
  v.repair_row = &repair_row;
  // Both rows occupy the same place, so one of them has to start hidden.
  repair_row.set_active(false);
  return fire_row;
}

void close_button(GameObject& panel, Component& target, std::string_view method) {
  Button& close = button(panel, "BotonCerrarPanel", "\u2715", {0, 0}, kSquare, 0x3A4654);
  auto* r = close.game_object().get<UiRect>();
  r->anchor_min = r->anchor_max = {0.0f, 1.0f};
  // With its own lower left corner as pivot, the button sits 14 units above the panel's top left
  // corner.
  r->pivot = {0.0f, 0.0f};
  r->position = {0, 14};
  close.bind(target, method);
}

// Every view gets all the texts, whichever weapon it serves. The view must already belong to an
// object, since the string table is reached through its world.
void view_texts(WeaponPanelView& v) {
  World& w = v.world();
  v.reloading = tr(w, "laser.reloading");
  v.ready = tr(w, "laser.ready");
  v.firing = tr(w, "laser.firing");
  v.destroyed = tr(w, "cannon.destroyed");
  v.needs_gold = tr(w, "cannon.needs_gold");
  v.fallen = tr(w, "cannon.fallen");
  v.empty = tr(w, "missile.empty");
}

}  // namespace kb::weapon_panel

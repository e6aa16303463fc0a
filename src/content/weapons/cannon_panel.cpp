// The player cannon's panel at the bottom edge: angle and force, each a slider between minus
// and plus buttons with its value above; the ammunition button with the selected kind's icon and
// count, which opens the grid of the nine kinds; the reload bar above the fire buttons (in a turn
// battle: the turn's shot); the repair button in their place while the cannon is destroyed; and
// a close button above the panel's left corner. Every control is at least 110 reference pixels
// high and the panel keeps clear of the screen's 4 % margin at every shape.
#include <string>

#include "content/data/tuning.h"
#include "content/weapons/player_cannon.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"
#include "weapons/cannon_panel_view.h"
#include "weapons/instanciador_de_disparos_canon1.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb::player_cannon {

namespace {

using M = manejarcanomesconcanvaspropio;

// The layout is measured from the panel's centre, 870 to each side. The angle block spans -846 to
// -346, the force block -310 to 190, the ammunition button 226 to 396 and the fire column 426 to
// 846. That leaves 24 free at both ends, so widening one control means moving its neighbours.
constexpr Color kCaption = Color::hex(0xC9CDD0);
constexpr Color kCell = Color::hex(0x2A3440);
constexpr Vec2 kPanelSize{1740, 236};
constexpr float kBottom = 0.04f;  // the screen's margin, whatever its height
constexpr float kRowY = -34;      // the controls' row, from the panel's centre
constexpr float kTopY = 78;       // the captions' row
constexpr Vec2 kSquare{110, 110};

// Pins an object to a single anchor point. Both anchors are equal, so the object does not stretch
// with its parent, and its size is left alone. The object must already have a UiRect, as the
// pointer is used unchecked.
void place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 position) {
  auto* r = o.get<UiRect>();
  r->anchor_min = r->anchor_max = anchor;
  r->pivot = pivot;
  r->position = position;
}

// An align of 0 starts the text at the left of its box, 0.5 centres it and 1 ends it at the right.
Text& text(GameObject& parent, const char* name, const std::string& s, Vec2 pos, Vec2 size,
           float font, Color color = ui_style::kText, bool bold = false, float align = 0.5f) {
  Text& t = *make_text(parent, name, s, pos, size, font).get<Text>();
  t.color = color;
  t.bold = bold;
  t.align_x = align;
  return t;
}

// A button whose sound the panel plays itself.
Button& button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
               Vec2 size, Color color, const std::string& icon = {}) {
  GameObject& o = make_button(parent, name, label, pos, size, icon, color);
  auto& b = *o.get<Button>();
  b.click_sound.clear();
  return b;
}

// The method is given by name, so a button can also be wired from data, as the ammunition grid
// does.
void on_click(Button& b, M& panel, std::string_view method) {
  b.bind(panel, method);
}

// Wires a button that acts for as long as it is held: one method starts the change and the other
// stops it. Both names are copied into the button, so the views need not outlive this call.
void on_hold(Button& b, M& panel, std::string_view press, std::string_view release) {
  b.target = Ref<Component>(&panel);
  b.on_press = std::string(press);
  b.on_release = std::string(release);
}

// A label that fills its button (a narrow button keeps a readable label).
void widen_label(Button& b, float font) {
  // The position must be read before it is overwritten. A label at x = 30 gives left = 60, a size
  // of {-80, -12} and x = 30 again; one at x = 0 gives {-20, -12}. The sideways position therefore
  // survives, only y is reset, and a second call changes nothing but the font. A button without a
  // label is left as it is.
  if (GameObject* l = b.game_object().find_child("Label")) {
    auto* r = l->get<UiRect>();
    const float left = r->position.x * 2.0f;  // the room an icon takes
    r->size = {-(left + 20.0f), -12.0f};
    r->position = {left * 0.5f, 0};
    l->get<Text>()->font_size = font;
  }
}

// Minus, slider and plus under a caption and the value.
struct SliderBlock {
  // Plain pointers to components that belong to the scene; build_panel hands them on to the
  // panel's script.
  Slider* slider;
  Text* value;
};
// Builds one block around `centre` and returns the two parts that change later. The prefix goes
// into every object's name, so it must differ between blocks. The four method names are in the
// order plus, stop plus, minus, stop minus.
SliderBlock slider_block(GameObject& panel, M& p, const std::string& prefix,
                         const std::string& caption, float centre, float lo, float hi, float start,
                         const char* unit, std::string_view plus, std::string_view stop_plus,
                         std::string_view minus, std::string_view stop_minus) {
  constexpr float kSlider = 250, kGap = 15;
  text(panel, (prefix + "Titulo").c_str(), caption, {centre - 125, kTopY}, {250, 56}, 34, kCaption,
       false, 0.0f);
  // The value ends at centre + 190 and the unit starts at centre + 200, so the digits grow to the
  // left and never push the unit.
  Text& value = text(panel, (prefix + "Valor").c_str(), "0", {centre + 95, kTopY}, {190, 64}, 54,
                     ui_style::kGold, true, 1.0f);
  // An empty unit, as the force has, makes no object at all; a null one is not allowed.
  if (*unit)
    text(panel, (prefix + "Unidad").c_str(), unit, {centre + 225, kTopY + 4}, {50, 64}, 44,
         ui_style::kGold, true, 0.0f);
  // 125 + 15 + 55 = 195, the distance from the slider's centre to each button's centre. With half
  // a button more, the block reaches 250 to either side.
  const float side = kSlider * 0.5f + kGap + kSquare.x * 0.5f;
  Button& less = button(panel, "Boton" + prefix + "Menos", "\u2212", {centre - side, kRowY},
                        kSquare, ui_style::kButtonNeutral);
  widen_label(less, 64);
  on_hold(less, p, minus, stop_minus);
  GameObject& s =
      make_slider(panel, "Slider" + prefix, {centre, kRowY}, {kSlider, 70}, lo, hi, start);
  Button& more = button(panel, "Boton" + prefix + "Mas", "+", {centre + side, kRowY}, kSquare,
                        ui_style::kButtonNeutral);
  widen_label(more, 64);
  on_hold(more, p, plus, stop_plus);
  return {s.get<Slider>(), &value};
}

// Builds the hidden grid and fills the per-kind slots of the view. Slot k stands for the same kind
// in the tuning, in kinds() and in the view, so their orders must agree.
void build_grid(GameObject& canvas, M& p, CannonPanelView& v, const Tuning& tuning, float x) {
  World& w = canvas.world();
  constexpr float kCellSize = 150, kGap = 12, kPad = 24, kTitle = 64;
  // 450 + 24 + 48 = 522 wide, and 64 more for the title makes it 586 high.
  constexpr float width = 3 * kCellSize + 2 * kGap + 2 * kPad;
  constexpr float height = 3 * kCellSize + 2 * kGap + 2 * kPad + kTitle;
  GameObject& grid = make_panel(canvas, "PanelMunicion", {0, 0}, {width, height});
  // Grid and panel share the same bottom anchor, so an offset of the panel's height plus 16 leaves
  // a gap of 16 between them. The panel is centred on the canvas, which is why `x` can be the
  // ammunition button's own x.
  place(grid, {0.5f, kBottom}, {0.5f, 0.0f}, {x, kPanelSize.y + 16});
  grid.get<Image>()->color = Color::hex(0x1E2630, 0.94f);
  p.objetomunicion = &grid;
  v.grid_title = &text(grid, "TituloMunicion", tr(w, "ammo.title"),
                       {0, height * 0.5f - kPad - kTitle * 0.5f + 6}, {width - 2 * kPad, kTitle},
                       36, ui_style::kGold, true);
  const auto& kinds = InstanciadorDeDisparosCanon1::kinds();
  // Stops at the shorter of the two lists. The height allows for three rows, so a tenth kind would
  // fall below the grid.
  for (std::size_t k = 0; k < tuning.ammunition.size() && k < kinds.size(); ++k) {
    const AmmunitionKind& kind = tuning.ammunition[k];
    v.icons[k] = kind.icon;
    v.names[k] = tr(w, kind.label);
    // The cells fill row by row from the top left. For k = 5 the column is 2 and the row 1, so cx
    // = 162 and cy = 293 - 24 - 64 - 75 - 162 = -32.
    const float cx = (static_cast<float>(k % 3) - 1.0f) * (kCellSize + kGap);
    const float cy = height * 0.5f - kPad - kTitle - kCellSize * 0.5f -
                     static_cast<float>(k / 3) * (kCellSize + kGap);
    // The ring is 14 larger than its cell, so 7 show on each side when it is switched on. It is
    // made before the button, which is to cover its middle.
    GameObject& ring =
        make_ui_object(grid, "Marco" + kind.kind, {cx, cy}, {kCellSize + 14, kCellSize + 14});
    auto& ring_img = ring.add<Image>();
    ring_img.color = ui_style::kGold;
    ring_img.corner_radius = 24;
    // The ring must not catch clicks meant for the buttons.
    ring_img.raycast_target = false;
    ring.set_active(false);
    v.choice_rings[k] = &ring;
    Button& b =
        button(grid, "Boton" + kind.panel_button, "", {cx, cy}, {kCellSize, kCellSize}, kCell);
    // The tuning's panel_button is both part of the object's name and the name of the method
    // called, so it must match a method of the panel's script.
    on_click(b, p, kind.panel_button);
    GameObject& cell = b.game_object();
    v.choice_images[k] = make_image(cell, "Icono", kind.icon, {0, 14}, {104, 104}).get<Image>();
    v.choice_images[k].get()->preserve_aspect = true;
    // A kind without a count shows the infinity sign. The text is handed to the script only where
    // count_text gives a slot for that kind.
    Text& count = text(cell, "Cantidad", kinds[k].count ? "0" : "\u221E", {0, -50}, {136, 44}, 34,
                       ui_style::kText, true);
    if (Ref<Text>* slot = p.count_text(static_cast<int>(k))) *slot = &count;
  }
  grid.set_active(false);
}

}  // namespace

// Builds the whole panel under the cannon and returns its canvas, still hidden. On the way it
// stores the controls in the script `p` and the parts that change with the state in the view `v`.
GameObject& build_panel(GameObject& cannon, M& p, CannonPanelView& v, const Tuning& tuning) {
  World& w = cannon.world();
  GameObject& canvas = w.create_object("PanelCanon", &cannon);
  canvas.add<Canvas>().sort_order = kPanelOrder;
  canvas.set_tag(tags::kParacanvas);
  p.objetocanvascanonespart = &canvas;

  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, kPanelSize);
  place(panel, {0.5f, kBottom}, {0.5f, 0.0f}, {0, 0});

  // Left: angle and force.
  SliderBlock angle = slider_block(panel, p, "Angulo", tr(w, "cannon.angle"), -596, kAngleMin,
                                   kAngleMax, kAngleStart, "\u00B0", "sumarmascanon1",
                                   "pararsumarcanon1", "restermascanon1", "pararrestarcanon1");
  p.sliderAngulocanon1 = angle.slider;
  p.textonumeroangul = angle.value;
  SliderBlock force =
      slider_block(panel, p, "Fuerza", tr(w, "cannon.force"), -60, kForceMin, kForceMax,
                   kForceStart, "", "Sumarfuerzacanon1", "Pararsumarfuerzacanon1",
                   "RestarFuerzacanon1", "Pararrestarfuerzacanon1");
  p.sliderfuerzadisparocanon1 = force.slider;
  p.textonumerofuerza = force.value;

  // The ammunition button, and the grid it opens above it.
  constexpr float kAmmoX = 311;
  Button& ammo =
      button(panel, "BotonMunicion", "", {kAmmoX, 0}, {170, 206}, ui_style::kButtonNeutral);
  on_click(ammo, p, method_name<&M::ponermuniciones>());
  // The icon and the count are children of their own, kept in the view so that they can follow the
  // selected kind.
  v.ammo_icon = make_image(ammo.game_object(), "Icono", "", {0, 24}, {120, 120}).get<Image>();
  v.ammo_icon.get()->preserve_aspect = true;
  v.ammo_count =
      &text(ammo.game_object(), "Cantidad", "", {0, -68}, {150, 50}, 42, ui_style::kGold, true);
  build_grid(canvas, p, v, tuning, kAmmoX);

  // Right: the reload bar over the fire buttons.
  constexpr float kFireX = 636, kFireW = 420;
  // This row sits at the panel's mid-height, so its children use the panel's own heights such as
  // kTopY. The realtime row below sits at kRowY instead, and its buttons are at 0.
  GameObject& reload = make_ui_object(panel, "FilaRecarga", {kFireX, 0}, {kFireW, 0});
  text(reload, "TituloRecarga", tr(w, "cannon.reload"), {0, kTopY + 18}, {kFireW, 40}, 30, kCaption,
       false, 0.0f);
  // The bar's upper end is the script's reload time at this moment, so that value must be set
  // before the panel is built.
  GameObject& bar = make_slider(reload, "BarraRecarga", {0, kTopY - 14}, {kFireW, 24}, 0,
                                p.valordeTimercanon1, 0);
  // The bar only displays progress; the player cannot drag it.
  bar.get<Slider>()->interactable = false;
  bar.get<Slider>()->fill_color = Color::hex(0x5FA347);
  p.slidertiempodedisparo = bar.get<Slider>();
  v.reload_row = &reload;

  // Fire covers -210 to 66 and hold 82 to 210, which fills the 420 exactly with a gap of 16.
  GameObject& realtime = make_ui_object(panel, "FilaFuego", {kFireX, kRowY}, {kFireW, 110});
  // Fire and hold share the row; fire, the wider, takes its "firing" state's word.
  Button& fire = button(realtime, "BotonFuego", tr(w, "cannon.fire"), {-72, 0}, {276, 110},
                        ui_style::kButtonDanger);
  widen_label(fire, 38);
  on_click(fire, p, method_name<&M::fireautomaticcanon1>());
  Button& hold = button(realtime, "BotonAlto", tr(w, "cannon.hold"), {146, 0}, {128, 110},
                        ui_style::kButtonNeutral);
  widen_label(hold, 38);
  on_click(hold, p, method_name<&M::firemanualcanon1>());
  v.realtime_row = &realtime;
  v.fire_image = fire.game_object().get<Image>();
  v.hold_image = hold.game_object().get<Image>();
  // The label is kept so that its word can switch between the two texts looked up below.
  if (GameObject* l = fire.game_object().find_child("Label")) v.fire_label = l->get<Text>();
  v.fire_text = tr(w, "cannon.fire");
  v.firing_text = tr(w, "cannon.firing");

  // The turn and repair rows lie over the same place as the reload and realtime rows. They start
  // hidden, so the rows must be switched together or they overlap.
  GameObject& turn = make_ui_object(panel, "FilaTurno", {kFireX, 0}, {kFireW, 0});
  v.turn_label =
      &text(turn, "EstadoTurno", "", {0, kTopY}, {kFireW, 56}, 36, ui_style::kGold, true);
  Button& shot = button(turn, "BotonFuegoTurno", tr(w, "cannon.fire"), {0, kRowY}, {kFireW, 110},
                        ui_style::kButtonDanger);
  // The turn's shot calls the same method as the realtime fire button, so a change there affects
  // both modes.
  on_click(shot, p, method_name<&M::fireautomaticcanon1>());
  // A press while the button is disabled has its own method.
  shot.on_disabled_click = std::string(method_name<&M::quitarmunicion>());
  v.turn_button = &shot;
  v.ready_text = tr(w, "cannon.shot_ready");
  v.spent_text = tr(w, "cannon.shot_spent");
  v.turn_row = &turn;
  turn.set_active(false);

  GameObject& repair = make_ui_object(panel, "FilaReparar", {kFireX, 0}, {kFireW, 0});
  v.repair_status =
      &text(repair, "EstadoCanon", "", {0, kTopY}, {kFireW, 56}, 30, Color::hex(0xFF8A80), true);
  // The price in the label comes from the script's constant, so the two cannot drift apart. The
  // coin shifts the label, which widen_label allows for.
  Button& fix =
      button(repair, "BotonReparar", tr(w, "cannon.repair_for", {std::to_string(M::kRepairPrice)}),
             {0, kRowY}, {kFireW, 110}, Color::hex(0x4C9A3A), "icon_coin");
  widen_label(fix, 40);
  on_click(fix, p, method_name<&M::reperarrcanon1>());
  v.repair_button = &fix;
  v.destroyed_text = tr(w, "cannon.destroyed");
  v.needs_gold_text = tr(w, "cannon.needs_gold");
  v.fallen_text = tr(w, "cannon.fallen");
  v.repair_row = &repair;
  repair.set_active(false);

  // Above the panel's left corner, over the player's own side: close it.
  Button& close =
      button(panel, "BotonCerrarPanel", "\u2715", {0, 0}, kSquare, ui_style::kButtonNeutral);
  // The button's lower left corner is pinned to the panel's upper left one, raised by 14, so it
  // stands outside the panel.
  place(close.game_object(), {0.0f, 1.0f}, {0.0f, 0.0f}, {0, 14});
  widen_label(close, 52);
  on_click(close, p, method_name<&M::quitarcanonesbotontransparente>());

  // Hidden last, once everything is wired. The grid and the two spare rows have their own hidden
  // state, so showing the canvas does not bring them up.
  canvas.set_active(false);
  return canvas;
}

}  // namespace kb::player_cannon

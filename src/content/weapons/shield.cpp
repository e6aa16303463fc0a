/*
 * Builds the shield generator: a tower, an aim ring, a force field with its dome, and a tap area
 * that holds the generator component. The field and the ring are made first because the generator
 * keeps pointers to them, and the panel comes last because it needs both generator and field. The
 * panel's buttons call the generator, while its view reads generator and field to show the state.
 * The burst is a template of its own, which the field refers to by name.
 */
#include "content/weapons/shield.h"

#include <string>

#include "content/castles/castle_templates.h"
#include "content/weapons/panel_kit.h"
#include "content/weapons/player_cannon.h"
#include "damage/destrir.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"
#include "weapons/campodefuerza.h"
#include "weapons/manejarescudoindividual.h"
#include "weapons/shield_cover.h"
#include "weapons/shield_panel_view.h"

namespace kb::shield {

namespace {

using panel_kit::kBottom;
using panel_kit::place;
using panel_kit::text;

// Two columns fit in the half width of 520: the texts and bar, 460 wide about -270, run from -500
// to -40, and the buy button, 440 wide about 270, from 50 to 490.
constexpr Vec2 kPanelSize{1040, 236};
constexpr Color kCaption = Color::hex(0xC9CDD0);
constexpr Color kField = Color::hex(0x7FC4FF);

// Fills in the generator's canvas and slider pointers as well as building the controls, so the
// generator must exist before this is called.
GameObject& build_panel(GameObject& owner, manejarescudoindividual& g, campodefuerza& field) {
  World& w = owner.world();
  GameObject& canvas = w.create_object("PanelEscudo", &owner);
  canvas.add<Canvas>().sort_order = player_cannon::kPanelOrder;
  canvas.set_tag(tags::kParacanvas);
  g.objetocanvascanonespart = &canvas;
  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, kPanelSize);
  place(panel, {0.5f, kBottom}, {0.5f, 0.0f}, {0, 0});
  text(panel, "TituloEscudo", tr(w, "shield.title"), {-270, 72}, {460, 56}, 40, ui_style::kGold,
       true, 0.0f);
  auto& view = canvas.add<ShieldPanelView>();
  view.generator = &g;
  view.field = &field;
  view.status = &text(panel, "EstadoEscudo", "", {-270, 14}, {460, 48}, 28, kCaption, false, 0.0f);
  // The generator's own duration is both the upper end and the starting value, so the bar starts
  // full. It is read once, here: a later change to the duration does not alter the bar's range by
  // itself.
  GameObject& bar = make_slider(panel, "BarraEscudo", {-270, -62}, {460, 28}, 0, g.valortimerescudo,
                                g.valortimerescudo);
  // The bar only displays the charge; the player must not be able to drag it.
  bar.get<Slider>()->interactable = false;
  bar.get<Slider>()->fill_color = kField;
  g.sliderduracionescudo = bar.get<Slider>();
  // The 300 is caption text only and is not passed to the generator, so altering it here changes
  // what the button says and not what a purchase costs.
  GameObject& buy = make_button(panel, "BotonEscudo", tr(w, "shield.buy_for", {"300"}), {270, 0},
                                {440, 130}, "icon_coin", Color::hex(0x2F6FDB));
  if (GameObject* label = buy.find_child("Label")) label->get<Text>()->font_size = 36;
  // Bound by the method's name as a string, so a rename of the method has to be repeated here; the
  // compiler will not point it out.
  buy.get<Button>()->bind(g, "ponerescudodesde");
  view.buy = buy.get<Button>();
  view.charging_text = tr(w, "shield.charging");
  view.ready_text = tr(w, "shield.ready");
  view.active_text = tr(w, "shield.active");
  view.needs_gold_text = tr(w, "shield.needs_gold");
  GameObject& close = make_button(panel, "BotonCerrarEscudo", "\u2715", {0, 0}, {110, 110}, {},
                                  ui_style::kButtonNeutral);
  // Anchored to the panel's top left corner by its own bottom left corner, so it sits 14 above the
  // panel and takes no room from the two columns.
  place(close, {0.0f, 1.0f}, {0.0f, 0.0f}, {0, 14});
  close.get<Button>()->bind(g, "quitarcanonesbotontransparente");
  canvas.set_active(false);
  return canvas;
}

void build(GameObject& o) {
  World& w = o.world();
  o.set_name("GeneradorEscudo");
  GameObject& look = w.create_object("Torre", &o);
  look.transform().set_local_position({0.0f, 0.6f});
  auto& tower = look.add<SpriteRenderer>();
  tower.sprite = "shield_generator";
  tower.size = {0.8f, 1.2f};
  tower.sorting_order = kWeaponOrder;

  GameObject& marker = panel_kit::aim_ring(o, {0.0f, 0.8f}, 2.0f, kWeaponOrder + 4);

  // The collider is a trigger: it reports what enters the field without pushing it away. No
  // outline is set here, nor a size for the dome, which is a child so that it moves with the
  // field.
  GameObject& field_object = w.create_object("CampoDeFuerza", &o);
  auto& area = field_object.add<PolygonCollider>();
  area.is_trigger = true;
  auto& hum = field_object.add<AudioSource>();
  hum.clip = "shield_zap";
  hum.priority = 50;
  GameObject& dome = w.create_object("Cupula", &field_object);
  auto& dome_look = dome.add<SpriteRenderer>();
  dome_look.sprite = "shield_dome";
  // One above the aim ring and one below the burst, so the sparks are drawn over the dome.
  dome_look.sorting_order = kWeaponOrder + 5;
  auto& field = field_object.add<campodefuerza>();
  field.imagenescudo = &dome_look;
  field.particulasdedestruir = kBurst;
  auto& cover = field_object.add<ShieldCover>();
  cover.dome = &dome_look;

  GameObject& tap_object = w.create_object("Toque", &o);
  tap_object.layer = layers::kIgnoreRays;
  auto& tap = tap_object.add<TapShape>();
  tap.shape = TapShapeKind::Box;
  tap.size = {2.0f, 2.4f};
  tap.offset = {0.0f, 0.7f};
  auto& sound = tap_object.add<AudioSource>();
  sound.priority = AudioSystem::kInterfacePriority;
  auto& g = tap_object.add<manejarescudoindividual>();
  g.apuntadortovera = &marker;
  g.refeescudo = &field_object;
  build_panel(o, g, field);
}

// Sixteen sparks thrown at once in all directions. The longest lives 0.7 s, within the 1.2 s
// limit, so the limit does not cut the fade short; raise it if the lifetimes grow.
void burst(GameObject& o) {
  o.add<Destrir>().tiempodedestrucion = 1.2f;
  auto& e = o.add<ParticleEmitter>();
  e.sprite = "particle_spark";
  e.burst = 16;
  e.max_particles = 16;
  e.lifetime_min = 0.3f;
  e.lifetime_max = 0.7f;
  e.speed_min = 1.5f;
  e.speed_max = 4.5f;
  e.spread = 360.0f;
  e.drag = 2.0f;
  e.size_start = 0.35f;
  e.size_end = 0.05f;
  e.color_start = Color::hex(0xDDF2FC, 1.0f);
  e.color_end = Color::hex(0x7FC4FF, 0.0f);
  e.sorting_order = kWeaponOrder + 6;
  e.destroy_when_done = true;
}

}  // namespace

void register_templates() {
  add_castle_template(kTemplate, build);
  add_castle_template(kBurst, burst);
}

}  // namespace kb::shield

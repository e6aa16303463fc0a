/*
 * Builds the launchers of both sides, an anti-missile station and a gun turret for each side, and
 * registers them as castle templates. Each is a kinematic root whose children hold art, sound and
 * components, joined here by references. What they fire is given by template name, so no missile
 * is built with the weapon. Detection rests on trigger circles: one above each launcher, with the
 * points of the missile's path, and a wide one around each station or turret. Only the player's
 * launcher has a tap area and a panel.
 */
#include "content/weapons/missile_weapons.h"

#include <string>

#include "content/castles/castle_templates.h"
#include "content/projectiles/missile_templates.h"
#include "content/weapons/weapon_panel_parts.h"
#include "content/weapons/weapon_parts.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/recibirdanosyreparar.h"
#include "damage/weapon_footing.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/crear1.h"
#include "weapons/disparoautomatico.h"
#include "weapons/manejarmisildemovimientoautom.h"
#include "weapons/moverapuntadormisilauto.h"
#include "weapons/pasartrayectorimisil.h"
#include "weapons/radar.h"
#include "weapons/radardemisil.h"
#include "weapons/weapon_panel_view.h"

namespace kb::missile_weapons {

namespace {

using L = controladorlanzadormisiles;
using weapon_panel::child;
using weapon_panel::look;

constexpr Vec2 kBodySize{0.9f, 0.6f};
constexpr Vec2 kRackSize{1.1f, 0.88f};
constexpr float kTurretRange = 85.0f;  // detection: the guns fire within 70 of it
// The station watches the whole enemy side: its interceptor goes up as soon as an enemy missile
// leaves its launcher and meets it head-on over the field. Launched only when the missile came
// within 50, it had to turn after one diving right over it and missed most of them.
constexpr float kStationRange = 110.0f;

// The circle is a trigger, so it reports overlaps without pushing anything. It sits at its
// parent's origin until the caller moves it, and what it does on an overlap depends on the
// component the caller adds.
GameObject& detector(GameObject& parent, const char* name, float radius) {
  GameObject& d = child(parent, name, {});
  d.layer = layers::kDetectors;
  auto& c = d.add<CircleCollider>();
  c.is_trigger = true;
  c.radius = radius;
  return d;
}

// The path trigger above a launcher, with two sets of three points heading `dir` along x: the
// missile climbs to the first, levels out at the second and third, then swings over its target.
pasartrayectorimisil& path_trigger(GameObject& launcher, float dir) {
  GameObject& t = detector(launcher, "Trayectoria", 1.2f);
  t.transform().set_local_position({0, kPathTriggerHeight});
  auto& path = t.add<pasartrayectorimisil>();
  // Offsets from the trigger, not from the launcher. The first three points make one path and the
  // last three a higher one, peaking at 29 instead of 24.
  const Vec2 points[6] = {{10, 16}, {28, 24}, {46, 22}, {8, 20}, {26, 29}, {44, 26}};
  // Runs in the same order as the points, since entry i here receives point i; reorder or extend
  // both arrays and the loop bound together.
  Ref<GameObject>* fields[6] = {&path.po1,  &path.po2,  &path.po3,
                                &path.po12, &path.po22, &path.po32};
  // Only x is mirrored: with a direction of -1 the point {10, 16} becomes {-10, 16}. The six
  // children share one name, so they are told apart by the stored references.
  for (int i = 0; i < 6; ++i) *fields[i] = &child(t, "Punto", {points[i].x * dir, points[i].y});
  return path;
}

// A missile choice: the missile's picture over its count.
Image& choice(GameObject& panel, const char* name, const char* sprite, float x, Ref<Text>& count) {
  GameObject& cell = make_ui_object(panel, name, {x, 0}, {180, 206});
  auto& bg = cell.add<Image>();
  bg.color = ui_style::kButtonNeutral;
  bg.corner_radius = 16;
  bg.raycast_target = false;
  make_image(cell, "Icono", sprite, {0, 30}, {150, 46}).get<Image>()->preserve_aspect = true;
  // The count text goes back through the reference parameter, while the return value is the
  // background, which the caller hands to the view.
  count = &weapon_panel::text(cell, "Cantidad", "0", {0, -56}, {160, 56}, 46, true);
  return bg;
}

void build_panel(GameObject& launcher, L& c, WeaponPanelView& v) {
  using namespace weapon_panel;
  World& w = launcher.world();
  const Frame f = panel_frame(launcher, "PanelMisil");
  c.objetocanvasmisilmanejadomanual = f.canvas;
  GameObject& panel = *f.panel;

  // The cells are 180 wide, so centres at -620 and -420 leave 20 between them. The second ends at
  // -330 and the manual button starts at -300.
  v.auto_choice = &choice(panel, "MisilAutomatico", "missile_auto", -620, c.textonumerobombagrnn);
  v.manual_choice = &choice(panel, "MisilManual", "missile_manual", -420, c.textonumerobombatim);
  Button& manual =
      button(panel, "BotonMisilManual", tr(w, "missile.manual"), {-170, 0}, {260, 206}, 0x2F6FDB);
  manual.bind(c, method_name<&L::ponermisilmanualed>());
  if (GameObject* label = manual.game_object().find_child("Label"))
    label->get<Text>()->font_size = 40;

  Slider* bar = nullptr;
  // The bar pointer stays null until this call fills it through a reference argument, so it is
  // stored afterwards.
  GameObject& fire_row = status_rows(panel, v, "Misil", 380, 600, c.valortimer8, 0x5FA347, bar, c,
                                     method_name<&L::reperarlanzamisiles>());
  c.slidertimerdisparo = bar;
  Button& fire =
      button(fire_row, "BotonFuegoMisil", tr(w, "missile.fire"), {0, 0}, {600, 110}, 0xD83A34);
  fire.bind(c, method_name<&L::fuegomisilmanual>());
  close_button(panel, c, method_name<&L::quitarcanvasmisilmanejadomanual>());
  view_texts(v);
  f.canvas->set_active(false);
}

// Splits the weapon in two: the root keeps the body, collider and damage component, while the rack
// child carries the art, sound, tap area, control component and view. The damage component gets
// the rack and the control component gets the root, so each can reach the other.
void player_launcher(GameObject& o) {
  o.set_name("LanzamisilesJugador");
  o.set_tag(tags::kCanon1);
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  body.mass = 4.0f;
  o.add<BoxCollider>().size = kBodySize;
  WeaponFooting::attach(o, kBodySize);
  auto& damage = o.add<recibirdanosyreparar>();
  damage.repairable_after_fall = true;

  // The rack the player taps is a part of the weapon, as a cannon's aiming object is.
  GameObject& rack = child(o, "Lanzador", {0, 0.14f});
  rack.set_tag(tags::kCanon1);
  rack.layer = layers::kIgnoreRays;
  look(rack, "missile_launcher_blue", kWeaponOrder + 1, kRackSize);
  auto& tap = rack.add<TapShape>();
  tap.shape = TapShapeKind::Box;
  tap.size = {3.0f, 2.8f};
  tap.offset = {0, 0.3f};
  auto& sound = rack.add<AudioSource>();
  sound.clip = "missile_launch";
  sound.priority = 40;
  auto& c = rack.add<L>();
  damage.objetoexteriorvisible = &rack;
  c.recibidordedano = &o;
  c.roto = "missile_launcher_broken_blue";
  c.nuevo = "missile_launcher_blue";
  c.misilautogrand = missile_templates::kAuto;
  c.misilmanualdedo = missile_templates::kManual;
  c.fxlanzamiento = missile_templates::kLaunchFx;
  c.spritedeimagemmisilautomatico = "missile_auto";
  c.spritedeimagemmisilmanual = "missile_manual";
  GameObject& picture = child(rack, "MisilListo", {0, 0.2f});
  // The missile's picture is drawn lying along x, so a quarter turn stands it upright in the rack.
  picture.transform().set_local_rotation(90);
  look(picture, "missile_auto", kWeaponOrder + 2, {0.8f, 0.24f});
  c.imagendemisilantesdelanzar = &picture;
  c.objetolanzador = &child(rack, "Salida", {0, 0.75f});
  c.posicionhumosalida = &child(rack, "Humo", {0, 0.1f});
  c.objetquedalatrayectoria = &path_trigger(rack, 1.0f).game_object();

  GameObject& ring = child(rack, "Marca", {0, 0.2f});
  ring.set_tag(tags::kApuntadores);
  look(ring, "weapon_ring", kWeaponOrder + 4, {2.4f, 2.4f});
  ring.set_active(false);
  c.miapuntador = &ring;
  GameObject& marker = child(rack, "ApuntadorMisil", {kMarkerStart, 1.5f});
  marker.set_tag(tags::kApuntadores);
  marker.layer = layers::kIgnoreRays;
  look(marker, "missile_marker", 30, {2.6f, 2.6f});
  auto& grip = marker.add<TapShape>();
  grip.shape = TapShapeKind::Circle;
  // Larger than the 2.6 picture, so a touch just outside the drawing still takes hold of the
  // marker.
  grip.size = {3.6f, 3.6f};
  marker.add<moverapuntadormisilauto>();
  marker.set_active(false);
  c.objectparaapu = &marker;

  auto& view = rack.add<WeaponPanelView>();
  view.launcher = &c;
  build_panel(o, c, view);
}

void enemy_launcher(GameObject& o) {
  o.set_name("LanzamisilesEnemigo");
  o.set_tag(tags::kCanon2);
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  body.mass = 4.0f;
  o.add<BoxCollider>().size = kBodySize;
  WeaponFooting::attach(o, kBodySize);
  look(o, "missile_launcher_red", kWeaponOrder + 1, kRackSize, true);
  // What launches hangs on this child: the launch component, sound, waiting missile, smoke point
  // and path trigger. The damage component gets the child as one object, so switching it off takes
  // them all, while the rack's art stays on the root.
  GameObject& launcher = child(o, "Lanzador", {0, 0.14f});
  auto& sound = launcher.add<AudioSource>();
  sound.clip = "missile_launch";
  sound.priority = 40;
  auto& m = launcher.add<manejarmisildemovimientoautom>();
  m.misilautogrand = missile_templates::kEnemy;
  m.fxlanzamiento = missile_templates::kLaunchFx;
  GameObject& picture = child(launcher, "MisilListo", {0, 0.2f});
  picture.transform().set_local_rotation(90);
  look(picture, "missile_enemy", kWeaponOrder + 2, {0.8f, 0.24f});
  m.imagendemisilantesdelanzar = &picture;
  m.posicionhumosalida = &child(launcher, "Humo", {0, 0.1f});
  m.objetquedalatrayectoria = &path_trigger(launcher, -1.0f).game_object();
  GameObject& sign = weapon_parts::broken_sign(o, "weapon_warning", 1.4f);
  auto& damage = o.add<Destruirelcanonenemigo>();
  damage.instanciadorenemigoquitarponerlo = &launcher;
  // The rack's art is on the root itself, so the root goes where the enemy cannon passes its
  // separate carriage.
  damage.tober = &o;
  damage.canonbueno = "missile_launcher_red";
  damage.canonroto = "missile_launcher_broken_red";
  damage.objetosenaldedestruircanon = &sign;
}

// Unlike the launchers it gets no tag, box collider, footing or damage component here; the one
// shape it adds is the detection trigger. Interceptors are given an exit point 1.0 above the
// station's centre.
void station(GameObject& o) {
  o.set_name("EstacionAntimisil");
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  look(o, "radar_station", kWeaponOrder + 1, {1.0f, 1.1f});
  GameObject& area = detector(o, "Deteccion", kStationRange);
  auto& r = area.add<radardemisil>();
  r.bola1misil = missile_templates::kInterceptor;
  r.lanzador = &child(o, "Salida", {0, 1.0f});
}

// One builder serves both sides. The type picks the radar and the flag picks the name, art,
// resting angle and shot, so the caller must pass a matching pair.
template <class Radar>
void turret(GameObject& o, bool enemy) {
  o.set_name(enemy ? "TorretaEnemiga" : "TorretaJugador");
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  look(o, enemy ? "turret_base_red" : "turret_base_blue", kWeaponOrder + 1, {0.9f, 0.6f});
  GameObject& head = child(o, "Torreta", {0, 0.35f});
  // 160 is 20 mirrored about the vertical, so either gun rests 20 degrees above the horizon,
  // facing the other side. Turned by 160, the gun's offset {0.95, 0} lands at about {-0.89, 0.32}
  // from the head.
  head.transform().set_local_rotation(enemy ? 160.0f : 20.0f);
  // The art is an offset child so that the head turns about its own origin, not the picture's
  // middle. The 1.1 wide picture centred at 0.25 ends at 0.8, and the gun sits 0.15 beyond it.
  GameObject& art = child(head, "Cuerpo", {0.25f, 0});
  look(art, enemy ? "turret_gun_red" : "turret_gun_blue", kWeaponOrder + 2, {1.1f, 0.5f});
  GameObject& gun = child(head, "Arma", {0.95f, 0});
  auto& g = gun.add<disparoautomatico>();
  g.bola1 = enemy ? missile_templates::kTurretShotEnemy : missile_templates::kTurretShotPlayer;
  auto& shot = gun.add<AudioSource>();
  shot.priority = 90;
  shot.volume = 0.5f;
  auto& aim = head.add<crear1>();
  aim.yu = &gun;
  GameObject& area = detector(o, "Radar", kTurretRange);
  auto& r = area.add<Radar>();
  // The two radar classes name their reference to the head differently. The branch not taken is
  // discarded for the given type, where a plain if would not compile; a type other than radar
  // takes the second branch.
  if constexpr (std::is_same_v<Radar, radar>)
    r.frg = &head;
  else
    r.frge = &head;
}

}  // namespace

void register_templates() {
  // Registers the missiles, shots and launch effect along with the weapons that name them, so one
  // call covers both.
  missile_templates::register_templates();
  add_castle_template(kLauncherPlayer, player_launcher);
  add_castle_template(kLauncherEnemy, enemy_launcher);
  add_castle_template(kStation, station);
  add_castle_template(kTurretPlayer, [](GameObject& o) { turret<radar>(o, false); });
  add_castle_template(kTurretEnemy, [](GameObject& o) { turret<radarenemigo>(o, true); });
}

}  // namespace kb::missile_weapons

/*
 * Builds the player's and the enemy's laser as trees of objects under a kinematic root, and
 * registers both as castle templates. In each tree the barrel hangs on the root and the muzzle on
 * the barrel; the muzzle carries the beam component with its hum, line, sparks and far end, so
 * they turn together. The player's laser adds an aiming object with a tap area and a panel whose
 * controls call the panel component, while the enemy's has no panel and is mirrored along x.
 * Damage, beam and panel components are joined here by references to shared parts.
 */
#include "content/weapons/laser_weapons.h"

#include <string>

#include "content/castles/castle_templates.h"
#include "content/weapons/weapon_panel_parts.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirellaserenemigo.h"
#include "damage/weapon_footing.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/tap_shape.h"
#include "platform/render/line_renderer.h"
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
#include "weapons/angulo_canon1.h"
#include "weapons/angulodel_canonenemigo.h"
#include "weapons/instanciadorlaserenemigo45.h"
#include "weapons/laserinstanciador11.h"
#include "weapons/manejarlaserconcanvaspropio.h"
#include "weapons/weapon_panel_view.h"

namespace kb::laser_weapons {

namespace {

using P = manejarlaserconcanvaspropio;
using weapon_panel::child;
using weapon_panel::look;

constexpr Vec2 kBodySize{0.9f, 0.5f};
constexpr Vec2 kSupportSize{1.1f, 0.77f};
constexpr Vec2 kBarrelSize{1.2f, 0.36f};
// Half the 1.2 barrel length less the 0.22 behind the pivot, so the art runs from -0.22 to 0.98.
constexpr float kBarrelCentre = 0.38f;  // from the pivot along the barrel
constexpr float kBeamWidth = 0.5f;

// Order +3 draws a bulb over the support at +1 and the lens at +2. Each laser puts a lit and an
// unlit bulb at the same point, so just one of them should be enabled at a time.
SpriteRenderer& bulb(GameObject& body, const char* name, const char* sprite, Vec2 at) {
  GameObject& o = child(body, name, at);
  return look(o, sprite, kWeaponOrder + 3, {0.22f, 0.22f});
}

// Sparks and a white-hot glow where the beam ends.
void sparks(GameObject& o) {
  auto& e = o.add<ParticleEmitter>();
  e.sprite = "particle_spark";
  e.rate = 70;
  // At a rate of 70 and a longest life of 0.45 about 32 sparks are alive at once, so the cap of 48
  // leaves room; a higher rate or longer life may need a higher cap.
  e.max_particles = 48;
  e.lifetime_min = 0.15f;
  e.lifetime_max = 0.45f;
  e.speed_min = 2;
  e.speed_max = 6;
  e.gravity = 0.6f;
  e.size_start = 0.16f;
  e.size_end = 0.04f;
  e.color_start = Color::hex(0xFFF4B0);
  e.color_end = Color::hex(0xFF8A30, 0.0f);
  e.sorting_order = kWeaponOrder + 8;
  GameObject& glow = child(o, "Brillo", {});
  look(glow, "particle_soft", kWeaponOrder + 7, {0.8f, 0.8f}).color = Color::hex(0xFFFFFF, 0.9f);
  // The glow is a child, so the one reference handed to the beam component switches sparks and
  // glow together.
  o.set_active(false);
}

// The beam's line, sparks and far end under the muzzle; `dir` is the beam's way along x.
LineRenderer& beam_parts(GameObject& muzzle, const char* sprite, float dir, GameObject*& spark,
                         GameObject*& far_end) {
  GameObject& ray = child(muzzle, "Rayo", {});
  auto& line = ray.add<LineRenderer>();
  line.sprite = sprite;
  line.width = kBeamWidth;
  line.sorting_order = kWeaponOrder + 6;
  line.enabled = false;
  spark = &child(muzzle, "Chispas", {});
  sparks(*spark);
  // The direction is 1 for the player and -1 for the enemy, whose barrel points along -x; the
  // wrong sign would put the far end behind the laser.
  far_end = &child(muzzle, "FinRayo", {dir * laser_beam::kLength, 0});
  return line;
}

AudioSource& hum(GameObject& o) {
  auto& a = o.add<AudioSource>();
  a.clip = "laser_beam";
  a.loop = true;
  a.priority = 60;
  // Starts silent, so a looping hum isn't heard until something raises the volume; the beam
  // component gets this source for that.
  a.volume = 0;
  return a;
}

// Fills references in both the panel component and the view while it makes the widgets, so both
// must already exist. The canvas is switched off as the last step, which leaves the panel closed
// on a new laser.
void build_panel(GameObject& laser, P& p, WeaponPanelView& v) {
  using namespace weapon_panel;
  World& w = laser.world();
  const Frame f = panel_frame(laser, "PanelLaser");
  p.objetocanvascanonespart = f.canvas;
  GameObject& panel = *f.panel;

  // The angle: minus, slider, plus under its caption and value.
  constexpr float kAngleX = -440, kSlider = 300;
  text(panel, "AnguloTitulo", tr(w, "cannon.angle"), {kAngleX - 120, kTopY}, {260, 56}, 34);
  p.textonumeroangul =
      &text(panel, "AnguloValor", "0", {kAngleX + 130, kTopY}, {240, 64}, 54, true);
  // Distance from the slider's centre to a button's centre: half the slider, a gap of 15 and half
  // a button. With the 300 long slider centred at -440, the slider starts at -590 and the minus
  // button ends at -605.
  const float side = kSlider * 0.5f + 15 + kSquare.x * 0.5f;
  Button& less =
      button(panel, "BotonAnguloMenos", "\u2212", {kAngleX - side, kRowY}, kSquare, 0x3A4654);
  less.target = Ref<Component>(&p);
  // Press and release call separate methods, so the change can last as long as the button is held;
  // a press without its release method would have nothing to end it. The names are taken from
  // member pointers, so renaming a method without changing this line stops the build instead of
  // leaving a dead button.
  less.on_press = std::string(method_name<&P::restermascanon1>());
  less.on_release = std::string(method_name<&P::pararrestarcanon1>());
  // Starts at kAngleStart, the same angle player_laser gives the barrel, so slider and barrel
  // agree before the first touch.
  GameObject& s = make_slider(panel, "SliderAngulo", {kAngleX, kRowY}, {kSlider, 70}, kAngleMin,
                              kAngleMax, kAngleStart);
  p.sliderAngulocanon1 = s.get<Slider>();
  Button& more = button(panel, "BotonAnguloMas", "+", {kAngleX + side, kRowY}, kSquare, 0x3A4654);
  more.target = Ref<Component>(&p);
  more.on_press = std::string(method_name<&P::sumarmascanon1>());
  more.on_release = std::string(method_name<&P::pararsumarcanon1>());

  // The reload and beam bar under the status line, over the fire buttons or the repair.
  Slider* bar = nullptr;
  // The bar pointer is filled through a reference argument, so it can be stored only after this
  // call. The returned row is the parent of the fire buttons, which therefore show and hide with
  // it.
  GameObject& fire_row = status_rows(panel, v, "Laser", 330, 640, p.valordeTimercanon1, 0x4FA8FF,
                                     bar, p, method_name<&P::reperarrcanon1>());
  p.slidertiempodedisparo = bar;
  Button& fire =
      button(fire_row, "BotonFuegoLaser", tr(w, "laser.fire"), {-150, 0}, {340, 110}, 0xD83A34);
  fire.bind(p, method_name<&P::firemanualcanon1>());
  Button& autob =
      button(fire_row, "BotonAutoLaser", tr(w, "laser.auto"), {180, 0}, {280, 110}, 0x3A4654);
  autob.bind(p, method_name<&P::fireautomaticcanon1>());
  v.auto_image = autob.game_object().get<Image>();
  close_button(panel, p, method_name<&P::quitarcanonesbotontransparente>());
  view_texts(v);
  f.canvas->set_active(false);
}

void player_laser(GameObject& o) {
  o.set_name("LaserJugador");
  o.set_tag(tags::kCanon1);
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  body.mass = 4.0f;
  o.add<BoxCollider>().size = kBodySize;
  WeaponFooting::attach(o, kBodySize);
  look(o, "laser_support_blue", kWeaponOrder + 1, kSupportSize);
  auto& damage = o.add<Destrccioncanon2>();
  damage.repairable_after_fall = true;
  damage.canonbono = "laser_support_blue";
  damage.canonmalo = "laser_base_broken_blue";

  // The pivot is 0.42 above the body's centre, and the collider reaches up 0.25. At the lowest
  // angle, -8 degrees, the muzzle drops by 0.3 * sin 8 = 0.04 to 0.38, still above the collider.
  GameObject& barrel = child(o, "Canon", {0, kPivotHeight});
  barrel.transform().set_local_rotation(kAngleStart);
  barrel.add<AnguloCanon1>();
  GameObject& tube = child(barrel, "Tubo", {kBarrelCentre, 0});
  damage.apoyodetras = &look(tube, "laser_barrel_blue", kWeaponOrder, kBarrelSize);
  GameObject& lens = child(barrel, "Lente", {kBarrelCentre + 0.5f, 0});
  damage.lupaentera = &look(lens, "laser_lens", kWeaponOrder + 2, {0.2f, 0.2f});

  GameObject& muzzle = child(barrel, "Boca", {kMuzzle, 0});
  auto& beam = muzzle.add<laserinstanciador11>();
  beam.esteaudio = &hum(muzzle);
  GameObject* spark = nullptr;
  GameObject* far_end = nullptr;
  beam.laserLineFront = &beam_parts(muzzle, "beam_blue", 1.0f, spark, far_end);
  beam.chispasdeimpacto = spark;
  beam.gt = far_end;
  SpriteRenderer& lit = bulb(o, "BombillaEncendida", "laser_bulb_on", {-0.3f, 0.1f});
  lit.enabled = false;
  SpriteRenderer& unlit = bulb(o, "BombillaApagada", "laser_bulb_off", {-0.3f, 0.1f});
  // The beam and the damage component hold the same two bulbs, so a change to how one of them
  // switches the bulbs affects the other.
  beam.bomencendedia = &lit;
  beam.bomenapagada = &unlit;
  damage.bombillaen = &lit;
  damage.bombillaapag = &unlit;

  GameObject& marker = child(barrel, "Apuntador", {kMuzzle + 1.9f, 0});
  marker.set_tag(tags::kApuntadores);
  // The arrow covers 0.7 to 3.7 along the barrel, right in the beam's way, so it goes on the layer
  // that rays ignore.
  marker.layer = layers::kIgnoreRays;
  look(marker, "aim_arrow", kWeaponOrder + 4, {3.0f, 0.4f});
  marker.set_active(false);

  GameObject& aim = child(o, "Toque", {});
  aim.set_tag(tags::kCanon1);
  aim.layer = layers::kIgnoreRays;
  auto& tap = aim.add<TapShape>();
  tap.shape = TapShapeKind::Box;
  // Far larger than the 0.9 x 0.5 body, to be easy to hit with a finger; the physics collider
  // keeps its own size.
  tap.size = {3.0f, 2.6f};
  tap.offset = {0.0f, 0.3f};
  auto& click = aim.add<AudioSource>();
  click.priority = AudioSystem::kInterfacePriority;
  auto& panel = aim.add<P>();
  panel.tobveracanon = &barrel;
  panel.disparadorinstanciadordebombasya = &muzzle;
  panel.apuntadortovera = &marker;
  panel.objetocrecibedanosdecanon = &o;
  panel.instancialaser = &muzzle;
  panel.audiomio = &click;
  damage.objetocanonencuestionlaser = &aim;
  auto& view = aim.add<WeaponPanelView>();
  view.laser = &panel;
  build_panel(o, panel, view);
}

void enemy_laser(GameObject& o) {
  o.set_name("LaserEnemigo");
  o.set_tag(tags::kCanon2);
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  body.mass = 4.0f;
  o.add<BoxCollider>().size = kBodySize;
  WeaponFooting::attach(o, kBodySize);
  look(o, "laser_support_red", kWeaponOrder + 1, kSupportSize, true);
  auto& damage = o.add<destruirellaserenemigo>();
  damage.tober = &o;
  damage.canonbueno = "laser_support_red";
  damage.canonroto = "laser_base_broken_red";

  // The barrel's -x faces the player; the muzzle (the launcher object) carries the barrel's art,
  // so a broken laser shows no barrel.
  GameObject& barrel = child(o, "Canon", {0, kPivotHeight});
  barrel.add<AngulodelCanonenemigo>();
  GameObject& muzzle = child(barrel, "Boca", {-kMuzzle, 0});
  // Offsets here count from the muzzle at -0.3: adding 0.3 - 0.38 = -0.08 puts the art's centre at
  // -0.38 from the pivot, and the lens, 0.5 further, at -0.88. Both mirror the player's barrel.
  GameObject& tube = child(muzzle, "Tubo", {kMuzzle - kBarrelCentre, 0});
  look(tube, "laser_barrel_red", kWeaponOrder, kBarrelSize, true);
  GameObject& lens = child(muzzle, "Lente", {kMuzzle - kBarrelCentre - 0.5f, 0});
  damage.lupae = &look(lens, "laser_lens", kWeaponOrder + 2, {0.2f, 0.2f});
  GameObject& pillar = child(o, "Pilar", {0.28f, 0.2f});
  damage.pilardetr = &look(pillar, "laser_pillar", kWeaponOrder, {0.16f, 0.5f});
  auto& laser = muzzle.add<instanciadorlaserenemigo45>();
  laser.esteaudio = &hum(muzzle);
  laser.angulocanonlaser = &barrel;
  GameObject* spark = nullptr;
  GameObject* far_end = nullptr;
  laser.laserLineFront = &beam_parts(muzzle, "beam_red", -1.0f, spark, far_end);
  laser.chispasdeimpactoenemigo = spark;
  laser.gtposicionlasesintocar = far_end;
  SpriteRenderer& lit = bulb(o, "BombillaEncendida", "laser_bulb_on", {0.3f, 0.1f});
  lit.enabled = false;
  SpriteRenderer& unlit = bulb(o, "BombillaApagada", "laser_bulb_off", {0.3f, 0.1f});
  laser.bomeneencendida = &lit;
  laser.bomeneapagada = &unlit;
  damage.bombienc = &lit;
  damage.bomapa = &unlit;
  // The beam component, hum, line, sparks and far end sit on or under the muzzle, so switching it
  // off takes them along with the barrel's art.
  damage.instanciadorenemigoquitarponerlo = &muzzle;
}

}  // namespace

void register_templates() {
  add_castle_template(kPlayer, player_laser);
  add_castle_template(kEnemy, enemy_laser);
}

}  // namespace kb::laser_weapons

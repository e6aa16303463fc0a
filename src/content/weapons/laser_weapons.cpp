#include "content/weapons/laser_weapons.h"

#include <string>

#include "content/castles/castle_templates.h"
#include "content/weapons/player_cannon.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirellaserenemigo.h"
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

constexpr Vec2 kBodySize{0.9f, 0.5f};
constexpr Vec2 kSupportSize{1.1f, 0.77f};
constexpr Vec2 kBarrelSize{1.2f, 0.36f};
constexpr float kBarrelCentre = 0.38f;  // from the pivot along the barrel
constexpr float kBeamWidth = 0.5f;
constexpr Vec2 kPanelSize{1500, 236};
constexpr float kTopY = 78, kRowY = -34;
constexpr Vec2 kSquare{110, 110};
constexpr Color kCaption = Color::hex(0xC9CDD0);

SpriteRenderer& look(GameObject& o, const std::string& sprite, int order, Vec2 size,
                     bool flip = false) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.sorting_order = order;
  s.size = size;
  s.flip_x = flip;
  return s;
}

GameObject& child(GameObject& parent, const char* name, Vec2 at) {
  GameObject& o = parent.world().create_object(name, &parent);
  o.transform().set_local_position(at);
  return o;
}

SpriteRenderer& bulb(GameObject& body, const char* name, const char* sprite, Vec2 at) {
  GameObject& o = child(body, name, at);
  return look(o, sprite, kWeaponOrder + 3, {0.22f, 0.22f});
}

// Sparks and a white-hot glow where the beam ends.
void sparks(GameObject& o) {
  auto& e = o.add<ParticleEmitter>();
  e.sprite = "particle_spark";
  e.rate = 70;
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
  far_end = &child(muzzle, "FinRayo", {dir * laser_beam::kLength, 0});
  return line;
}

AudioSource& hum(GameObject& o) {
  auto& a = o.add<AudioSource>();
  a.clip = "laser_beam";
  a.loop = true;
  a.priority = 60;
  a.volume = 0;
  return a;
}

Text& text(GameObject& parent, const char* name, const std::string& s, Vec2 pos, Vec2 size,
           float font, Color color = ui_style::kText, bool bold = false) {
  Text& t = *make_text(parent, name, s, pos, size, font).get<Text>();
  t.color = color;
  t.bold = bold;
  return t;
}

Button& button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
               Vec2 size, Color color, const std::string& icon = {}) {
  GameObject& o = make_button(parent, name, label, pos, size, icon, color);
  auto& b = *o.get<Button>();
  b.click_sound.clear();  // the panel plays its own click
  return b;
}

void build_panel(GameObject& laser, P& p, WeaponPanelView& v) {
  World& w = laser.world();
  GameObject& canvas = w.create_object("PanelLaser", &laser);
  canvas.add<Canvas>().sort_order = player_cannon::kPanelOrder;
  canvas.set_tag(tags::kParacanvas);
  p.objetocanvascanonespart = &canvas;
  GameObject& panel = make_panel(canvas, "Panel", {0, 0}, kPanelSize);
  auto* r = panel.get<UiRect>();
  r->anchor_min = r->anchor_max = {0.5f, 0.04f};
  r->pivot = {0.5f, 0.0f};

  // The angle: minus, slider, plus under its caption and value.
  constexpr float kAngleX = -440, kSlider = 300;
  text(panel, "AnguloTitulo", tr(w, "cannon.angle"), {kAngleX - 120, kTopY}, {260, 56}, 34,
       kCaption);
  p.textonumeroangul = &text(panel, "AnguloValor", "0", {kAngleX + 130, kTopY}, {240, 64}, 54,
                             ui_style::kGold, true);
  const float side = kSlider * 0.5f + 15 + kSquare.x * 0.5f;
  Button& less = button(panel, "BotonAnguloMenos", "\u2212", {kAngleX - side, kRowY}, kSquare,
                        ui_style::kButtonNeutral);
  less.target = Ref<Component>(&p);
  less.on_press = std::string(method_name<&P::restermascanon1>());
  less.on_release = std::string(method_name<&P::pararrestarcanon1>());
  GameObject& s = make_slider(panel, "SliderAngulo", {kAngleX, kRowY}, {kSlider, 70}, kAngleMin,
                              kAngleMax, kAngleStart);
  p.sliderAngulocanon1 = s.get<Slider>();
  Button& more = button(panel, "BotonAnguloMas", "+", {kAngleX + side, kRowY}, kSquare,
                        ui_style::kButtonNeutral);
  more.target = Ref<Component>(&p);
  more.on_press = std::string(method_name<&P::sumarmascanon1>());
  more.on_release = std::string(method_name<&P::pararsumarcanon1>());

  // The reload and beam bar under the status line, over the fire buttons or the repair.
  constexpr float kFireX = 330, kFireW = 640;
  v.status = &text(panel, "EstadoLaser", "", {kFireX, kTopY + 14}, {kFireW, 48}, 34,
                   ui_style::kGold, true);
  GameObject& bar = make_slider(panel, "BarraLaser", {kFireX, kTopY - 24}, {kFireW, 22}, 0,
                                p.valordeTimercanon1, 0);
  bar.get<Slider>()->interactable = false;
  bar.get<Slider>()->fill_color = Color::hex(0x4FA8FF);
  p.slidertiempodedisparo = bar.get<Slider>();
  GameObject& fire_row = make_ui_object(panel, "FilaFuego", {kFireX, kRowY}, {kFireW, 110});
  Button& fire = button(fire_row, "BotonFuegoLaser", tr(w, "laser.fire"), {-150, 0}, {340, 110},
                        ui_style::kButtonDanger);
  fire.bind(p, method_name<&P::firemanualcanon1>());
  Button& autob = button(fire_row, "BotonAutoLaser", tr(w, "laser.auto"), {180, 0}, {280, 110},
                         ui_style::kButtonNeutral);
  autob.bind(p, method_name<&P::fireautomaticcanon1>());
  v.auto_image = autob.game_object().get<Image>();
  v.fire_row = &fire_row;
  GameObject& repair_row = make_ui_object(panel, "FilaReparar", {kFireX, kRowY}, {kFireW, 110});
  Button& fix = button(repair_row, "BotonRepararLaser", tr(w, "cannon.repair") + " 200", {0, 0},
                       {kFireW, 110}, Color::hex(0x4C9A3A), "icon_coin");
  fix.bind(p, method_name<&P::reperarrcanon1>());
  v.repair_row = &repair_row;
  repair_row.set_active(false);

  Button& close =
      button(panel, "BotonCerrarPanel", "\u2715", {0, 0}, kSquare, ui_style::kButtonNeutral);
  auto* cr = close.game_object().get<UiRect>();
  cr->anchor_min = cr->anchor_max = {0.0f, 1.0f};
  cr->pivot = {0.0f, 0.0f};
  cr->position = {0, 14};
  close.bind(p, method_name<&P::quitarcanonesbotontransparente>());

  v.reloading = tr(w, "laser.reloading");
  v.ready = tr(w, "laser.ready");
  v.firing = tr(w, "laser.firing");
  v.destroyed = tr(w, "cannon.destroyed");
  v.needs_gold = tr(w, "cannon.needs_gold");
  canvas.set_active(false);
}

void player_laser(GameObject& o) {
  o.set_name("LaserJugador");
  o.set_tag(tags::kCanon1);
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  body.mass = 4.0f;
  o.add<BoxCollider>().size = kBodySize;
  look(o, "laser_support_blue", kWeaponOrder + 1, kSupportSize);
  auto& damage = o.add<Destrccioncanon2>();
  damage.canonbono = "laser_support_blue";
  damage.canonmalo = "laser_base_broken_blue";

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
  beam.bomencendedia = &lit;
  beam.bomenapagada = &unlit;
  damage.bombillaen = &lit;
  damage.bombillaapag = &unlit;

  GameObject& marker = child(barrel, "Apuntador", {kMuzzle + 1.9f, 0});
  marker.set_tag(tags::kApuntadores);
  marker.layer = layers::kIgnoreRays;
  look(marker, "aim_arrow", kWeaponOrder + 4, {3.0f, 0.4f});
  marker.set_active(false);

  GameObject& aim = child(o, "Toque", {});
  aim.set_tag(tags::kCanon1);
  aim.layer = layers::kIgnoreRays;
  auto& tap = aim.add<TapShape>();
  tap.shape = TapShapeKind::Box;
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
  damage.instanciadorenemigoquitarponerlo = &muzzle;
}

}  // namespace

void register_templates() {
  add_castle_template(kPlayer, player_laser);
  add_castle_template(kEnemy, enemy_laser);
}

}  // namespace kb::laser_weapons

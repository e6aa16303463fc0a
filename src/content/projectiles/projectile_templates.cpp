// What the cannons fire and what explodes: the nine projectiles of the ammunition kinds, the
// split bombs' fragments, the chain bomb's small blast and the TNT barrel. Each projectile has
// its own shape, trails smoke and leaves the markers of its path, and carries its blast area as a
// child with the blast table's values. Every projectile weighs the same, so one aim serves them
// all.
#include "content/projectiles/projectile_templates.h"

#include <string>

#include "content/castles/castle_templates.h"
#include "content/catalogue.h"
#include "damage/destrir.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/bombaimpacto.h"
#include "projectiles/bombaimpactointerior.h"
#include "projectiles/bombanucleinterior.h"
#include "projectiles/bombanuvclearexterior.h"
#include "projectiles/creardivisiocinco.h"
#include "projectiles/creardivisiondemuniciontres.h"
#include "projectiles/explosion_blast.h"
#include "projectiles/explosion_bomba_efecto.h"
#include "projectiles/explota.h"
#include "projectiles/face_velocity.h"
#include "projectiles/power_range.h"
#include "projectiles/segunbombapenetrante.h"
#include "projectiles/segundo_powerrange.h"
#include "projectiles/sperbombinterior.h"
#include "projectiles/superbombcadena.h"
#include "projectiles/superbombexterior.h"
#include "projectiles/superbombinteriocadena.h"
#include "projectiles/trayectoria.h"

namespace kb {

namespace {

constexpr float kShotMass = 1.0f;  // when the ammunition table is missing

// A shot's mass comes from the ammunition table: its own kind's (the template is the kind's), a
// fragment's that of the ordinary bomb.
float shot_mass(const GameObject& o) {
  // The match is on the object's name, so it must still bear its template's name when the builder
  // runs. A name that no kind lists, such as a fragment's, silently takes the first entry's mass;
  // renaming a template without the table therefore changes its weight.
  const auto& kinds = content().tuning.ammunition;
  for (const AmmunitionKind& k : kinds)
    if (k.template_name == o.name()) return k.mass;
  return kinds.empty() ? kShotMass : kinds.front().mass;
}
// Leaves one layer between the weapon and the shot, which the smoke trail takes.
constexpr int kShotOrder = kWeaponOrder + 2;
constexpr float kSplitReach = 3.0f;  // how near a target a split bomb splits
// A shot that has met nothing in this long has left the field wherever it is.
constexpr float kLongestFlight = 25.0f;

// Turns the content's word for what a blast does to a weapon into the enum. Any other word, the
// empty one included, means Untouched, and nothing is logged.
WeaponEffect weapon_effect(const std::string& e) {
  if (e == "destroy") return WeaponEffect::Destroy;
  if (e == "set_zero") return WeaponEffect::SetZero;
  if (e == "minus_20") return WeaponEffect::Minus20;
  if (e == "minus_20_while_positive") return WeaponEffect::Minus20WhilePositive;
  return WeaponEffect::Untouched;
}

// The pointer leads into the tuning table itself, so nothing is copied. Null means the table has
// no such bomb; the callers then keep the component's own default values.
const BombTuning* bomb_values(const std::string& bomb) {
  const auto& bombs = content().tuning.bombs;
  auto it = bombs.find(bomb);
  return it == bombs.end() ? nullptr : &it->second;
}

// The blast area child of a bomb or barrel: a trigger circle with its blast component.
template <class Blast>
Blast& blast_area(GameObject& owner, const std::string& blast, float radius,
                  const char* name = "Explosion", std::size_t wave = 0) {
  // The radius given here is only the area's starting size, while its rules come from the table
  // entry named by blast. The wave index counts from 0 and matters only for blasts with several
  // waves. Callers keep the child through the returned component's game_object().
  GameObject& o = owner.world().create_object(name, &owner);
  auto& circle = o.add<CircleCollider>();
  circle.is_trigger = true;
  circle.radius = radius;
  auto& b = o.add<Blast>();
  b.rules = blast_rules(blast, wave);
  return b;
}

// The radius does double duty: it sizes the projectile's collider, and the impact, super and
// delayed bombs also start their blast area with it, so that area begins no larger than the body.
struct Shape {
  const char* sprite;
  Vec2 size;
  float radius;  // of its circle collider
};

// A projectile of the player: its body, look, collider, sound, smoke trail and path markers.
GameObject& shot(GameObject& o, const Shape& s, const char* clip) {
  World& w = o.world();
  o.set_tag(tags::kProjectil);
  o.layer = layers::kProjectiles;
  auto& rb = o.add<Rigidbody>();
  rb.mass = shot_mass(o);
  // Continuous detection keeps a fast shot from passing through a thin piece between two physics
  // steps.
  rb.continuous = true;
  rb.angular_damping = 0.3f;
  auto& look = o.add<SpriteRenderer>();
  look.sprite = s.sprite;
  look.size = s.size;
  look.sorting_order = kShotOrder;
  auto& circle = o.add<CircleCollider>();
  circle.radius = s.radius;
  circle.bounciness = 0.2f;
  auto& audio = o.add<AudioSource>();
  audio.clip = clip;
  audio.priority = 40;
  o.add<trayectoria>().ola11 = "fx_trail_dot";
  o.add<Destrir>().tiempodedestrucion = kLongestFlight;
  // effects finds this child by its name, so the two strings must stay the same.
  GameObject& trail = w.create_object("Estela", &o);
  auto& smoke = trail.add<ParticleEmitter>();
  smoke.sprite = "particle_smoke";
  smoke.rate = 28;
  smoke.max_particles = 24;
  smoke.lifetime_min = 0.3f;
  smoke.lifetime_max = 0.55f;
  smoke.speed_min = 0.05f;
  smoke.speed_max = 0.3f;
  // The puffs scale with the projectile's height: the ordinary bomb, 0.34 high, leaves smoke that
  // grows from 0.187 to 0.374.
  smoke.size_start = 0.55f * s.size.y;
  smoke.size_end = 1.1f * s.size.y;
  smoke.spin = 40;
  smoke.color_start = {0.85f, 0.85f, 0.86f, 0.3f};
  smoke.color_end = {0.92f, 0.92f, 0.92f, 0};
  smoke.sorting_order = kShotOrder - 1;
  return o;
}

// Body can be any bomb component with these fields. Call it after shot, which creates the trail;
// without that child flight_smoke is left as it was.
template <class Body>
void effects(Body& b, const char* blast, const char* ground) {
  b.splite1 = "fx_debris_1";
  b.splite2 = "fx_debris_2";
  b.splite3 = "fx_debris_3";
  b.splite4 = "fx_debris_4";
  b.ond = blast;
  b.explosiontierrra = ground;
  if (GameObject* trail = b.game_object().find_child("Estela"))
    b.flight_smoke = trail->get<ParticleEmitter>();
}

// Serves the ordinary bomb, the fragments and, through split_bomb, the splitting bombs. The
// table's radius goes to the bomb component, while the blast child starts at the body's size, so
// the two radii are separate values.
void impact_bomb(GameObject& o, const Shape& s, const char* blast, const char* clip) {
  shot(o, s, clip);
  auto& bomb = o.add<bombaimpacto>();
  effects(bomb, blast, "fx_ground_small");
  if (const BombTuning* t = bomb_values("bombaimpacto")) {
    bomb.blast_radius = t->radius;
    bomb.remove_after = t->remove_after;
  }
  bomb.explosion =
      blast_area<bombaimpactointerior>(o, "bombaimpactointerior", s.radius).game_object();
}

// Has the same structure as impact_bomb but with its own pair of components and table entry. The
// demolition bomb builds on it too.
void super_bomb(GameObject& o, const Shape& s, const char* blast) {
  shot(o, s, "explosion_big");
  auto& bomb = o.add<Superbombexterior>();
  effects(bomb, blast, "fx_ground_big");
  if (const BombTuning* t = bomb_values("Superbombexterior")) {
    bomb.blast_radius = t->radius;
    bomb.remove_after = t->remove_after;
  }
  bomb.explosion = blast_area<Sperbombinterior>(o, "Sperbombinterior", s.radius).game_object();
}

// Reads no bomb_values entry, so whatever timing Body has comes from its own defaults. The
// component is returned for callers that want to set more on it.
template <class Body>
Body& delayed(GameObject& o, const Shape& s) {
  shot(o, s, "explosion_medium");
  auto& bomb = o.add<Body>();
  effects(bomb, "fx_blast_medium", "fx_ground_big");
  bomb.impacttierra = "bomb_knock_ground";
  bomb.impactladrillo = "bomb_knock_block";
  bomb.explosion = blast_area<Explosion>(o, "Explosion", s.radius).game_object();
  return bomb;
}

// The result is still a complete impact bomb; splitting is added by a child with a wide trigger.
// That child's component gets a reference back to the bomb. Split is returned so that a caller can
// set fields that only one of the split kinds has.
template <class Split>
Split& split_bomb(GameObject& o, const Shape& s) {
  impact_bomb(o, s, "fx_blast_small", "explosion_small");
  GameObject& area = o.world().create_object("Divisor", &o);
  auto& circle = area.add<CircleCollider>();
  circle.is_trigger = true;
  circle.radius = kSplitReach;
  auto& split = area.add<Split>();
  split.municionqueinstanciar = "bomb_fragment";
  split.posiciondelamunicionprincipal = o;
  return split;
}

void demolition_bomb(GameObject& o) {
  // The super bomb's blast frees and breaks; a second later its field throws the loose pieces
  // out of the castle.
  super_bomb(o, {"bomb_demolition", {0.46f, 0.46f}, 0.19f}, "fx_blast_big");
  auto& power = o.add<PowerRange>();
  // These timings come from a table entry of their own, apart from the Superbombexterior entry
  // that super_bomb has already read for the same object.
  if (const BombTuning* t = bomb_values("PowerRange")) {
    power.grow = t->grow;
    power.grow_after = t->grow_after;
    power.remove_after = t->remove_after;
  }
  power.expansion_effect = "fx_field";
  // The field is separate from the blast child that super_bomb made, and each has its own trigger.
  // PowerRange reaches it through the reference set at the end.
  GameObject& field = o.world().create_object("Campo", &o);
  auto& circle = field.add<CircleCollider>();
  circle.is_trigger = true;
  circle.radius = 0.45f;
  field.add<PointEffector>();
  auto& push = field.add<ExplosionBombaEfecto>();
  // Each tag in the table overwrites the setting of that tag; tags the table leaves out keep
  // whatever the component starts with.
  for (const auto& [tag, e] : content().tuning.effector)
    push.settings[tag] = {e.force, e.variation, e.damage};
  power.objetovaciodentrodebomba = field;
}

void nuclear_bomb(GameObject& o) {
  shot(o, {"bomb_nuclear", {0.72f, 0.42f}, 0.2f}, "explosion_huge");
  // The bomb is longer than it is high, so it has to turn along its path; the round bombs do
  // without this.
  o.add<FaceVelocity>();
  auto& bomb = o.add<bombanuvclearexterior>();
  effects(bomb, "fx_nuke_flash", "fx_ground_big");
  bomb.ondasola = "fx_nuke_mushroom";
  bomb.crujirr = "nuclear_rumble";
  if (const BombTuning* t = bomb_values("bombanuvclearexterior"))
    bomb.remove_after = t->remove_after;
  // The three radii are taken together or not at all: with fewer than three waves in the table the
  // component keeps its own.
  if (const auto it = content().tuning.blasts.find("bombanucleinterior");
      it != content().tuning.blasts.end() && it->second.waves.size() >= 3) {
    bomb.inner_radius = it->second.waves[0].radius;
    bomb.middle_radius = it->second.waves[1].radius;
    bomb.outer_radius = it->second.waves[2].radius;
  }
  const char* names[3] = {"Onda1", "Onda2", "Onda3"};
  // Pairs each wave's name with the field that must hold it, in order from inner to outer: Onda1
  // goes to explosion, Onda2 to explosiondaexpansiva and Onda3 to expondaexpansivaulti. Reordering
  // one array without the other would swap the waves.
  Ref<GameObject>* slots[3] = {&bomb.explosion, &bomb.explosiondaexpansiva,
                               &bomb.expondaexpansivaulti};
  for (int k = 0; k < 3; ++k) {
    auto& wave = blast_area<bombanucleinterior>(o, "bombanucleinterior", 0.2f, names[k],
                                                static_cast<std::size_t>(k));
    // The table index runs from 0 to 2, but the component numbers its waves from 1 to 3.
    wave.onda1 = k + 1;
    // The outer waves strike when they are switched on, a second after the blast.
    if (k > 0) wave.game_object().get<CircleCollider>()->enabled = false;
    *slots[k] = wave.game_object();
  }
}

// No bomb_values entry is read here, so the component's defaults stand. The small blasts are named
// by template, and that name must match the one registered for chain_blast.
void chain_bomb(GameObject& o) {
  shot(o, {"bomb_chain", {0.42f, 0.42f}, 0.18f}, "explosion_medium");
  auto& bomb = o.add<superbombcadena>();
  effects(bomb, "fx_blast_chain", "fx_ground_big");
  bomb.explosionmenor = "bomb_chain_blast";
  bomb.explosion = blast_area<Sperbombinterior>(o, "Sperbombinterior", 0.18f).game_object();
}

// A blast that stands alone: with no bomb to belong to, it carries the trigger and the blast
// component on the object itself instead of on a child, which is why blast_area is not used. The
// circle starts at the component's minimum radius.
void chain_blast(GameObject& o) {
  auto& circle = o.add<CircleCollider>();
  circle.is_trigger = true;
  circle.radius = superbombinteriocadena::kMinRadius;
  auto& audio = o.add<AudioSource>();
  audio.clip = "chain_pop";
  audio.priority = 60;
  auto& blast = o.add<superbombinteriocadena>();
  blast.rules = blast_rules("superbombinteriocadena");
  blast.ond = "fx_blast_chain_small";
}

void tnt(GameObject& o) {
  o.set_tag(tags::kTnT);
  auto& rb = o.add<Rigidbody>();
  rb.mass = 2.0f;
  auto& look = o.add<SpriteRenderer>();
  look.sprite = "tnt_barrel";
  look.sorting_order = kPieceOrder + 1;
  auto& box = o.add<BoxCollider>();
  box.size = {0.46f, 0.64f};
  // The box is lowered to fit the barrel: 0.64 high and centred at -0.08, it spans from -0.40 to
  // 0.24.
  box.offset = {0.0f, -0.08f};
  box.friction = 0.8f;
  auto& audio = o.add<AudioSource>();
  audio.clip = "tnt_blast";
  audio.priority = 50;
  auto& barrel = o.add<explota>();
  barrel.splite1 = "fx_debris_1";
  barrel.splite2 = "fx_debris_2";
  barrel.splite3 = "fx_debris_4";
  barrel.splite4 = "fx_debris_3";
  barrel.sittemaparticulas = "fx_tnt";
  if (const BombTuning* t = bomb_values("explota")) {
    barrel.blast_radius = t->radius;
    barrel.remove_after = t->remove_after;
    // Only a positive value replaces the component's own gy; zero in the table means keep the
    // default.
    if (t->gy > 0) barrel.gy = t->gy;
  }
  // Unarmed, the area stays within the barrel: barrels standing side by side never set each
  // other off before one of them goes.
  barrel.explosion = blast_area<Sperbombinterior>(o, "Sperbombinterior", 0.05f).game_object();
}

}  // namespace

// Builds the rules of one wave of a blast from the tuning table. An unknown blast, or one without
// waves, is logged and yields default rules, so the caller still gets a working object to attach
// them to.
BlastRules blast_rules(const std::string& blast, std::size_t wave) {
  BlastRules r;
  const auto& blasts = content().tuning.blasts;
  auto it = blasts.find(blast);
  if (it == blasts.end() || it->second.waves.empty()) {
    log_error("content: the blast table has no \"", blast, "\"");
    return r;
  }
  const BlastTuning& b = it->second;
  // An index past the end falls back to the last wave: with one wave in the table, index 2 gives
  // wave 0. The empty check above is essential, since size() - 1 would wrap round on an empty
  // list.
  const BlastWave& w = b.waves[std::min(wave, b.waves.size() - 1)];
  for (const auto& [tag, rule] : w.pieces) r.pieces.emplace(tag, rule);
  r.soldier_push = w.soldier_push;
  r.soldier_damage = w.soldier_damage;
  r.soldier_frees = w.soldier_frees;
  // Weapons, the TNT threshold and the life belong to the blast as a whole, so the three nuclear
  // waves share them and differ only in their effect on pieces and soldiers.
  for (const auto& [weapon, effect] : b.weapons) r.weapons.emplace(weapon, weapon_effect(effect));
  r.tnt_threshold = b.tnt_threshold;
  r.life = b.life;
  return r;
}

// The names of the ammunition kinds' templates must equal template_name in the ammunition table,
// or shot_mass will not find their mass.
void register_projectile_templates() {
  add_castle_template("bomb_ordinary", [](GameObject& o) {
    impact_bomb(o, {"bomb", {0.34f, 0.34f}, 0.15f}, "fx_blast_small", "explosion_small");
  });
  add_castle_template("bomb_big", [](GameObject& o) {
    super_bomb(o, {"bomb_big", {0.5f, 0.5f}, 0.21f}, "fx_blast_big");
  });
  add_castle_template("bomb_time", [](GameObject& o) {
    delayed<SegundoPowerrange>(o, {"bomb_time", {0.38f, 0.38f}, 0.165f});
  });
  // The triple bomb alone has a second fragment template, a delayed one, set through the reference
  // split_bomb returns.
  add_castle_template("bomb_triple", [](GameObject& o) {
    split_bomb<creardivisiondemuniciontres>(o, {"bomb_triple", {0.44f, 0.44f}, 0.18f})
        .municionqueinstanciartiemp = "bomb_fragment_time";
  });
  add_castle_template("bomb_quintuple", [](GameObject& o) {
    split_bomb<creardivisiocinco>(o, {"bomb_quintuple", {0.48f, 0.48f}, 0.2f});
  });
  add_castle_template("bomb_combo", chain_bomb);
  add_castle_template("bomb_demolition", demolition_bomb);
  add_castle_template("bomb_penetrating", [](GameObject& o) {
    auto& bomb = delayed<segunbombapenetrante>(o, {"bomb_penetrating", {0.56f, 0.28f}, 0.16f});
    // This get finds the body's own collider, because the blast area's circle sits on a child.
    o.get<CircleCollider>()->is_trigger = true;  // it flies through what it meets
    o.add<FaceVelocity>();
    (void)bomb;
  });
  add_castle_template("bomb_nuclear", nuclear_bomb);
  // Fragments are built with impact_bomb and not split_bomb, so they have no splitting area and
  // cannot divide again.
  add_castle_template("bomb_fragment", [](GameObject& o) {
    impact_bomb(o, {"bomb", {0.28f, 0.28f}, 0.12f}, "fx_blast_small", "explosion_small");
  });
  // The same look and behaviour as the time bomb at a smaller size: 0.3 across instead of 0.38.
  add_castle_template("bomb_fragment_time", [](GameObject& o) {
    delayed<SegundoPowerrange>(o, {"bomb_time", {0.3f, 0.3f}, 0.13f});
  });
  add_castle_template("bomb_chain_blast", chain_blast);
  add_castle_template("tnt", tnt);
}

}  // namespace kb

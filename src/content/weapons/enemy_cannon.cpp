/*
 * Assembles the enemy cannon from components and child objects, and registers it with its shells,
 * path dots and muzzle smoke as named templates. The launcher at the muzzle holds its ammunition
 * by template name, so building a cannon builds no shell. A shell starts as the player's bomb:
 * enemy_shell runs that base template on the object and then overwrites tag, looks and flight
 * values, so the base must be registered before the first shell is built. Reload times and
 * ballistics come from the shared tuning at build time, not at registration.
 */
#include "content/weapons/enemy_cannon.h"

#include <string>

#include "content/castles/castle_templates.h"
#include "content/catalogue.h"
#include "content/weapons/weapon_parts.h"
#include "damage/destrir.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/weapon_footing.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/creardivisiondemuniciontres.h"
#include "projectiles/trayectoria.h"
#include "weapons/angulodel_canonenemigo.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::enemy_cannon {

namespace {

// The carriage is 1 x 0.7 units; the barrel turns about its trunnion above the axle.
constexpr Vec2 kTrunnion{0.0f, 0.22f};
constexpr float kBarrelLength = 1.2f;
constexpr float kBreech = 0.22f;  // barrel behind the trunnion
constexpr Vec2 kBodySize{0.9f, 0.66f};
constexpr float kSignHeight = 1.45f;

SpriteRenderer& look(GameObject& o, const char* sprite, int order, bool flip = false) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.sorting_order = order;
  s.flip_x = flip;
  return s;
}

// A faint red dot every 0.16 s along an enemy shell's path, so its arc can be read.
void build_trail_dot(GameObject& o) {
  auto& e = o.add<ParticleEmitter>();
  e.sprite = "particle_soft";
  e.burst = 1;
  e.max_particles = 1;
  // Equal minimum and maximum take the spread out of lifetime and speed, so the dots of one path
  // fade alike.
  e.lifetime_min = e.lifetime_max = 2.6f;
  e.speed_min = e.speed_max = 0.0f;
  e.size_start = 0.14f;
  e.size_end = 0.1f;
  e.color_start = Color::hex(0xFF8A80, 0.55f);
  e.color_end = Color::hex(0xFF8A80, 0.0f);
  e.sorting_order = 5;
  e.destroy_when_done = true;
}

// An enemy shell: the player's bomb of the same family, retagged, red-trimmed, with the enemy's
// ballistics (every kind flies alike, so one aim serves them all) and red path markers.
void enemy_shell(GameObject& o, const char* base, const char* sprite, Vec2 size) {
  // Runs the whole base template on this object, so the overrides below must come after it. If the
  // name is unknown nothing is built here, and the later steps still check for each component
  // before touching it.
  if (const Template* t = TemplateRegistry::instance().find(base)) t->build(o);
  o.set_tag(tags::kProyectilenemigo);
  if (auto* s = o.get<SpriteRenderer>()) {
    s->sprite = sprite;
    s->size = size;
  }
  const EnemyShotBallistics& b = content().tuning.enemy_shots;
  if (auto* rb = o.get<Rigidbody>()) {
    rb->mass = b.mass;
    rb->linear_damping = b.linear_damping;
    rb->gravity_scale = b.gravity_scale;
  }
  if (auto* path = o.get<trayectoria>()) path->ola11 = kTrailDot;
  if (GameObject* trail = o.find_child("Estela"))
    if (auto* smoke = trail->get<ParticleEmitter>()) {
      smoke->color_start = {0.9f, 0.82f, 0.8f, 0.3f};
      smoke->color_end = {0.95f, 0.9f, 0.9f, 0};
    }
}

}  // namespace

void build(GameObject& o, float reload) {
  World& w = o.world();
  o.set_name("CanonEnemigo");
  o.set_tag(tags::kCanon2);
  auto& body = o.add<Rigidbody>();
  body.body_type = BodyType::Kinematic;
  body.mass = 4.0f;
  // Collider and footing take the same size, so change kBodySize rather than either call.
  o.add<BoxCollider>().size = kBodySize;
  WeaponFooting::attach(o, kBodySize);
  GameObject& carriage = weapon_parts::carriage(o, true);

  GameObject& barrel = w.create_object("Canon", &o);
  barrel.transform().set_local_position(kTrunnion);
  // The barrel points along its -x, so a negative angle lifts the muzzle: at -10 degrees the
  // direction (-1, 0) becomes about (-0.98, 0.17).
  barrel.transform().set_local_rotation(kRestAngle);
  barrel.add<AngulodelCanonenemigo>();

  // The launcher at the muzzle carries the barrel's art, so a broken cannon shows no barrel.
  GameObject& muzzle = w.create_object("Boca", &barrel);
  muzzle.transform().set_local_position({-kMuzzle, 0.0f});
  GameObject& tube = w.create_object("Tubo", &muzzle);
  // Puts the art's centre 0.98 - (0.6 - 0.22) = 0.6 behind the muzzle, which is 0.38 in front of
  // the trunnion. The barrel then runs from the muzzle to 0.22 behind the trunnion. This holds
  // only while kMuzzle equals kBarrelLength - kBreech.
  tube.transform().set_local_position({kMuzzle - (kBarrelLength * 0.5f - kBreech), 0.0f});
  look(tube, "cannon_barrel_red", kWeaponOrder, true);
  auto& aim = muzzle.add<nuevoinstanciador>();
  aim.projectile1 = kShot;
  aim.projectile2 = kShotBig;
  aim.projectile3 = kShotCluster;
  aim.projectile4 = kShotTime;
  aim.particulashumo = kMuzzleSmoke;
  aim.valorTimer6 = reload;
  aim.angulocanon = &barrel;
  auto& boom = muzzle.add<AudioSource>();
  boom.clip = "cannon_shot_enemy";
  boom.priority = 40;

  GameObject& sign = weapon_parts::broken_sign(o, "weapon_warning", kSignHeight);

  auto& damage = o.add<Destruirelcanonenemigo>();
  damage.instanciadorenemigoquitarponerlo = &muzzle;
  damage.tober = &carriage;
  damage.canonbueno = "cannon_base";
  damage.canonroto = "cannon_base_broken_enemy";
  damage.objetosenaldedestruircanon = &sign;
}

void register_templates() {
  // One cannon, reloading as its set of castles asks.
  auto reloading = [](float EnemyShotBallistics::*reload) {
    // The lambda keeps a pointer to the member, not its value, and reads the tuning each time a
    // cannon is built, so later changes to the tuning reach cannons built after them.
    return [reload](GameObject& o) { build(o, content().tuning.enemy_shots.*reload); };
  };
  add_castle_template(kTemplate, reloading(&EnemyShotBallistics::reload_easy));
  add_castle_template(kTemplateMedium, reloading(&EnemyShotBallistics::reload_medium));
  add_castle_template(kTemplateHard, reloading(&EnemyShotBallistics::reload_hard));
  TemplateRegistry::instance().add(
      kMuzzleSmoke, [](GameObject& o) { weapon_parts::muzzle_smoke(o, "HumoCanonEnemigo", true); });
  add_castle_template(kTrailDot, [](GameObject& o) {
    build_trail_dot(o);
    o.add<Destrir>().tiempodedestrucion = 2.8f;
  });
  add_castle_template(kShot, [](GameObject& o) {
    enemy_shell(o, "bomb_ordinary", "enemy_shot", {0.36f, 0.36f});
  });
  add_castle_template(kShotBig, [](GameObject& o) {
    enemy_shell(o, "bomb_big", "enemy_shot_big", {0.52f, 0.52f});
  });
  add_castle_template(kShotTime, [](GameObject& o) {
    enemy_shell(o, "bomb_time", "enemy_shot_time", {0.46f, 0.34f});
  });
  add_castle_template(kFragment, [](GameObject& o) {
    enemy_shell(o, "bomb_fragment", "enemy_shot", {0.28f, 0.28f});
  });
  add_castle_template(kShotCluster, [](GameObject& o) {
    enemy_shell(o, "bomb_triple", "enemy_shot_cluster", {0.48f, 0.48f});
    if (GameObject* split = o.find_child("Divisor"))
      if (auto* s = split->get<creardivisiondemuniciontres>()) {
        // Both fields must name the enemy fragment, or the split would keep whatever the player's
        // cluster bomb set there.
        s->municionqueinstanciar = kFragment;
        s->municionqueinstanciartiemp = kFragment;
      }
  });
}

}  // namespace kb::enemy_cannon

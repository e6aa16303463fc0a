#include "content/weapons/weapon_parts.h"

#include "content/castles/castle_templates.h"
#include "damage/cambiarspritedest.h"
#include "damage/weapon_status_cues.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace kb::weapon_parts {

namespace {
constexpr Vec2 kStruckArea{1.26f, 1.02f};  // a little larger than the body's box
constexpr float kSignSize = 0.62f;
}  // namespace

GameObject& carriage(GameObject& body, bool enemy) {
  // Its own object, untagged: what a blast or a stone does to the weapon goes through the
  // body's box alone, once.
  GameObject& o = body.world().create_object("Carro", &body);
  auto& look = o.add<SpriteRenderer>();
  look.sprite = "cannon_base";
  look.sorting_order = kWeaponOrder + 1;
  look.flip_x = enemy;
  auto& area = o.add<BoxCollider>();
  area.is_trigger = true;
  area.size = kStruckArea;
  auto& struck = o.add<cambiarspritedest>();
  struck.damagedSprite = "cannon_base_damaged_1";
  struck.damagedSprite1 = "cannon_base_damaged_2";
  return o;
}

GameObject& broken_sign(GameObject& body, const char* sprite, float height) {
  GameObject& sign = body.world().create_object("SenalRoto", &body);
  sign.transform().set_local_position({0.0f, height});
  auto& look = sign.add<SpriteRenderer>();
  look.sprite = sprite;
  look.sorting_order = kWeaponOrder + 5;
  look.size = {kSignSize, kSignSize};
  if (!body.get<AudioSource>()) body.add<AudioSource>().priority = 60;
  body.add<WeaponStatusCues>().sign = &sign;
  return sign;
}

void muzzle_smoke(GameObject& o, const char* name, bool enemy) {
  o.set_name(name);
  auto& e = o.add<ParticleEmitter>();
  e.sprite = "particle_smoke";
  e.burst = 14;
  e.max_particles = 14;
  e.lifetime_min = 0.5f;
  e.lifetime_max = 1.1f;
  e.speed_min = 0.6f;
  e.speed_max = 2.4f;
  e.direction = enemy ? 180.0f : 0.0f;  // out of the muzzle, along the barrel
  e.spread = 50.0f;
  e.drag = 2.2f;
  e.gravity = -0.05f;  // drifts up a little
  e.size_start = 0.35f;
  e.size_end = 1.1f;
  e.color_start = Color::hex(enemy ? 0xE8E2E0 : 0xE8E8E8, 0.85f);
  e.color_end = Color::hex(enemy ? 0x9A8C8A : 0x9AA0A6, 0.0f);
  e.sorting_order = kWeaponOrder + 3;
  e.destroy_when_done = true;
}

}  // namespace kb::weapon_parts

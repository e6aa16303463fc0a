/*
 * Supplies the steps a bomb strings together when it goes off: spawning effects at its position,
 * freezing, hiding and sounding. on_start caches the components these steps use, so a derived bomb
 * that overrides it must still call this one.
 */
#include "projectiles/bomb_body.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

void BombBody::on_start() {
  audiomio = game_object().get<AudioSource>();
  rb = game_object().get<Rigidbody>();
  sprite = game_object().get<SpriteRenderer>();
  target = 0;
}

const std::string& debris_choice(Random& r, const std::string& s1, const std::string& s2,
                                 const std::string& s3, const std::string& s4) {
  // Both numbers are drawn before either is tested, so a call takes two draws whichever effect
  // wins. The result refers to one of the arguments, which must outlive its use.
  const int a = r.range_int(0, 99);
  const int b = r.range_int(0, 99);
  if (a < 66) return b <= 60 ? s1 : s2;
  return b <= 50 ? s3 : s4;
}

void BombBody::elegiboom() {
  spawn_effect(debris_choice(world().random(), splite1, splite2, splite3, splite4));
}

void BombBody::spawn_effect(const std::string& name) {
  if (!name.empty()) world().spawn(name, transform().position(), target);
}

void BombBody::stop() {
  if (auto* body = rb.get()) {
    body->set_velocity({});
    body->set_angular_velocity(0);
    body->set_kinematic(true);
  }
}

void BombBody::hide() {
  // Only the sprite and the smoke trail go; the object stays, so its blast child and sound can
  // carry on.
  if (auto* s = sprite.get()) s->enabled = false;
  if (auto* smoke = flight_smoke.get()) smoke->stop();
}

void BombBody::play_explosion() {
  if (auto* a = audiomio.get()) a->play();
}

CircleCollider* BombBody::blast_circle() const {
  GameObject* e = explosion.get();
  return e ? e->get<CircleCollider>() : nullptr;
}

}  // namespace kb

/*
 * Resolves what a stone does to the things it hits and retires it once it has come to rest. The
 * first contact arms the impact area and schedules that child's removal; contacts are then sorted
 * by tag, with a speed test for ground and castle pieces and none for barrels, weapons or
 * soldiers. From then on on_frame watches the stone's speed and, at rest, hides it and schedules
 * its removal.
 */
#include "projectiles/choquedepiedras.h"

#include "damage/destrccioncanon.h"
#include "damage/destruirnuestrosodado.h"
#include "damage/destruirsoldado.h"
#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/explota.h"
#include "projectiles/impactointeriorpiedra.h"
#include "projectiles/weapon_hits.h"

namespace kb {

void choquedepiedras::on_start() {
  if (auto* o = objetoimpactinterior.get()) scriiimpactinteri = o->get<impactointeriorpiedra>();
  target = 0;
  aimpactado = false;
  miaudion = game_object().get<AudioSource>();
  rb = game_object().get<Rigidbody>();
  sprite = game_object().get<SpriteRenderer>();
  // Both thresholds are derived from gy here, replacing the header's starting values: 6 gives 36
  // and 18.
  ju = gy * gy;
  jux2 = ju * 0.5f;
}

void choquedepiedras::knock(const std::string& clip) {
  if (auto* a = miaudion.get(); a && !clip.empty()) a->play_one_shot(clip, kVolume);
}

const std::string& choquedepiedras::knock_or(const std::string& other) {
  return world().random().range_int(0, 49) < 26 ? other : impactladrillo;
}

void choquedepiedras::on_collision_begin(const Collision& c) {
  GameObject* other = c.game_object.get();
  if (!other) return;
  // Comes before the tag and speed tests, so even a slow touch on an untagged body frees it.
  if (auto* body = c.rigidbody.get()) body->set_kinematic(false);
  // Arming happens once, but the damage below repeats with each new contact.
  if (!aimpactado) {
    aimpactado = true;
    if (auto* area = scriiimpactinteri.get()) {
      // Only a stone that has struck something wakes its area.
      if (auto* circle = area->area()) circle->enabled = true;
      area->arm(impact_radius);
    }
    if (auto* o = objetoimpactinterior.get()) world().destroy(*o, impact_removed_after);
  }
  // Kept squared to match the thresholds: at speed 5 the value 25 passes the 18 for blocks but not
  // the 36 for the ground.
  const float speed2 = c.own_velocity.length_squared();
  if (other->compare_tag(tags::kSuelo)) {
    if (speed2 >= ju) {
      if (!explosiontierrra.empty())
        world().spawn(explosiontierrra, transform().position(), target);
      knock(impacttierra);
    }
  } else if (other->compare_tag(tags::kTablacorte)) {
    if (auto* plank = other->get<QuitarvidaObjetos>(); plank && speed2 >= jux2) {
      plank->restamucho();
      knock(knock_or(crujir));
    }
  } else if (other->compare_tag(tags::kColumnas)) {
    if (auto* column = other->get<Quitarvidacolumnas>(); column && speed2 >= jux2) {
      column->restarmucho();
      knock(knock_or(crujir));
    }
  } else if (other->compare_tag(tags::kColumnasmetal)) {
    if (auto* beam = other->get<quitarvidabigahierro>(); beam && speed2 >= jux2) {
      beam->restarmuchohierro();
      // Draws 0 to 25 pick the second metal knock, 26 of 50.
      knock(world().random().range_int(0, 49) < 26 ? audiometal2 : audiometal);
    }
  } else if (other->compare_tag(tags::kTnT)) {
    if (auto* barrel = other->get<explota>()) {
      knock(impactladrillo);
      barrel->Killbomba();
    }
  } else if (other->compare_tag(tags::kCanon1)) {
    if (auto* cannon = other->get<DestrccionCanon>()) {
      knock(impactladrillo);
      cannon->currenthitpoints -= 20;
    }
  } else if (other->compare_tag(tags::kCanon2)) {
    knock(impactladrillo);
    damage_weapon(*other, 20);
  } else if (other->compare_tag(tags::kSoldadonuestro)) {
    if (auto* s = other->get<destruirnuestrosodado>()) {
      knock(impactladrillo);
      s->currenthitpointsvida -= 10;
    }
  } else if (other->compare_tag(tags::kSoldadoenemigo)) {
    if (auto* s = other->get<destruirsoldado>()) {
      knock(impactladrillo);
      s->currenthitpoint3e -= 10;
    }
  }
}

void choquedepiedras::on_frame() {
  // A stone still waiting to be launched is motionless too; without this test it would be hidden
  // and removed.
  if (!aimpactado) return;
  const auto* body = rb.get();
  // The limit is a squared speed: 0.4 means at rest up to about 0.63 units per second.
  if (!body || body->velocity().length_squared() > rest_speed_sqr) return;
  // Every frame while it lies still: a fresh wave each time; the first removal wins.
  if (!ond.empty()) world().spawn(ond, transform().position(), target);
  if (auto* s = sprite.get()) s->enabled = false;
  world().destroy(game_object(), removed_after_rest);
}

}  // namespace kb

/*
 * Turns a dormant trigger circle into a blast that acts by tag. go_off enlarges and enables the
 * circle and sets segurotiempoduraexplosion; until then the trigger callback ignores what enters.
 * From that moment on_frame runs the timer down, and push reads it to decide whether pieces are
 * still thrown. Damage goes through the component found on the object, so one that has the tag but
 * lacks the component is pushed at most.
 */
#include "projectiles/explosionmisil1.h"

#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirellaserenemigo.h"
#include "damage/destruirnuestrosodado.h"
#include "damage/destruirsoldado.h"
#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "damage/recibirdanosyreparar.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "projectiles/explota.h"

namespace kb {

using X = explosionmisil1;

void X::on_start() {
  // Nothing is hurt before the explosion; switching the area on then reports all it covers.
  if (!segurotiempoduraexplosion)
    if (auto* c = game_object().get<CircleCollider>()) c->enabled = false;
}

void X::go_off(float radius) {
  if (auto* c = game_object().get<CircleCollider>()) {
    c->radius = radius;
    c->enabled = true;
  }
  segurotiempoduraexplosion = true;
}

void X::on_frame() {
  // The countdown waits for the explosion, so flight time does not use up the push window.
  if (segurotiempoduraexplosion && timer > 0) timer -= world().time().delta_time();
}

// The force grows with distance: with factor 1000, a piece 2 to the right and 1 above the centre
// gets (2000, 1000). always skips the timer, but a kinematic body is still not pushed.
void X::push(GameObject& o, float factor, bool always) {
  // Debris frozen where it lay is thrown like loose debris.
  if (auto* block = o.get<CastleBlock>(); block && (always || timer > 0)) block->wake_from_rest();
  auto* rb = o.get<Rigidbody>();
  if (!rb || rb->is_kinematic() || (!always && timer <= 0)) return;
  rb->add_force((o.transform().position() - transform().position()) * factor);
}

void X::on_trigger_enter(Collider& other) {
  if (!segurotiempoduraexplosion || other.destroyed()) return;
  GameObject& o = other.game_object();
  const std::string& tag = o.tag();
  // Has to run before push, which turns away kinematic bodies.
  auto free = [&o] {
    if (auto* rb = o.get<Rigidbody>()) rb->set_kinematic(false);
  };
  if (tag == tags::kTablacorte) {
    // Damage does not depend on the timer: a plank that enters after 1.5 s is still hurt, just not
    // thrown.
    if (auto* b = o.get<QuitarvidaObjetos>()) b->restamucho();
    push(o, kPiecePush, false);
  } else if (tag == tags::kColumnas) {
    if (auto* b = o.get<Quitarvidacolumnas>()) b->restarmucho();
    push(o, kPiecePush, false);
  } else if (tag == tags::kColumnasmetal) {
    if (auto* b = o.get<quitarvidabigahierro>()) b->restarmuchohierromisil();
    push(o, kMetalPush, false);
  } else if (tag == tags::kCanon2) {
    // Both components are tried, since the tag does not tell which kind of weapon this is.
    if (auto* w = o.get<Destruirelcanonenemigo>()) w->currenthitpointsgto = 0;
    if (auto* w = o.get<destruirellaserenemigo>()) w->currenthitpointsgto = 0;
  } else if (tag == tags::kCanon1) {
    if (auto* w = o.get<recibirdanosyreparar>()) w->danos = 0;
  } else if (tag == tags::kSoldadoenemigo) {
    free();
    if (auto* s = o.get<destruirsoldado>()) s->currenthitpoint3e = 0;
    push(o, kLivingPush, true);
  } else if (tag == tags::kSoldadonuestro) {
    free();
    if (auto* s = o.get<destruirnuestrosodado>()) s->currenthitpointsvida = 0;
    push(o, kLivingPush, true);
  } else if (tag == tags::kTnT) {
    free();
    if (auto* b = o.get<explota>()) b->Killbomba();
    push(o, kLivingPush, true);
  } else {
    // Leaves lasttouched as it was for tags the blast does not act on.
    return;
  }
  lasttouched = &o;
}

}  // namespace kb

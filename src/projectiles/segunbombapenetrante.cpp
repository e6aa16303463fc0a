/*
 * Splits the bomb's flight into a passing phase, in which trigger entries take hit points, and a
 * solid phase marked by segutiempo. on_trigger_enter sets activar, and on_frame then runs
 * timedestrucv down and changes the phase once. A ground entry skips the countdown and goes
 * straight to turn_solid and schedule_explosion.
 */
#include "projectiles/segunbombapenetrante.h"

#include "damage/destruirsoldado.h"
#include "damage/quitarvida_objetos.h"
#include "damage/quitarvidabigahierro.h"
#include "damage/quitarvidacolumnas.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "projectiles/weapon_hits.h"

namespace kb {

void segunbombapenetrante::on_trigger_enter(Collider& other) {
  if (other.destroyed() || other.game_object().destroyed()) return;
  GameObject& o = other.game_object();
  if (o.compare_tag(tags::kSuelo)) {
    turn_solid();
    play_knock(impacttierra, seguroaudio2);
    atocado = true;
    schedule_explosion(fuse);
    return;
  }
  // Once segutiempo is set, an entry can still set activar but takes no hit points.
  const bool passing = !segutiempo;
  if (o.compare_tag(tags::kTablacorte)) {
    activar = true;
    if (auto* p = o.get<QuitarvidaObjetos>(); p && passing)
      p->currenthitpointstablacorte -= kPlankDamage;
  } else if (o.compare_tag(tags::kColumnasmetal)) {
    activar = true;
    if (auto* p = o.get<quitarvidabigahierro>(); p && passing)
      p->currenthitpointsmetales -= kBeamDamage;
  } else if (o.compare_tag(tags::kColumnas)) {
    activar = true;
    if (auto* p = o.get<Quitarvidacolumnas>(); p && passing) p->currenthitpoints -= kColumnDamage;
  } else if (o.compare_tag(tags::kCanon1) || o.compare_tag(tags::kCanon2)) {
    activar = true;
    if (passing) damage_weapon(o, kWeaponDamage);
  } else if (o.compare_tag(tags::kSoldadoenemigo)) {
    activar = true;
    if (auto* s = o.get<destruirsoldado>(); s && passing) s->currenthitpoint3e -= kSoldierDamage;
  }
}

void segunbombapenetrante::on_frame() {
  // With 0.1 s to go and frames of 0.04 s, the countdown reads 0.06, 0.02 and -0.02, so the bomb
  // turns solid in the third frame.
  if (activar && timedestrucv >= 0) timedestrucv -= world().time().delta_time();
  // timedestrucv stays at or below zero from here on, so segutiempo is what keeps this block from
  // running every frame.
  if (timedestrucv <= 0 && !segutiempo) {
    turn_solid();
    schedule_explosion(fuse);
    segutiempo = true;
  }
}

void segunbombapenetrante::turn_solid() {
  if (auto* c = game_object().get<CircleCollider>()) c->is_trigger = false;
}

void segunbombapenetrante::on_collision_begin(const Collision& c) {
  if (segutiempo && is_block(c)) play_knock(impactladrillo, seguroaudio22);
}

}  // namespace kb

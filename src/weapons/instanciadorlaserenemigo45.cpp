/*
 * Runs an enemy laser as a cycle of reload and burst, driven by timers that on_frame counts down.
 * segurouni is true while reloading, segurotiempoduralaser and abrirfuegoenemigo while firing, and
 * they change together at each end of a burst. A firing frame draws the line, casts the beam and
 * damages what it meets through crearpuntocolisionlaser; an idle frame goes through off. Drawing,
 * casting and sound are left to laser_beam.
 */
#include "weapons/instanciadorlaserenemigo45.h"

#include "damage/destrccioncanon.h"
#include "damage/destrccioncanon2.h"
#include "damage/destruirnuestrosodado.h"
#include "damage/recibirdanosyreparar.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/explota.h"
#include "projectiles/weapon_hits.h"
#include "weapons/angulodel_canonenemigo.h"
#include "weapons/soldier_pick.h"

namespace kb {

using E = instanciadorlaserenemigo45;

void E::on_start() {
  if (!esteaudio) esteaudio = game_object().get<AudioSource>();
  if (auto* o = angulocanonlaser.get()) scripangulolaser = o->get<AngulodelCanonenemigo>();
  segurotiempoduralaser = false;
  segurouni = true;
  timerduraapuntar = valorduraapuntar;
  timerdurarayoene = valordetimerdurarayoene;
  timercanon1 = valordeTimercanon1;
  const Vec2 muzzle = transform().position();
  if (auto* s = chispasdeimpactoenemigo.get()) s->transform().set_position(muzzle);
  // The origin is taken once here and kept for later casts; only the direction is renewed for each
  // of them.
  ray.origin = muzzle;
  if (auto* line = laserLineFront.get()) {
    line->set_position(0, muzzle);
    line->enabled = false;
  }
  laser_beam::sparks_off(chispasdeimpactoenemigo.get());
  valorgytr = static_cast<float>(world().random().range_int_excl(1, 4));
  invoke<&E::actualizar3>(kFirstAim);
  desgasteepisodios = world().find_with_tag(tags::kObjetodesgaste);
  if (auto* o = desgasteepisodios.get())
    scridesgasteepisodios = o->get<creadordebatallasniveldedesgaste>();
  segurdificultad = static_cast<bool>(scridesgasteepisodios);
  // A battle object found by its tag overrides the reload and beam times, so this has to follow
  // the assignments from the defaults above.
  if (auto* b = scridesgasteepisodios.get()) {
    valordetimerdurarayoene = b->porcentiemduralaser;
    timercanon1 = valordeTimercanon1 = b->porcentiemrecargalaser;
  }
}

void E::actualizar3() {
  GameObject* soldier = pick_player_soldier(world(), longitus, objetivosoldado);
  // With nobody to aim at, the barrel keeps its angle and posicionsoldadoam its last value.
  if (!soldier) return;
  posicionsoldadoam = soldier;
  if (auto* barrel = scripangulolaser.get()) barrel->gtulaser(soldier->transform().position());
}

void E::on_frame() {
  const float dt = world().time().delta_time();
  if (timerduraapuntar >= 0) timerduraapuntar -= dt;
  // If this timer runs out during a burst it waits just below zero, and the aim is taken once the
  // reload begins, so this timer does not turn the barrel under a live beam.
  if (timerduraapuntar <= 0 && segurouni) {
    actualizar3();
    timerduraapuntar = valorduraapuntar;
  }
  if (valorgytr >= 0) valorgytr -= dt;
  // The reload does not count during the start delay. With the default times and a delay of 2 s,
  // the first beam comes at about 19 s and ends at about 23 s, and the next starts at about 40 s.
  if (valorgytr > 0) return;
  if (timercanon1 <= 0) {
    segurotiempoduralaser = true;
    segurouni = false;
    abrirfuegoenemigo = true;
  }
  if (timercanon1 >= 0 && segurouni) timercanon1 -= dt;
  if (segurotiempoduralaser) timerdurarayoene -= dt;
  // Both timers are refilled here. Were timercanon1 left at or below zero, the next frame would
  // open fire again without a reload.
  if (timerdurarayoene <= 0) {
    segurotiempoduralaser = false;
    segurouni = true;
    abrirfuegoenemigo = false;
    timerdurarayoene = valordetimerdurarayoene;
    timercanon1 = valordeTimercanon1;
    off(dt);
    return;
  }
  if (!abrirfuegoenemigo) {
    off(dt);
    return;
  }
  laser_beam::bulbs(bomeneencendida.get(), bomeneapagada.get(), true);
  // Sets only the near end of the line, at the muzzle's present position; the cast that follows
  // sets the far end.
  laser_beam::show_line(laserLineFront.get(), transform().position(), true);
  crearpuntocolisionlaser();
  laser_beam::sound_firing(esteaudio.get(), crujirr, volumen);
}

// Called on every idle frame after the start delay, not just once, because sound_off lowers the
// volume a little per call.
void E::off(float dt) {
  laser_beam::bulbs(bomeneencendida.get(), bomeneapagada.get(), false);
  laser_beam::sparks_off(chispasdeimpactoenemigo.get());
  laser_beam::show_line(laserLineFront.get(), {}, false);
  laser_beam::sound_off(esteaudio.get(), dt);
}

void E::crearpuntocolisionlaser() {
  ray.direction = transform().transform_direction({-1, 0});
  hit = laser_beam::cast(
      world(), ray, transform().position(),
      {laserLineFront.get(), chispasdeimpactoenemigo.get(), gtposicionlasesintocar.get()});
  GameObject* o = hit.object.get();
  // A miss leaves blanco2 on the last thing hit.
  if (!o) return;
  blanco2 = o;
  const float dt = world().time().delta_time();
  const std::string& tag = o->tag();
  bool burned = laser_beam::burn_piece(*o, kPlank, kColumn, kMetal, dt);
  if (tag == tags::kSoldadonuestro) {
    laser_beam::free_soldier(*o);
    // Damage is a rate times the frame time: a soldier held under a full 4 s beam loses about 84
    // points.
    if (auto* s = o->get<destruirnuestrosodado>()) s->currenthitpointsvida -= kSoldier * dt;
    burned = true;
  } else if (tag == tags::kCanon1) {
    // Several kinds of weapon share this tag, so each possible damage component is looked up and
    // those present lose points.
    if (auto* w = o->get<DestrccionCanon>()) w->currenthitpoints -= kPlayerCannon * dt;
    if (auto* w = o->get<recibirdanosyreparar>()) w->danos -= kPlayerLauncher * dt;
    if (auto* w = o->get<Destrccioncanon2>()) w->currenthitpoints -= kPlayerLaser * dt;
    burned = true;
  } else if (tag == tags::kCanon2) {
    damage_weapon(*o, kEnemyWeapon * dt);
    burned = true;
  } else if (tag == tags::kTnT) {
    if (auto* barrel = o->get<explota>()) barrel->Killbomba();
    burned = true;
  } else if (tag == tags::kSuelo) {
    burned = true;
  }
  // The cast has already moved the sparks to the point of impact. Something with none of these
  // tags stops the beam but does not switch them on.
  if (burned) laser_beam::sparks_on(chispasdeimpactoenemigo.get());
}

}  // namespace kb

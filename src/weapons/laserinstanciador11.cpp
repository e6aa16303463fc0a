/*
 * While the fire flag is set, each frame draws the beam, casts it, damages what it met and sounds
 * the crackle; otherwise the same frame step switches these off again. The cast result is kept in
 * public fields, so its distance and point can be read after the frame. The tag of the object met
 * then picks the damage, which is a rate multiplied by the frame time.
 */
#include "weapons/laserinstanciador11.h"

#include "damage/destruirsoldado.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/explota.h"
#include "projectiles/weapon_hits.h"

namespace kb {

using B = laserinstanciador11;

void B::on_start() {
  if (!esteaudio) esteaudio = game_object().get<AudioSource>();
  const Vec2 muzzle = transform().position();
  if (auto* s = chispasdeimpacto.get()) s->transform().set_position(muzzle);
  ray.origin = muzzle;  // taken once: the muzzle stays close to the barrel's pivot
  if (auto* line = laserLineFront.get()) {
    line->set_position(0, muzzle);
    line->enabled = false;
  }
  laser_beam::sparks_off(chispasdeimpacto.get());
}

void B::on_frame() {
  if (abrirfuego) {
    laser_beam::bulbs(bomencendedia.get(), bomenapagada.get(), true);
    laser_beam::show_line(laserLineFront.get(), transform().position(), true);
    crearpuntocolisionlaser();
    laser_beam::sound_firing(esteaudio.get(), crujirr, volumen);
  } else {
    laser_beam::bulbs(bomencendedia.get(), bomenapagada.get(), false);
    laser_beam::sparks_off(chispasdeimpacto.get());
    laser_beam::show_line(laserLineFront.get(), {}, false);
    laser_beam::sound_off(esteaudio.get(), world().time().delta_time());
  }
}

void B::crearpuntocolisionlaser() {
  // The direction is read again for each cast because the barrel turns, while the origin stays as
  // on_start left it.
  ray.direction = transform().right();
  hit = laser_beam::cast(world(), ray, transform().position(),
                         {laserLineFront.get(), chispasdeimpacto.get(), gt.get()});
  seguro1 = hit.hit;
  hyu1 = hit.distance;
  mida1 = hit.point;
  GameObject* o = hit.object.get();
  // With nothing met, the three fields above are already refreshed, but blanco and the sparks keep
  // their earlier state.
  if (!o) return;
  const float dt = world().time().delta_time();
  const std::string& tag = o->tag();
  // At 0.02 s a frame, a rate of 50 takes 1 point per frame.
  bool burned = laser_beam::burn_piece(*o, kPlank, kColumn, kMetal, dt);
  if (tag == tags::kSoldadoenemigo) {
    laser_beam::free_soldier(*o);
    if (auto* s = o->get<destruirsoldado>()) s->currenthitpoint3e -= kSoldier * dt;
    burned = true;
  } else if (tag == tags::kCanon2) {
    damage_weapon(*o, kWeapon * dt);
    burned = true;
  } else if (tag == tags::kTnT) {
    if (auto* barrel = o->get<explota>()) barrel->Killbomba();
    burned = true;
  } else if (tag == tags::kSuelo) {
    // Ground returns early, so blanco still names the last thing burned.
    laser_beam::sparks_on(chispasdeimpacto.get());
    return;
  }
  if (!burned) return;  // anything else stops the beam and leaves the sparks as they were
  laser_beam::sparks_on(chispasdeimpacto.get());
  blanco = o;
}

}  // namespace kb

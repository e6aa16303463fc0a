/*
 * Holds the start-up and the ending that derived missiles call. take_parts looks up the components
 * that explode uses later, so it belongs in their on_start; a part that is not found is skipped in
 * the explosion.
 */
#include "projectiles/guided_missile.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/explosionmisil1.h"
#include "projectiles/ponerhumodemisil.h"

namespace kb {

void GuidedMissile::take_parts() {
  if (auto* o = objetointeriormisil1.get()) misilexplosion = o->get<explosionmisil1>();
  // A source assigned beforehand is kept.
  if (!esteaudio) esteaudio = game_object().get<AudioSource>();
  if (auto* o = objetoiunterioprhumomisil.get()) crearhumomisil = o->get<ponerhumodemisil>();
}

void GuidedMissile::explode(float volume, bool ground, float radius, double remove_after) {
  // Several contacts can arrive before the missile is removed; the first one clears the flag below
  // and the rest stop here.
  if (!segurodebomba) return;
  if (auto* a = esteaudio.get()) {
    // Cuts off whatever is still playing, so the boom is heard alone.
    a->stop();
    a->play_one_shot(explosionmisilboom, volume);
  }
  segurodemovimiento = false;
  segurodebomba = false;
  if (auto* smoke = crearhumomisil.get()) smoke->emitirpart();
  const Vec2 at = transform().position();
  if (!ondmisil1.empty()) world().spawn(ondmisil1, at, target);
  if (ground && !explosiontierrramisil1.empty()) world().spawn(explosiontierrramisil1, at, target);
  if (auto* blast = misilexplosion.get()) blast->go_off(radius);
  if (auto* s = game_object().get<SpriteRenderer>()) s->enabled = false;
  // The delay keeps the blast area working after the picture is gone.
  world().destroy(game_object(), remove_after);
  if (auto* o = spritepropulsor.get()) world().destroy(*o);
  if (auto* o = fuegopropulsor.get()) world().destroy(*o);
}

}  // namespace kb

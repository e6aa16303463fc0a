/*
 * Spawns a turret's shot on request and limits the rate itself, so callers may ask on each frame.
 */
#include "weapons/disparoautomatico.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void disparoautomatico::automaticodisp() {
  const double now = world().time().game_time;
  if (now <= nextfiri) return;
  // Set before the spawn, so a request that yields no shot still uses up the interval.
  nextfiri = now + firerater;
  if (bola1.empty()) return;
  GameObject* shot = world().spawn(bola1, transform().position(), transform().rotation());
  if (!shot) return;
  if (auto* rb = shot->get<Rigidbody>()) rb->set_velocity(transform().right() * kSpeed);
  if (auto* a = game_object().get<AudioSource>(); a && !sonido.empty()) a->play_one_shot(sonido);
}

}  // namespace kb

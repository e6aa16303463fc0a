/*
 * Arms the blast in on_create and leaves the rest of the set-up to the first on_frame. on_start
 * has to come between them, since it caches the collider and the audio source which that frame
 * uses.
 */
#include "projectiles/superbombinteriocadena.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"

namespace kb {

void superbombinteriocadena::on_create() {
  armed = true;
}

void superbombinteriocadena::on_start() {
  BlastArea::on_start();
  target = 0;
  audiomio = game_object().get<AudioSource>();
  estecollider = game_object().get<CircleCollider>();
}

void superbombinteriocadena::on_frame() {
  BlastArea::on_frame();
  if (!segureg) return;
  segureg = false;
  if (auto* c = estecollider.get())
    c->radius = world().random().range_float(kMinRadius, kMaxRadius);
  if (!ond.empty()) world().spawn(ond, transform().position(), target);
  if (auto* a = audiomio.get()) a->play();
  world().destroy(game_object(), kLifetime);
}

}  // namespace kb

/*
 * on_start caches the emitter that emitirpart later stops; without an emitter the detached object
 * is still removed after kLinger.
 */
#include "projectiles/ponerhumodemisil.h"

#include "platform/core/world.h"
#include "platform/render/particle_emitter.h"

namespace kb {

void ponerhumodemisil::on_start() {
  este = game_object().get<ParticleEmitter>();
}

void ponerhumodemisil::emitirpart() {
  transform().set_parent(nullptr);
  if (auto* e = este.get()) e->stop();
  world().destroy(game_object(), kLinger);
}

}  // namespace kb

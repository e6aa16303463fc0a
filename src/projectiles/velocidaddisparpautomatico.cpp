/*
 * Sorts trigger entries by tag: a projectile is destroyed together with this ball, while the
 * ground ends the ball alone.
 */
#include "projectiles/velocidaddisparpautomatico.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace kb {

void velocidaddisparpautomatico::on_trigger_enter(Collider& other) {
  // The test on the ball's own object keeps one that has already burst from taking a second
  // projectile.
  if (other.destroyed() || game_object().destroyed()) return;
  GameObject& o = other.game_object();
  if (o.destroyed()) return;
  if (o.compare_tag(tags::kProjectil) || o.compare_tag(tags::kProyectilenemigo)) {
    world().destroy(o);
    burst();
  } else if (o.compare_tag(tags::kSuelo)) {
    burst();
  }
}

void velocidaddisparpautomatico::burst() {
  if (!explo.empty()) world().spawn(explo, transform().position(), transform().rotation());
  world().destroy(game_object());
}

}  // namespace kb

/*
 * Spawns markers at a limited rate until the first collision clears seguro.
 */
#include "projectiles/trayectoria.h"

#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"

namespace kb {

void trayectoria::on_frame() {
  if (!seguro) return;
  if (auto* c = game_object().get<CircleCollider>(); c && c->is_trigger) return;
  const double now = world().time().game_time;
  if (now > nextfiri) {
    // Counted from now, not from the time the marker was due, so a long frame gives one marker and
    // not several.
    nextfiri = now + firerater;
    if (!ola11.empty()) world().spawn(ola11, transform().position(), transform().rotation());
  }
}

void trayectoria::on_collision_begin(const Collision&) {
  seguro = false;
}

}  // namespace kb

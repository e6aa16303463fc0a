/*
 * Checks every frame whether the round collider has turned solid, then disables it and enables the
 * capsule. Nothing records the swap, so the same settings are written again on later frames.
 */
#include "projectiles/cambiodecoliderpiedra.h"

#include "platform/physics/capsule_collider.h"
#include "platform/physics/circle_collider.h"

namespace kb {

void cambiodecoliderpiedra::on_start() {
  if (!micapsule) micapsule = game_object().get<CapsuleCollider>();
}

void cambiodecoliderpiedra::on_frame() {
  auto* circle = micircule.get();
  if (!circle || circle->is_trigger) return;
  circle->enabled = false;
  if (auto* capsule = micapsule.get()) capsule->enabled = true;
}

}  // namespace kb

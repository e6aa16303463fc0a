/*
 * Frees a soldier to physics when a castle piece or the ground leaves the trigger area, then
 * destroys the sensor's own object; if the soldier was freed some other way, the frame check
 * switches the sensor off.
 */
#include "damage/descolgarsoldado.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void descolgarsoldado::on_start() {
  game_object().layer = layers::kIgnoreRays;
}

void descolgarsoldado::on_frame() {
  const GameObject* held = exterior2.get();
  const auto* rb = held ? held->get<Rigidbody>() : nullptr;
  // A soldier that is gone or has no body counts as free too.
  if (rb && rb->is_kinematic()) return;
  for (Collider* c : game_object().get_all<Collider>()) c->enabled = false;
  enabled = false;
}

void descolgarsoldado::on_trigger_exit(Collider& other) {
  const GameObject& o = other.game_object();
  if (!o.compare_tag(tags::kTablacorte) && !o.compare_tag(tags::kColumnas) &&
      !o.compare_tag(tags::kColumnasmetal) && !o.compare_tag(tags::kSuelo))
    return;
  GameObject* soldier = exterior2.get();
  if (!soldier) return;
  if (auto* rb = soldier->get<Rigidbody>()) rb->set_kinematic(false);
  world().destroy(game_object());
}

}  // namespace kb

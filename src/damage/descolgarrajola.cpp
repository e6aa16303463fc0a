#include "damage/descolgarrajola.h"

#include "data/vocabulary.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

namespace {

bool is_piece(const GameObject& o) {
  return o.compare_tag(tags::kTablacorte) || o.compare_tag(tags::kColumnas) ||
         o.compare_tag(tags::kColumnasmetal);
}

}  // namespace

void descolgarrajola::on_start() {
  game_object().layer = layers::kIgnoreRays;  // rays pass through it
}

void descolgarrajola::on_frame() {
  const GameObject* held = exterior.get();
  const auto* rb = held ? held->get<Rigidbody>() : nullptr;
  if (rb && rb->is_kinematic()) return;
  for (Collider* c : game_object().get_all<Collider>()) c->enabled = false;
  enabled = false;
}

void descolgarrajola::on_trigger_exit(Collider& other) {
  if (!is_piece(other.game_object())) return;
  if (auto* piece = exterior.get())
    if (auto* rb = piece->get<Rigidbody>()) rb->set_kinematic(false);
}

}  // namespace kb

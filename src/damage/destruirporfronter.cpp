#include "damage/destruirporfronter.h"

#include "data/vocabulary.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void destruirporfronter::on_trigger_enter(Collider& other) {
  // What moves is the body: a bomb goes with the blast area riding on it. Terrain, other
  // boundaries and areas that stand still (no body of their own) are never what left the field.
  // A weapon's watch area (a turret's radar, a missile station's) reaching past the edge is not
  // the weapon leaving the field.
  if (other.game_object().layer == layers::kDetectors) return;
  Rigidbody* body = other.attached_rigidbody();
  if (!body || body->body_type == BodyType::Static) return;
  world().destroy(body->game_object());
}

}  // namespace kb

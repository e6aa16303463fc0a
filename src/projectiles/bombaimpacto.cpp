/*
 * Sets the bomb off once, on its first contact: the body is frozen, the blast child armed, removal
 * scheduled, and the effects and sound started. Clearing the flag on entry keeps later contacts
 * from repeating this.
 */
#include "projectiles/bombaimpacto.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "projectiles/bombaimpactointerior.h"

namespace kb {

void bombaimpacto::on_start() {
  BombBody::on_start();
  if (auto* e = explosion.get()) bombapequena21 = e->get<bombaimpactointerior>();
  seguroimpacto = true;
}

void bombaimpacto::on_collision_begin(const Collision& c) {
  if (!seguroimpacto) return;
  seguroimpacto = false;
  if (auto* body = rb.get()) body->set_velocity({});
  spawn_effect(ond);
  stop();
  if (auto* blast = bombapequena21.get()) blast->arm(blast_radius);
  // Removal is delayed, so the object remains usable for the steps below.
  world().destroy(game_object(), remove_after);
  hide();
  elegiboom();
  if (const GameObject* other = c.game_object.get(); other && other->compare_tag(tags::kSuelo))
    spawn_effect(explosiontierrra);
  play_explosion();
}

}  // namespace kb

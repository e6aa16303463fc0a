/*
 * Answers the first contact by stopping the body, arming the Sperbombinterior on the explosion
 * object, hiding the bomb and playing the effects.
 */
#include "projectiles/superbombexterior.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "projectiles/sperbombinterior.h"

namespace kb {

void Superbombexterior::on_start() {
  BombBody::on_start();
  seguroexplosion = true;
}

void Superbombexterior::on_collision_begin(const Collision& c) {
  if (!seguroexplosion) return;
  // Cleared before the strike, because the object stays for remove_after seconds and a further
  // contact in that time must not strike again.
  seguroexplosion = false;
  spawn_effect(ond);
  if (auto* body = rb.get()) body->set_velocity({});
  stop();
  if (GameObject* e = explosion.get())
    if (auto* blast = e->get<Sperbombinterior>()) blast->arm(blast_radius);
  world().destroy(game_object(), remove_after);
  hide();
  elegiboom();
  if (const GameObject* other = c.game_object.get(); other && other->compare_tag(tags::kSuelo))
    spawn_effect(explosiontierrra);
  play_explosion();
}

}  // namespace kb

/*
 * Decides once, at the first shot or loose piece entering the trigger, whether and when the
 * object's sprite changes to one of two damaged looks.
 */
#include "damage/cambiarspritedest.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

void cambiarspritedest::on_trigger_enter(Collider& other) {
  if (!seguro || other.destroyed()) return;
  const GameObject& o = other.game_object();
  Random& r = world().random();
  if (o.compare_tag(tags::kProjectil) || o.compare_tag(tags::kProyectilenemigo)) {
    if (r.range_int_excl(0, 100) < 80) invoke<&cambiarspritedest::hhyuy>(1.2);
    // Cleared even when the roll fails, so a later hit gets no second chance.
    seguro = false;
  } else if (o.compare_tag(tags::kTablacorte) || o.compare_tag(tags::kColumnasmetal)) {
    const Rigidbody* body = other.attached_rigidbody();
    // Pieces still fixed in place are kinematic; they leave the decision open.
    if (body && !body->is_kinematic()) {
      if (r.range_int_excl(0, 100) < 85) hhyuy();
      seguro = false;
    }
  }
}

void cambiarspritedest::hhyuy() {
  // 0 to 200 out of 0 to 399 gives the first look 201 chances in 400.
  const bool first = world().random().range_int_excl(0, 400) <= 200;
  if (auto* s = game_object().get<SpriteRenderer>()) {
    const std::string& look = first ? damagedSprite : damagedSprite1;
    if (!look.empty()) s->sprite = look;
  }
}

}  // namespace kb

/*
 * Turns a collision with one of three tags into two timers, one that removes the bomb and one that
 * widens the circle collider of its inner object.
 */
#include "projectiles/power_range.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"

namespace kb {

void PowerRange::on_collision_begin(const Collision& c) {
  const GameObject* other = c.game_object.get();
  if (!other || !(other->compare_tag(tags::kSuelo) || other->compare_tag(tags::kColumnas) ||
                  other->compare_tag(tags::kTablacorte)))
    return;
  // With the defaults the growth comes 0.5 s before the removal; keep grow_after below
  // remove_after.
  world().destroy(game_object(), remove_after);
  invoke<&PowerRange::ondaexpansiva>(grow_after);
}

void PowerRange::ondaexpansiva() {
  GameObject* inner = objetovaciodentrodebomba.get();
  if (!inner) return;
  if (auto* circle = inner->get<CircleCollider>()) circle->radius += grow;
  if (!expansion_effect.empty())
    world().spawn(expansion_effect, inner->transform().position(), 0.0f);
}

}  // namespace kb

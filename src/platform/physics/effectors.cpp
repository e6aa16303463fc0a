/*
 * Applies directional and radial forces to dynamic bodies inside trigger areas. On each physics
 * step an effector settles one magnitude, stops if it is zero or not finite, and passes
 * for_each_body_inside() a callback that adds the force to each body found. The magnitude is drawn
 * once per effector and step, so all its bodies share the same variation.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/collider.h"
#include "platform/physics/effector.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void for_each_body_inside(Component& effector, std::uint32_t mask, bool sleeping_too,
                          const std::function<void(Rigidbody&, const Collider& area)>& push) {
  PhysicsWorld* physics = &effector.world().system<PhysicsWorld>();
  std::vector<Rigidbody*> pushed;
  std::vector<Collider*> inside;
  for (Collider* area : effector.game_object().get_all<Collider>()) {
    if (!area->is_trigger || !area->enabled) continue;
    inside.clear();
    physics->trigger_overlaps(*area, inside);
    for (Collider* c : inside) {
      // The & 31 keeps the shift within the 32-bit mask. Layer 3 passes mask 8, since 8 >> 3
      // leaves bit 0 set.
      if (c->is_trigger || !((mask >> (c->game_object().layer & 31)) & 1u)) continue;
      Rigidbody* rb = c->attached_rigidbody();
      if (!rb || rb->body_type != BodyType::Dynamic || !rb->simulated()) continue;
      if (!sleeping_too && rb->is_sleeping()) continue;
      // A body shows up again when it has several colliders inside or touches several areas. Only
      // the first hit counts, so its force isn't multiplied, and that hit's area is the one passed
      // on.
      if (std::find(pushed.begin(), pushed.end(), rb) != pushed.end()) continue;
      pushed.push_back(rb);
      push(*rb, *area);
    }
  }
}

float varied_magnitude(Component& effector, float magnitude, float variation) {
  if (variation == 0.0f || !std::isfinite(variation)) return magnitude;
  const float v = std::fabs(variation);
  return magnitude + effector.world().random().range_float(-v, v);
}

Vec2 AreaEffector::force_direction() const {
  const float angle = use_global_angle ? force_angle : force_angle + transform().rotation();
  return rotate_deg({1.0f, 0.0f}, angle);
}

void AreaEffector::on_physics_step() {
  const float magnitude = varied_magnitude(*this, force_magnitude, force_variation);
  if (magnitude == 0.0f || !std::isfinite(magnitude)) return;
  const Vec2 force = force_direction() * magnitude;
  for_each_body_inside(*this, collider_mask, push_sleeping,
                       [&](Rigidbody& rb, const Collider&) { rb.add_force(force); });
}

void PointEffector::on_physics_step() {
  const float magnitude = varied_magnitude(*this, force_magnitude, force_variation);
  if (magnitude == 0.0f || !std::isfinite(magnitude)) return;
  for_each_body_inside(*this, collider_mask, true, [&](Rigidbody& rb, const Collider& area) {
    const Vec2 centre = area.transform().transform_point(area.offset);
    const Vec2 away = rb.world_center_of_mass() - centre;
    const float d = away.length();
    if (d < 1e-4f) return;  // at the centre there is no "away"
    float scale = 1.0f;
    // The floor of 0.1 bounds the force near the centre: at most 10 times the magnitude for
    // InverseLinear and 100 times for InverseSquared.
    const float scaled = std::max(d * std::fabs(distance_scale), 0.1f);
    if (falloff == EffectorFalloff::InverseLinear) scale = 1.0f / scaled;
    if (falloff == EffectorFalloff::InverseSquared) scale = 1.0f / (scaled * scaled);
    // Dividing by d makes `away` a unit vector. With magnitude 8, d = 4 and distance_scale 0.5,
    // InverseSquared gives 8 / 4 = 2 units of force; a negative magnitude pulls inwards.
    rb.add_force(away * (magnitude * scale / d));
  });
}

}  // namespace kb

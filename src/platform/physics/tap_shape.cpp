/*
 * Finds the shape under a tap by a linear scan of the listed shapes. Components enter and leave
 * the list as they are enabled and disabled, and pick filters them by flag and layer before the
 * geometric test.
 */
#include "platform/physics/tap_shape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace kb {

void TapShape::on_enable() {
  world().system<TapShapes>().shapes_.push_back(this);
}

void TapShape::on_disable() {
  // The system outlives every object, so it is there while this leaves it.
  std::erase(world().system<TapShapes>().shapes_, this);
}

Vec2 TapShape::centre() const {
  return transform().transform_point(offset);
}

bool TapShape::contains(Vec2 p) const {
  if (!p.finite()) return false;
  const Transform& t = transform();
  if (shape == TapShapeKind::Circle) {
    // Absolute values keep mirrored objects tappable: radius 0.5 at scale (-2, 1) gives 1.
    const Vec2 s = t.lossy_scale();
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    return (p - centre()).length_squared() <= r * r;
  }
  const Vec2 local = t.inverse_transform_point(p) - offset;
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

TapShape* TapShape::pick(World& world, Vec2 p, std::uint32_t mask) {
  return world.system<TapShapes>().pick(p, mask);
}

TapShape* TapShapes::pick(Vec2 p, std::uint32_t mask) const {
  TapShape* best = nullptr;
  float best_d = 0.0f;
  for (TapShape* s : shapes_) {
    const int layer = s->game_object().layer;
    // The range check must precede the shift, which is undefined for a negative count. Mask 5
    // accepts layers 0 and 2.
    if (!s->enabled || layer < 0 || layer >= kLayerCount || !((mask >> layer) & 1u)) continue;
    if (!s->contains(p)) continue;
    const float d = (p - s->centre()).length_squared();
    // Squared distances order the same way, and the creation index keeps ties independent of list
    // order.
    if (!best || d < best_d ||
        (d == best_d && s->game_object().creation_index() < best->game_object().creation_index())) {
      best = s;
      best_d = d;
    }
  }
  return best;
}

}  // namespace kb

#pragma once
// What a collision report tells each side.
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace kb {

class Collider;
class Rigidbody;
class GameObject;

struct Collision {
  Ref<Collider> collider;       // the other collider
  Ref<GameObject> game_object;  // the object owning the other collider
  Ref<Rigidbody> rigidbody;     // the other body; empty for a plain static collider
  Ref<Collider> own_collider;   // ours
  // The other body's velocity minus ours, and each side's own velocity (zero for a plain static
  // collider). For a begin report they are taken before the step that made the contact solved
  // anything, so a hard landing reads as hard.
  Vec2 relative_velocity{};
  Vec2 own_velocity{};
  Vec2 other_velocity{};
  Vec2 normal{};  // from the other collider towards ours
  Vec2 points[2]{};
  int point_count = 0;

  Vec2 point() const { return point_count > 0 ? points[0] : Vec2{}; }
};

}  // namespace kb

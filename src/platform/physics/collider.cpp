/*
 * Ties a collider component to its record in the physics world. Enabling and disabling add and
 * remove it there, a field write queues the record, and the queries read the body and fixtures the
 * record holds. A negative record_ means there is no record, so it is tested before it is used as
 * an index.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/physics_internal.h"

namespace kb {

void Collider::on_enable() {
  world().system<PhysicsWorld>().impl().add_collider(*this);
}

void Collider::on_disable() {
  world().system<PhysicsWorld>().impl().remove_collider(*this);
}

void Collider::on_field_written() {
  if (record_ >= 0) world().system<PhysicsWorld>().impl().queue_collider(record_);
}

Rigidbody* Collider::attached_rigidbody() const {
  if (record_ < 0) return nullptr;
  auto& p = world().system<PhysicsWorld>().impl();
  const int body = p.colliders[static_cast<std::size_t>(record_)].body;
  if (body >= 0) return p.bodies[static_cast<std::size_t>(body)].rigidbody;
  // Not matched yet: the body it will join.
  for (GameObject* o = &game_object(); o; o = o->transform().parent())
    if (auto* rb = o->get<Rigidbody>()) return rb;
  return nullptr;
}

bool Collider::in_world() const {
  if (record_ < 0) return false;
  return world()
      .system<PhysicsWorld>()
      .impl()
      .colliders[static_cast<std::size_t>(record_)]
      .in_world;
}

// Merges the boxes of every child of every fixture, because one collider may own several fixtures
// and a chain has a child per segment. The first box replaces whatever the caller passed in; with
// no fixtures, min and max stay untouched.
bool Collider::bounds(Vec2& min, Vec2& max) const {
  if (record_ < 0) return false;
  auto& rec = world().system<PhysicsWorld>().impl().colliders[static_cast<std::size_t>(record_)];
  bool any = false;
  for (b2Fixture* f : rec.fixtures)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
      const Vec2 lo = detail::from_b2(box.lowerBound), hi = detail::from_b2(box.upperBound);
      min = any ? Vec2{std::min(min.x, lo.x), std::min(min.y, lo.y)} : lo;
      max = any ? Vec2{std::max(max.x, hi.x), std::max(max.y, hi.y)} : hi;
      any = true;
    }
  return any;
}

// A Box2D chain has no interior, so this is false for chain fixtures.
bool Collider::overlap_point(Vec2 p) const {
  if (record_ < 0 || !p.finite()) return false;
  auto& rec = world().system<PhysicsWorld>().impl().colliders[static_cast<std::size_t>(record_)];
  for (b2Fixture* f : rec.fixtures)
    if (f->TestPoint(detail::to_b2(p))) return true;
  return false;
}

}  // namespace kb

// One physics step: the velocities before it, Box2D's step, and the poses written back after it.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"

namespace kb::detail {

bool PhysicsImpl::check_finite(BodyRec& b, const char* when) {
  const b2Body* body = b.body;
  if (finite(body->GetPosition()) && std::isfinite(body->GetAngle()) &&
      finite(body->GetLinearVelocity()) && std::isfinite(body->GetAngularVelocity()))
    return true;
  log_error("physics: the body of \"", b.object->name(), "\" became non-finite ", when,
            "; it leaves the physics world");
  const int index = static_cast<int>(&b - bodies.data());
  for (int ci : bodies[static_cast<std::size_t>(index)].colliders) {
    drop_pairs_of(ci, false, nullptr);
    ColliderRec& c = colliders[static_cast<std::size_t>(ci)];
    c.fixtures.clear();
    c.in_world = false;
    triggers_dirty = true;
  }
  BodyRec& after = bodies[static_cast<std::size_t>(index)];
  if (after.rigidbody) after.rigidbody->body_ = nullptr;
  b2.DestroyBody(after.body);
  ++fixture_epoch;
  bodies[static_cast<std::size_t>(index)].body = nullptr;
  bodies[static_cast<std::size_t>(index)].failed = true;
  return false;
}

void PhysicsImpl::write_pose(BodyRec& b) {
  if (!check_finite(b, "in a step")) return;
  b.object->transform().set_pose_from_physics(from_b2(b.body->GetPosition()),
                                              b.body->GetAngle() * kRadToDeg);
}

// The record of a body Box2D holds awake that belongs to a Rigidbody, or nullptr.
BodyRec* PhysicsImpl::awake_rigidbody(b2Body* body) {
  if (!body->IsAwake() || body->GetType() == b2_staticBody) return nullptr;
  const auto i = static_cast<std::size_t>(body->GetUserData().pointer);
  if (i == 0 || i > bodies.size()) return nullptr;
  BodyRec& b = bodies[i - 1];
  return b.alive && b.rigidbody && b.body == body ? &b : nullptr;
}

// Only bodies awake after the step can have moved. Bodies under other bodies go second, in
// creation order, once their parents are placed.
void PhysicsImpl::write_poses() {
  nested_awake.clear();
  for (b2Body* body = b2.GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // a body found non-finite leaves the list
    if (BodyRec* b = awake_rigidbody(body)) {
      if (b->awake_at != steps) note_moving(*b);  // awake as the step began: noted then
      if (b->nested)
        nested_awake.push_back(static_cast<int>(b - bodies.data()));
      else
        write_pose(*b);
    }
    body = next;
  }
  if (nested_awake.empty()) return;
  std::sort(nested_awake.begin(), nested_awake.end(), [this](int x, int y) {
    return bodies[static_cast<std::size_t>(x)].seq < bodies[static_cast<std::size_t>(y)].seq;
  });
  for (int i : nested_awake) {
    BodyRec& b = bodies[static_cast<std::size_t>(i)];
    if (b.alive && b.body) write_pose(b);
  }
}

void PhysicsImpl::step(float dt) {
  begin_step();
  solve(dt);
  write_poses();
  add_stays();
  track_triggers();
  deliver();
}

void PhysicsImpl::begin_step() {
  sync();
  // Forces for this step, then the velocities the contacts of this step will report (a body
  // asleep keeps the last it had, as Box2D keeps it at rest).
  if (!force_bodies.empty()) {
    std::vector<int> list;
    list.swap(force_bodies);
    for (int i : list) {
      BodyRec& b = bodies[static_cast<std::size_t>(i)];
      b.force_queued = false;
      if (b.alive && b.body && b.rigidbody) apply_pending_forces(b);
    }
  }
  const std::uint64_t now = steps + 1;
  for (b2Body* body = b2.GetBodyList(); body;) {
    b2Body* next = body->GetNext();  // a body found non-finite leaves the list
    if (BodyRec* b = awake_rigidbody(body)) {
      b->awake_at = now;
      note_moving(*b);
      if (check_finite(*b, "before a step")) {
        b->pre_velocity = body->GetLinearVelocity();
        note_sweep(*b);
      }
    }
    body = next;
  }
  begun.clear();
}

void PhysicsImpl::solve(float dt) {
  in_step = true;
  b2.Step(dt, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
  in_step = false;
  sweep_continuous();
  ++steps;
}

}  // namespace kb::detail

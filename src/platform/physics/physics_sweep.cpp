// Continuous collision where it matters: shots, and whatever moves fast enough in a step to pass
// through a plank.
//
// Box2D's own continuous pass sweeps every awake dynamic body against everything static or
// kinematic, every step: debris resting on the castle's frozen pieces, rag dolls lying on the
// ground. It was the largest single cost of a battle, while nearly all of those bodies move a
// hair a step. So Box2D's pass is off, and after each step the bodies that ask for it (shots:
// against everything) and those that moved further than kSweepAbove (against what is static or
// kinematic, as Box2D would) are swept here from their pose before the step. When the path meets
// something it can collide with and did not already touch, the body is put back where it first
// touched it, its velocity kept; the contact then begins there in the next step, before the
// solver, as it would for a slower body.
#include <algorithm>

#include <box2d/b2_time_of_impact.h>

#include "platform/physics/physics_internal.h"

namespace kb::detail {

namespace {

// The thinnest castle piece is 0.25 across: a body moving less than this in a step cannot cross
// one, whatever its own size.
constexpr float kSweepAbove = 0.2f;

b2Sweep sweep_of(const b2Body& body, b2Vec2 position, float angle) {
  b2Sweep s;
  s.localCenter = body.GetLocalCenter();
  s.c0 = b2Mul(b2Transform(position, b2Rot(angle)), s.localCenter);
  s.a0 = angle;
  s.c = body.GetWorldCenter();
  s.a = body.GetAngle();
  s.alpha0 = 0.0f;
  return s;
}

b2Sweep still_sweep(const b2Body& body) {
  b2Sweep s;
  s.localCenter = body.GetLocalCenter();
  s.c0 = s.c = body.GetWorldCenter();
  s.a0 = s.a = body.GetAngle();
  s.alpha0 = 0.0f;
  return s;
}

struct SweepQuery {
  const b2BroadPhase& broad_phase;
  b2Body* body;
  bool against_dynamic;
  std::vector<b2Fixture*>& found;
  bool QueryCallback(int32 proxy_id) {
    auto* proxy = static_cast<b2FixtureProxy*>(broad_phase.GetUserData(proxy_id));
    b2Fixture* other = proxy->fixture;
    if (other->GetBody() == body || other->IsSensor()) return true;
    if (!against_dynamic && other->GetBody()->GetType() == b2_dynamicBody) return true;
    if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
    return true;
  }
};

// Whether a contact of the two fixtures was touching when the step began (Box2D's contact list
// still holds it after the step).
// Box2D's own rule (private to it): a joint may keep the bodies it links apart.
bool may_collide(const b2Body& body, const b2Body* other) {
  for (const b2JointEdge* e = body.GetJointList(); e; e = e->next)
    if (e->other == other && !e->joint->GetCollideConnected()) return false;
  return true;
}

bool touching(const b2Body& body, const b2Fixture* mine, const b2Fixture* other) {
  for (const b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    const bool pair = (c->GetFixtureA() == mine && c->GetFixtureB() == other) ||
                      (c->GetFixtureB() == mine && c->GetFixtureA() == other);
    if (pair && c->IsTouching()) return true;
  }
  return false;
}

}  // namespace

void PhysicsImpl::note_sweep(BodyRec& b) {
  if (b.body->GetType() == b2_dynamicBody)
    swept.push_back(
        {static_cast<int>(&b - bodies.data()), b.body->GetPosition(), b.body->GetAngle()});
}

void PhysicsImpl::sweep_continuous() {
  const b2BroadPhase& bp = b2.GetContactManager().m_broadPhase;
  for (const SweptBody& s : swept) {
    BodyRec& b = bodies[static_cast<std::size_t>(s.body)];
    if (!b.alive || !b.body || b.body->GetType() != b2_dynamicBody) continue;
    b2Body& body = *b.body;
    const b2Transform& to = body.GetTransform();
    const b2Transform from(s.position, b2Rot(s.angle));
    const b2Sweep path = sweep_of(body, s.position, s.angle);
    const bool bullet = body.IsBullet();
    if (!bullet && b2DistanceSquared(path.c0, path.c) <= kSweepAbove * kSweepAbove) continue;
    float first = 1.0f;
    for (b2Fixture* mine = body.GetFixtureList(); mine; mine = mine->GetNext()) {
      if (mine->IsSensor()) continue;
      const b2Shape& shape = *mine->GetShape();
      for (int child = 0; child < shape.GetChildCount(); ++child) {
        b2AABB box, end;
        shape.ComputeAABB(&box, from, child);
        shape.ComputeAABB(&end, to, child);
        box.Combine(end);
        candidates.clear();
        SweepQuery q{bp, &body, bullet, candidates};
        bp.Query(&q, box);
        for (b2Fixture* other : candidates) {
          if (!ShouldCollide(mine, other) || !may_collide(body, other->GetBody())) continue;
          if (touching(body, mine, other)) continue;  // the step's contact handles it
          const b2Shape& other_shape = *other->GetShape();
          for (int oc = 0; oc < other_shape.GetChildCount(); ++oc) {
            b2TOIInput in;
            in.proxyA.Set(&shape, child);
            in.proxyB.Set(&other_shape, oc);
            in.sweepA = path;
            in.sweepB = still_sweep(*other->GetBody());
            in.tMax = first;
            b2TOIOutput out;
            b2TimeOfImpact(&out, &in);
            // Touching already where the step began: that is a resting or sliding contact.
            if (out.state == b2TOIOutput::e_touching && out.t > 0.0f && out.t < first)
              first = out.t;
          }
        }
      }
    }
    if (first >= 1.0f) continue;
    b2Transform at;
    path.GetTransform(&at, first);
    body.SetTransform(at.p, path.a0 + first * (path.a - path.a0));
  }
  swept.clear();
}

}  // namespace kb::detail

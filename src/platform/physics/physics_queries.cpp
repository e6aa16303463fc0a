// Ray casts and overlap tests against the colliders in the world.
#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace kb {
namespace {

using detail::ColliderRec;
using detail::from_b2;
using detail::PhysicsImpl;
using detail::to_b2;

// Answers ray casts and overlap questions by letting Box2D gather candidate fixtures and then
// turning them into colliders. The ray, point and circle queries call sync() before they touch the
// Box2D world, map fixtures to their ColliderRec and drop those that accepts() refuses. One
// collider may own several fixtures, so results are reduced to one entry per collider index and
// ordered through by_creation, which keeps answers independent of the order Box2D reports in. The
// two trigger queries do no geometry: they read the tracked partners and pairs.
bool accepts(const ColliderRec& c, std::uint32_t mask, bool ray) {
  if (!c.alive || !c.in_world || !c.collider->enabled) return false;
  if (ray && c.layer == kIgnoreRaysLayer) return false;
  // Bit n of the mask stands for layer n: a mask of 5 lets layers 0 and 2 through. The shift needs
  // a layer below 32.
  return (mask >> c.layer) & 1u;
}

struct Hit {
  int collider;
  b2Vec2 point;
  b2Vec2 normal;
  float fraction;
};

struct RayCallback final : b2RayCastCallback {
  PhysicsImpl& p;
  std::uint32_t mask;
  bool all;
  std::vector<Hit> hits;
  RayCallback(PhysicsImpl& impl, std::uint32_t m, bool a) : p(impl), mask(m), all(a) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    const ColliderRec* c = p.rec_of(f);
    // A negative return makes Box2D pass over this fixture and leave the ray at its current
    // length.
    if (!c || !accepts(*c, mask, true)) return -1.0f;
    hits.push_back({p.index_of(*c), point, normal, fraction});
    // Returning 1 keeps the whole ray, so what lies behind this hit is reported too. Returning the
    // fraction cuts the ray here, but farther hits may already be in the list, since fixtures
    // arrive in no useful order.
    return all ? 1.0f : fraction;
  }
};

// Fixtures whose box holds a point or meets a box.
struct BoxCallback final : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

// The box query only narrows the field; TestPoint then decides on the exact point. Box2D's edge
// and chain shapes have no inside, so they are not found here.
std::vector<int> colliders_at(PhysicsImpl& p, b2Vec2 point, std::uint32_t mask) {
  BoxCallback cb;
  b2AABB box;
  box.lowerBound = point - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = point + b2Vec2(1e-4f, 1e-4f);
  p.b2.QueryAABB(&cb, box);
  std::vector<int> out;
  for (b2Fixture* f : cb.found) {
    const ColliderRec* c = p.rec_of(f);
    if (!c || !accepts(*c, mask, false) || !f->TestPoint(point)) continue;
    const int i = p.index_of(*c);
    if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
  }
  return out;
}

bool by_creation(const PhysicsImpl& p, int a, int b) {
  const auto& ca = p.colliders[static_cast<std::size_t>(a)];
  const auto& cb = p.colliders[static_cast<std::size_t>(b)];
  if (ca.object != cb.object) return ca.object->creation_index() < cb.object->creation_index();
  return a < b;
}

std::vector<Hit> cast(PhysicsImpl& p, Vec2 origin, Vec2 direction, float max_distance,
                      std::uint32_t mask, bool all, float& length) {
  length = 0.0f;
  // An infinite max_distance is allowed through, because the minimum below cuts it to kNoLimit.
  if (!origin.finite() || !direction.finite() || std::isnan(max_distance)) {
    log_error("physics: ray cast with a non-finite origin, direction or length ignored");
    return {};
  }
  const Vec2 dir = direction.normalized();
  length = std::min(max_distance, PhysicsWorld::kNoLimit);
  // Zero or negative lengths and a zero direction end here, as Box2D needs a ray with some length.
  if (dir == Vec2{} || !(length > 0.0f)) return {};
  p.sync();
  RayCallback cb(p, mask, all);
  const b2Vec2 a = to_b2(origin), b = to_b2(origin + dir * length);
  p.b2.RayCast(&cb, a, b);
  return cb.hits;
}

RaycastHit to_hit(const PhysicsImpl& p, const Hit& h, float length) {
  RaycastHit out;
  out.collider = p.colliders[static_cast<std::size_t>(h.collider)].ref;
  out.point = from_b2(h.point);
  out.normal = from_b2(h.normal);
  out.fraction = h.fraction;
  // The fraction is relative to the clamped length: 0.25 of a ray of 40 gives a distance of 10.
  out.distance = h.fraction * length;
  return out;
}

}  // namespace

Collider* RaycastHit::get() const {
  return collider.get();
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float max_distance,
                                                std::uint32_t layer_mask) {
  float length = 0.0f;
  std::vector<Hit> hits = cast(*impl_, origin, direction, max_distance, layer_mask, false, length);
  if (hits.empty()) return std::nullopt;
  auto best = std::min_element(hits.begin(), hits.end(), [this](const Hit& a, const Hit& b) {
    // Exact ties go to the collider created first, not to whichever fixture Box2D happened to
    // report first.
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return by_creation(*impl_, a.collider, b.collider);
  });
  return to_hit(*impl_, *best, length);
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(Vec2 origin, Vec2 direction, float max_distance,
                                                  std::uint32_t layer_mask) {
  float length = 0.0f;
  std::vector<Hit> hits = cast(*impl_, origin, direction, max_distance, layer_mask, true, length);
  std::sort(hits.begin(), hits.end(), [this](const Hit& a, const Hit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return by_creation(*impl_, a.collider, b.collider);
  });
  std::vector<RaycastHit> out;
  std::vector<int> seen;
  for (const Hit& h : hits) {
    // The hits are sorted by now, so the first one met for a collider is its nearest and the later
    // ones can be dropped.
    if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
    seen.push_back(h.collider);
    out.push_back(to_hit(*impl_, h, length));
  }
  return out;
}

Collider* PhysicsWorld::overlap_point(Vec2 point, std::uint32_t layer_mask) {
  if (!point.finite()) return nullptr;
  impl_->sync();
  std::vector<int> at = colliders_at(*impl_, to_b2(point), layer_mask);
  if (at.empty()) return nullptr;
  const int first = *std::min_element(at.begin(), at.end(),
                                      [this](int a, int b) { return by_creation(*impl_, a, b); });
  return impl_->colliders[static_cast<std::size_t>(first)].collider;
}

std::vector<Collider*> PhysicsWorld::overlap_circle(Vec2 centre, float radius,
                                                    std::uint32_t layer_mask) {
  std::vector<Collider*> out;
  if (!centre.finite() || !std::isfinite(radius) || radius < 0.0f) return out;
  impl_->sync();
  b2CircleShape circle;
  circle.m_p = to_b2(centre);
  // A radius of 0 is valid and becomes a tiny circle.
  circle.m_radius = std::max(radius, 1e-4f);
  b2AABB box;
  b2Transform identity;
  // The circle's centre is already in world coordinates, so its own transform must add nothing.
  identity.SetIdentity();
  circle.ComputeAABB(&box, identity, 0);
  BoxCallback cb;
  impl_->b2.QueryAABB(&cb, box);
  std::vector<int> hits;
  for (b2Fixture* f : cb.found) {
    const ColliderRec* c = impl_->rec_of(f);
    if (!c || !accepts(*c, layer_mask, false)) continue;
    const int i = impl_->index_of(*c);
    if (std::find(hits.begin(), hits.end(), i) != hits.end()) continue;
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&circle, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) {
        hits.push_back(i);
        // One overlapping child is enough; going on would list the collider twice.
        break;
      }
  }
  std::sort(hits.begin(), hits.end(), [this](int a, int b) { return by_creation(*impl_, a, b); });
  for (int i : hits) out.push_back(impl_->colliders[static_cast<std::size_t>(i)].collider);
  return out;
}

// Appends to out without clearing it.
void PhysicsWorld::trigger_overlaps(const Collider& trigger, std::vector<Collider*>& out) const {
  const int i = trigger.record_;
  if (i < 0) return;
  // In the order of the other sides' records, as the pairs are kept.
  std::vector<int> others = impl_->colliders[static_cast<std::size_t>(i)].partners;
  std::sort(others.begin(), others.end());
  for (int other : others)
    if (const ColliderRec& c = impl_->colliders[static_cast<std::size_t>(other)]; c.alive)
      out.push_back(c.collider);
}

void PhysicsWorld::awake_trigger_overlaps(const Collider& trigger,
                                          std::vector<Collider*>& out) const {
  const int t = trigger.record_;
  if (t < 0) return;
  detail::PhysicsImpl& p = *impl_;
  for (b2Body* body = p.b2.GetBodyList(); body; body = body->GetNext()) {
    if (!body->IsAwake()) continue;
    // User data holds the record index plus one, so 1 means bodies[0] and 0 means no record.
    const auto i = static_cast<std::size_t>(body->GetUserData().pointer);
    if (i == 0 || i > p.bodies.size()) continue;
    const detail::BodyRec& b = p.bodies[i - 1];
    if (!b.alive || b.body != body) continue;
    for (int c : b.colliders) {
      const detail::ColliderRec& rec = p.colliders[static_cast<std::size_t>(c)];
      if (c == t || !rec.alive || rec.partners.empty()) continue;
      // The binary search relies on pairs being sorted, and pair_key gives the same key whichever
      // side is the trigger.
      if (std::binary_search(p.pairs.begin(), p.pairs.end(), detail::PhysicsImpl::pair_key(t, c)))
        out.push_back(rec.collider);
    }
  }
}

}  // namespace kb

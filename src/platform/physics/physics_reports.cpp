// Collision reports from Box2D's contacts, trigger tracking of our own, and their delivery.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/tap_shape.h"

namespace kb::detail {
namespace {

const BodyRec* body_rec(const std::vector<BodyRec>& bodies, b2Body* b) {
  const auto i = static_cast<std::size_t>(b->GetUserData().pointer);
  return i > 0 && i <= bodies.size() ? &bodies[i - 1] : nullptr;
}

// The fields every contact report shares: both colliders, their objects and their bodies.
ContactReport contact_report(ReportKind kind, const std::vector<BodyRec>& bodies,
                             const ColliderRec& ra, const ColliderRec& rb, b2Fixture* fa,
                             b2Fixture* fb, bool listen_a, bool listen_b) {
  ContactReport r{};
  r.kind = kind;
  r.listen_a = listen_a;
  r.listen_b = listen_b;
  r.a = ra.ref;
  r.b = rb.ref;
  r.object_a = ra.object_ref;
  r.object_b = rb.object_ref;
  if (const BodyRec* ba = body_rec(bodies, fa->GetBody())) r.body_a = ba->rigidbody_ref;
  if (const BodyRec* bb = body_rec(bodies, fb->GetBody())) r.body_b = bb->rigidbody_ref;
  r.velocity_a = fa->GetBody()->GetLinearVelocity();
  r.velocity_b = fb->GetBody()->GetLinearVelocity();
  return r;
}

}  // namespace

std::uint64_t PhysicsImpl::pair_key(int a, int b) {
  const auto lo = static_cast<std::uint64_t>(std::min(a, b));
  const auto hi = static_cast<std::uint64_t>(std::max(a, b));
  return (lo << 32) | hi;
}

// Reports nobody could hear are not made: an object hears the kinds of report that one of its
// components has a callback for (physics parts have none).
std::uint32_t PhysicsImpl::hears(ColliderRec& c) {
  // Nothing was added or removed anywhere: the answer stands without reading the object.
  if (c.world_components_seen == world.component_changes()) return c.hears;
  c.world_components_seen = world.component_changes();
  if (c.object->component_serial() != c.components_seen) {
    c.components_seen = c.object->component_serial();
    c.hears = 0;
    for (const auto& comp : c.object->components())
      if (!comp->destroyed()) c.hears |= comp->callbacks();
  }
  return c.hears;
}

bool PhysicsImpl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;  // triggers are tracked by us, not by Box2D
  const ColliderRec* ra = rec_of(a);
  const ColliderRec* rb = rec_of(b);
  return ra && rb && matrix.collide(ra->layer, rb->layer);
}

void PhysicsImpl::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const ColliderRec* ra = rec_of(fa);
  const ColliderRec* rb = rec_of(fb);
  if (in_step) begun.push_back(contact);
  if (!ra || !rb || fa->IsSensor() || fb->IsSensor()) return;
  if ((ra->multi_fixture || rb->multi_fixture) && !multi_pair_changes(*ra, *rb, +1)) return;
  const bool la = hears(*rec_of(fa)) & Component::kCollisionBegin;
  const bool lb = hears(*rec_of(fb)) & Component::kCollisionBegin;
  if (!la && !lb) return;
  const BodyRec* ba = body_rec(bodies, fa->GetBody());
  const BodyRec* bb = body_rec(bodies, fb->GetBody());
  ContactReport r = contact_report(ReportKind::Begin, bodies, *ra, *rb, fa, fb, la, lb);
  // Contacts found during continuous collision arrive after the velocity solve: use the
  // velocities from before the step.
  r.velocity_a = ba && ba->rigidbody ? ba->pre_velocity : b2Vec2(0.0f, 0.0f);
  r.velocity_b = bb && bb->rigidbody ? bb->pre_velocity : b2Vec2(0.0f, 0.0f);
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  r.normal = wm.normal;
  r.point_count = std::min(2, contact->GetManifold()->pointCount);
  for (int k = 0; k < r.point_count; ++k) r.points[k] = wm.points[k];
  contact_reports.push_back(r);
}

void PhysicsImpl::EndContact(b2Contact* contact) {
  if (delivering_contacts) ended.push_back(contact);
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const ColliderRec* ra = rec_of(fa);
  const ColliderRec* rb = rec_of(fb);
  if (!ra || !rb || fa->IsSensor() || fb->IsSensor()) return;
  if ((ra->multi_fixture || rb->multi_fixture) && !multi_pair_changes(*ra, *rb, -1)) return;
  // A side that is going inactive (the reason the contact ends) hears nothing, even if it is
  // active again by the time the report goes out.
  const bool la = (hears(*rec_of(fa)) & Component::kCollisionEnd) && ra->object->active();
  const bool lb = (hears(*rec_of(fb)) & Component::kCollisionEnd) && rb->object->active();
  if (!la && !lb) return;
  ContactReport r = contact_report(ReportKind::End, bodies, *ra, *rb, fa, fb, la, lb);
  r.normal = b2Vec2(0.0f, 0.0f);
  r.point_count = 0;
  contact_reports.push_back(r);
}

bool PhysicsImpl::multi_pair_changes(const ColliderRec& a, const ColliderRec& b, int delta) {
  const std::uint64_t key = pair_key(index_of(a), index_of(b));
  if (delta > 0) {
    ColliderContacts& pair = multi_contacts[key];
    if (pair.touching++ > 0) return false;
    pair.begun_in = steps + 1;
    return true;
  }
  auto it = multi_contacts.find(key);
  if (it == multi_contacts.end()) return false;
  if (--it->second.touching > 0) return false;
  multi_contacts.erase(it);
  return true;
}

void PhysicsImpl::SayGoodbye(b2Joint* joint) {
  for (Joint* j : joints)
    if (j->joint_ == joint) j->joint_ = nullptr;
}

void PhysicsImpl::add_stays() {
  // Nothing anywhere hears a stay: no contact need be looked at.
  if (world.components_with(Component::kCollisionStay) == 0) return;
  std::sort(begun.begin(), begun.end());
  for (b2Contact* c = b2.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake()) continue;  // resting: quiet
    ColliderRec* ra = rec_of(fa);
    ColliderRec* rb = rec_of(fb);
    if (!ra || !rb) continue;
    const bool la = hears(*ra) & Component::kCollisionStay;
    const bool lb = hears(*rb) & Component::kCollisionStay;
    if (!la && !lb) continue;
    if (ra->multi_fixture || rb->multi_fixture) {  // once per collider pair
      auto it = multi_contacts.find(pair_key(index_of(*ra), index_of(*rb)));
      if (it == multi_contacts.end() || it->second.begun_in == steps ||
          it->second.stayed_in == steps)
        continue;
      it->second.stayed_in = steps;
    } else if (std::binary_search(begun.begin(), begun.end(), static_cast<const b2Contact*>(c))) {
      continue;
    }
    ContactReport r = contact_report(ReportKind::Stay, bodies, *ra, *rb, fa, fb, la, lb);
    r.contact = c;
    contact_reports.push_back(r);
  }
}

namespace {

// Whether a circle (centre in world space) touches a polygon: the test of Box2D's
// b2CollidePolygonAndCircle, same arithmetic in the same order, without building the manifold.
bool circle_touches_polygon(b2Vec2 centre, float circle_radius, const b2PolygonShape& poly,
                            const b2Transform& xp) {
  const b2Vec2 c = b2MulT(xp, centre);
  const float radius = poly.m_radius + circle_radius;
  int normal_index = 0;
  float separation = -b2_maxFloat;
  for (int32 i = 0; i < poly.m_count; ++i) {
    const float s = b2Dot(poly.m_normals[i], c - poly.m_vertices[i]);
    if (s > radius) return false;
    if (s > separation) {
      separation = s;
      normal_index = i;
    }
  }
  if (separation < b2_epsilon) return true;
  const b2Vec2 v1 = poly.m_vertices[normal_index];
  const b2Vec2 v2 = poly.m_vertices[normal_index + 1 < poly.m_count ? normal_index + 1 : 0];
  if (b2Dot(c - v1, v2 - v1) <= 0.0f) return b2DistanceSquared(c, v1) <= radius * radius;
  if (b2Dot(c - v2, v1 - v2) <= 0.0f) return b2DistanceSquared(c, v2) <= radius * radius;
  const b2Vec2 face_centre = 0.5f * (v1 + v2);
  return b2Dot(c - face_centre, poly.m_normals[normal_index]) <= radius;
}

// Exact overlap of two shapes. Circles against circles and polygons get the tests of Box2D's
// manifold routines (much cheaper than the general distance test), without the manifolds.
bool shapes_overlap(const b2Shape* a, int ia, const b2Transform& xa, const b2Shape* b, int ib,
                    const b2Transform& xb) {
  const b2Shape::Type ta = a->GetType(), tb = b->GetType();
  if (ta == b2Shape::e_circle || tb == b2Shape::e_circle) {
    const bool a_circle = ta == b2Shape::e_circle;
    const b2Shape* other = a_circle ? b : a;
    const auto* circle = static_cast<const b2CircleShape*>(a_circle ? a : b);
    const b2Transform& xc = a_circle ? xa : xb;
    const b2Transform& xo = a_circle ? xb : xa;
    const b2Vec2 centre = b2Mul(xc, circle->m_p);
    if (other->GetType() == b2Shape::e_circle) {
      const b2Vec2 d = centre - b2Mul(xo, static_cast<const b2CircleShape*>(other)->m_p);
      const float radius = other->m_radius + circle->m_radius;
      return b2Dot(d, d) <= radius * radius;
    }
    if (other->GetType() == b2Shape::e_polygon)
      return circle_touches_polygon(centre, circle->m_radius,
                                    *static_cast<const b2PolygonShape*>(other), xo);
  }
  return b2TestOverlap(a, ia, b, ib, xa, xb);
}

// Shapes that touch have overlapping boxes; a hair more than the shape's own box covers the
// rounding of the exact tests. (The proxies' boxes in the tree are fattened for motion: far
// more than a query needs.)
constexpr float kQueryMargin = 0.005f;

// The other way round: what a collider that moved now overlaps among the triggers that stood
// still (those that moved look for themselves).
struct StillTriggerQuery {
  PhysicsImpl& p;
  int self;
  b2Fixture* fixture;
  int child;
  const b2BroadPhase& broad_phase;
  std::vector<int>& found;
  std::uint64_t query;

  bool QueryCallback(int32 proxy_id) {
    auto* proxy = static_cast<b2FixtureProxy*>(broad_phase.GetUserData(proxy_id));
    b2Fixture* other = proxy->fixture;
    ColliderRec* t = p.rec_of(other);
    if (!t || !t->in_world || !t->trigger) return true;
    const int ti = p.index_of(*t);
    if (ti == self || other->GetBody() == fixture->GetBody()) return true;
    if (t->found_by == query || p.moved_since_last_step(*t)) return true;
    const ColliderRec& me = p.colliders[static_cast<std::size_t>(self)];
    if (!p.matrix.collide(t->layer, me.layer)) return true;
    if (shapes_overlap(other->GetShape(), proxy->childIndex, other->GetBody()->GetTransform(),
                       fixture->GetShape(), child, fixture->GetBody()->GetTransform()))
      p.mark_found(*t, query, found);
    return true;
  }
};

}  // namespace

void PhysicsImpl::mark_found(ColliderRec& c, std::uint64_t query, std::vector<int>& out) {
  c.found_by = query;
  out.push_back(index_of(c));
}

namespace {

// A kinematic body keeps its velocity through a step, so one at rest after the step did not move
// in it, though Box2D holds it awake while something dynamic touches it (a castle piece under
// falling debris).
bool standing_still(const b2Body& body) {
  return body.GetType() == b2_kinematicBody && body.GetLinearVelocity() == b2Vec2(0.0f, 0.0f) &&
         body.GetAngularVelocity() == 0.0f;
}

}  // namespace

bool PhysicsImpl::moved_since_last_step(ColliderRec& c) {
  if (c.moved_checked != steps) {
    c.moved_checked = steps;
    const BodyRec* b = c.body >= 0 ? &bodies[static_cast<std::size_t>(c.body)] : nullptr;
    const bool changed =
        c.built_at == steps || matrix_changed_at == steps || !b || b->moved_at == steps;
    c.moved = changed || (b->body && (b->awake_at == steps || b->body->IsAwake()) &&
                          !standing_still(*b->body));
  }
  return c.moved;
}

void PhysicsImpl::refresh_triggers() {
  triggers_dirty = false;
  triggers.clear();
  for (std::size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i].alive && colliders[i].in_world && colliders[i].trigger)
      triggers.push_back(static_cast<int>(i));
}

namespace {

// Sorts keys[from..] (pair keys of record indices: a few distinct bytes each) by bytes, least
// significant first, skipping the bytes all keys share: thousands of pairs every step.
void sort_pair_keys(std::vector<std::uint64_t>& keys, std::size_t from,
                    std::vector<std::uint64_t>& scratch) {
  const std::size_t n = keys.size() - from;
  if (n < 64) {
    std::sort(keys.begin() + static_cast<std::ptrdiff_t>(from), keys.end());
    return;
  }
  std::uint32_t counts[8][256] = {};
  for (std::size_t i = from; i < keys.size(); ++i)
    for (int d = 0; d < 8; ++d) ++counts[d][(keys[i] >> (8 * d)) & 0xFF];
  scratch.resize(n);
  std::uint64_t* src = keys.data() + from;
  std::uint64_t* dst = scratch.data();
  for (int d = 0; d < 8; ++d) {
    std::uint32_t* c = counts[d];
    if (c[(src[0] >> (8 * d)) & 0xFF] == n) continue;  // every key has this byte
    std::uint32_t sum = 0;
    for (int b = 0; b < 256; ++b) {
      const std::uint32_t here = c[b];
      c[b] = sum;
      sum += here;
    }
    for (std::size_t i = 0; i < n; ++i) dst[c[(src[i] >> (8 * d)) & 0xFF]++] = src[i];
    std::swap(src, dst);
  }
  if (src != keys.data() + from) std::copy(src, src + n, keys.data() + from);
}

}  // namespace

void PhysicsImpl::note_moving(int collider) {
  ColliderRec& c = colliders[static_cast<std::size_t>(collider)];
  if (c.noted_moving == tracking_seq) return;
  c.noted_moving = tracking_seq;
  moved_colliders.push_back(collider);
}

void PhysicsImpl::note_moving(const BodyRec& b) {
  for (int ci : b.colliders) note_moving(ci);
}

namespace {

// How far around a trigger its cache reaches: a blast area or a shot moving a few units a
// second refills it every few steps.
constexpr float kCacheMargin = 0.5f;

struct CacheFill {
  const b2BroadPhase& broad_phase;
  std::vector<TriggerCache::Near>& near;
  bool QueryCallback(int32 proxy_id) {
    auto* proxy = static_cast<b2FixtureProxy*>(broad_phase.GetUserData(proxy_id));
    near.push_back({proxy->fixture, proxy->childIndex, proxy->aabb});
    return true;
  }
};

// Adds what moved to the caches of the triggers whose surroundings it now reaches.
struct MovedNear {
  std::vector<TriggerCache>& caches;
  const b2DynamicTree& tree;
  std::uint64_t epoch;
  int mover;  // its collider record
  bool mover_is_trigger;
  b2Fixture* fixture;
  int child;
  const b2AABB& box;
  bool QueryCallback(int32 leaf) {
    const auto t = static_cast<int>(reinterpret_cast<std::uintptr_t>(tree.GetUserData(leaf)) - 1);
    // A pair of triggers is the lower one's to find, and a trigger never pairs with itself.
    if (t == mover || (mover_is_trigger && mover < t)) return true;
    TriggerCache& cache = caches[static_cast<std::size_t>(t)];
    if (cache.epoch != epoch || !b2TestOverlap(cache.box, box)) return true;
    // Movers come after what the filling found; one already there may be listed twice, which
    // the tracking's own once-per-query mark makes harmless.
    for (std::size_t k = cache.filled; k < cache.near.size(); ++k)
      if (TriggerCache::Near& n = cache.near[k]; n.fixture == fixture && n.child == child) {
        n.box = box;
        return true;
      }
    cache.near.push_back({fixture, child, box});
    return true;
  }
};

}  // namespace

void PhysicsImpl::fill_trigger_cache(int trigger, const b2AABB& box) {
  TriggerCache& cache = trigger_caches[static_cast<std::size_t>(trigger)];
  cache.box = box;
  cache.box.lowerBound -= b2Vec2(kCacheMargin, kCacheMargin);
  cache.box.upperBound += b2Vec2(kCacheMargin, kCacheMargin);
  cache.near.clear();
  CacheFill fill{b2.GetContactManager().m_broadPhase, cache.near};
  b2.GetContactManager().m_broadPhase.Query(&fill, cache.box);
  cache.filled = cache.near.size();
  if (cache.leaf < 0 || cache.epoch != caches_epoch)
    cache.leaf = trigger_boxes->CreateProxy(
        cache.box, reinterpret_cast<void*>(static_cast<std::uintptr_t>(trigger) + 1));
  else
    trigger_boxes->MoveProxy(cache.leaf, cache.box, b2Vec2(0.0f, 0.0f));
  cache.epoch = caches_epoch;
}

// A trigger that moved is tested against what lies near it: its cache of the broad phase,
// refilled when the trigger leaves the cache's box, with everything that moved since added as it
// moves. A trigger that stood still is found by what moved.
void PhysicsImpl::track_triggers() {
  if (triggers_dirty) refresh_triggers();
  next_pairs.clear();
  ++tracking_seq;
  if (triggers.empty() && pairs.empty()) {
    moved_colliders.clear();
    return;
  }
  // Pairs where neither side moved or changed keep their answer; only the others are tested.
  // (The later made side first: it is most often the trigger, moving, and its record is at hand.)
  for (std::uint64_t key : pairs)
    if (!moved_since_last_step(colliders[static_cast<std::size_t>(key & 0xFFFFFFFFu)]) &&
        !moved_since_last_step(colliders[static_cast<std::size_t>(key >> 32)]))
      next_pairs.push_back(key);
  const std::size_t carried = next_pairs.size();

  if (!trigger_boxes || caches_epoch != fixture_epoch || matrix_changed_at == steps) {
    trigger_boxes = std::make_unique<b2DynamicTree>();
    trigger_caches.clear();
    caches_epoch = fixture_epoch;
  }
  if (trigger_caches.size() < colliders.size()) trigger_caches.resize(colliders.size());
  for (int m : moved_colliders) {
    const ColliderRec& mc = colliders[static_cast<std::size_t>(m)];
    if (!mc.alive || !mc.in_world) continue;
    for (b2Fixture* f : mc.fixtures)
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        const b2AABB& box = f->GetAABB(child);
        MovedNear q{trigger_caches, *trigger_boxes, caches_epoch, m, mc.trigger, f, child, box};
        trigger_boxes->Query(&q, box);
      }
  }

  // A trigger that moved or changed looks for everything it overlaps now.
  std::uint32_t still_layers = 0;  // the layers of the triggers that stood still
  for (int t : triggers) {
    ColliderRec& tr = colliders[static_cast<std::size_t>(t)];
    if (!tr.alive || !tr.in_world || !tr.trigger) continue;
    if (!moved_since_last_step(tr)) {
      if (tr.layer >= 0 && tr.layer < kLayerCount) still_layers |= 1u << tr.layer;
      continue;
    }
    found_scratch.clear();
    const std::uint64_t query = ++query_seq;
    // The trigger's own boxes now (a hair more: the rounding of the exact tests), and all of them.
    trigger_boxes_scratch.clear();
    b2AABB all{};
    for (b2Fixture* f : tr.fixtures)
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
        box.lowerBound -= b2Vec2(kQueryMargin, kQueryMargin);
        box.upperBound += b2Vec2(kQueryMargin, kQueryMargin);
        if (trigger_boxes_scratch.empty())
          all = box;
        else
          all.Combine(box);
        trigger_boxes_scratch.push_back({f, child, box});
      }
    if (trigger_boxes_scratch.empty()) continue;
    TriggerCache& cache = trigger_caches[static_cast<std::size_t>(t)];
    if (cache.epoch != caches_epoch || !cache.box.Contains(all)) fill_trigger_cache(t, all);
    for (std::size_t k = 0; k < cache.near.size(); ++k) {
      const TriggerCache::Near& n = cache.near[k];
      // Its box, as of when it last moved, holds it: most near things are not near enough.
      if (!b2TestOverlap(n.box, all)) continue;
      b2Fixture* other = n.fixture;
      const int other_child = n.child;
      ColliderRec* o = rec_of(other);
      if (!o || !o->in_world || o->found_by == query) continue;
      const int oi = index_of(*o);
      if (oi == t || other->GetBody() == tr.fixtures.front()->GetBody()) continue;
      if (o->trigger && oi < t) continue;  // that trigger's own query finds this pair
      if (!matrix.collide(tr.layer, o->layer)) continue;
      for (const TriggerPart& part : trigger_boxes_scratch) {
        if (trigger_boxes_scratch.size() > 1 && !b2TestOverlap(part.box, n.box)) continue;
        if (shapes_overlap(part.fixture->GetShape(), part.child,
                           part.fixture->GetBody()->GetTransform(), other->GetShape(), other_child,
                           other->GetBody()->GetTransform())) {
          mark_found(*o, query, found_scratch);
          break;
        }
      }
    }
    for (int o : found_scratch) next_pairs.push_back(pair_key(t, o));
  }
  // A trigger that stood still can only have met what moved: each collider that moved looks for
  // the still triggers it overlaps. A still castle costs nothing, however many sensors it has.
  std::uint32_t meets_still[kLayerCount] = {};  // by layer: the still layers it collides with
  for (int a = 0; a < kLayerCount && still_layers; ++a)
    for (int b = 0; b < kLayerCount; ++b)
      if (((still_layers >> b) & 1u) && matrix.collide(a, b)) meets_still[a] |= 1u << b;
  if (still_layers) {
    const b2BroadPhase& bp = b2.GetContactManager().m_broadPhase;
    for (int i : moved_colliders) {
      ColliderRec& c = colliders[static_cast<std::size_t>(i)];
      if (!c.alive || !c.in_world || !moved_since_last_step(c)) continue;
      if (c.layer < 0 || c.layer >= kLayerCount || !meets_still[c.layer]) continue;
      found_scratch.clear();
      const std::uint64_t query = ++query_seq;
      for (b2Fixture* f : c.fixtures)
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          StillTriggerQuery q{*this, i, f, child, bp, found_scratch, query};
          bp.Query(&q, f->GetAABB(child));
        }
      for (int t : found_scratch) next_pairs.push_back(pair_key(t, i));
    }
  }
  moved_colliders.clear();
  // A moved trigger meeting a moved one, or a still one it found as the other side also looked:
  // each pair once.
  sort_pair_keys(next_pairs, carried, sort_scratch);
  next_pairs.erase(
      std::unique(next_pairs.begin() + static_cast<std::ptrdiff_t>(carried), next_pairs.end()),
      next_pairs.end());
  std::inplace_merge(next_pairs.begin(), next_pairs.begin() + static_cast<std::ptrdiff_t>(carried),
                     next_pairs.end());
  // Differences with the last step: exits first, then entries, each in pair order.
  gone_pairs.clear();
  come_pairs.clear();
  std::set_difference(pairs.begin(), pairs.end(), next_pairs.begin(), next_pairs.end(),
                      std::back_inserter(gone_pairs));
  std::set_difference(next_pairs.begin(), next_pairs.end(), pairs.begin(), pairs.end(),
                      std::back_inserter(come_pairs));
  pairs.swap(next_pairs);
  auto report = [this](std::uint64_t key, bool enter) {
    ColliderRec& a = colliders[static_cast<std::size_t>(key >> 32)];
    ColliderRec& b = colliders[static_cast<std::size_t>(key & 0xFFFFFFFFu)];
    const int delta = enter ? 1 : -1;
    a.pair_count += delta;
    b.pair_count += delta;
    trigger_reports.push_back({enter, a.object_ref, b.collider, key});
    trigger_reports.push_back({enter, b.object_ref, a.collider, key});
  };
  for (std::uint64_t key : gone_pairs) report(key, false);
  for (std::uint64_t key : come_pairs) report(key, true);
}

void PhysicsImpl::drop_pairs_of(int index, bool report_now,
                                const std::vector<std::uint64_t>* unannounced) {
  if (colliders[static_cast<std::size_t>(index)].pair_count <= 0) return;
  const auto me = static_cast<std::uint64_t>(index);
  std::vector<std::uint64_t> mine;
  std::erase_if(pairs, [&](std::uint64_t key) {
    if ((key >> 32) != me && (key & 0xFFFFFFFFu) != me) return false;
    mine.push_back(key);
    return true;
  });
  std::vector<TriggerReport> out;
  for (std::uint64_t key : mine) {
    ColliderRec& a = colliders[static_cast<std::size_t>(key >> 32)];
    ColliderRec& b = colliders[static_cast<std::size_t>(key & 0xFFFFFFFFu)];
    --a.pair_count;
    --b.pair_count;
    if (unannounced &&
        std::find(unannounced->begin(), unannounced->end(), key) != unannounced->end())
      continue;
    out.push_back({false, a.object_ref, b.collider, key});
    out.push_back({false, b.object_ref, a.collider, key});
  }
  if (!report_now) {
    trigger_reports.insert(trigger_reports.end(), out.begin(), out.end());
    return;
  }
  for (TriggerReport& r : out) deliver_trigger(r);
}

void PhysicsImpl::deliver_contact(ContactReport& r, bool to_a) {
  if (!(to_a ? r.listen_a : r.listen_b)) return;
  GameObject* o = (to_a ? r.object_a : r.object_b).get();
  if (!o || !o->active()) return;
  if (r.contact) {  // a stay: its points, unless an earlier report's handler ended the contact
    if (std::find(ended.begin(), ended.end(), r.contact) == ended.end()) {
      b2WorldManifold wm;
      r.contact->GetWorldManifold(&wm);
      r.normal = wm.normal;
      r.point_count = std::min(2, r.contact->GetManifold()->pointCount);
      for (int k = 0; k < r.point_count; ++k) r.points[k] = wm.points[k];
    }
    r.contact = nullptr;
  }
  Collision c;
  c.collider = to_a ? r.b : r.a;
  c.game_object = to_a ? r.object_b : r.object_a;
  c.rigidbody = to_a ? r.body_b : r.body_a;
  c.own_collider = to_a ? r.a : r.b;
  const b2Vec2 rel = to_a ? r.velocity_b - r.velocity_a : r.velocity_a - r.velocity_b;
  c.relative_velocity = from_b2(rel);
  c.own_velocity = from_b2(to_a ? r.velocity_a : r.velocity_b);
  c.other_velocity = from_b2(to_a ? r.velocity_b : r.velocity_a);
  c.normal = from_b2(to_a ? -r.normal : r.normal);
  c.point_count = r.point_count;
  for (int k = 0; k < r.point_count; ++k) c.points[k] = from_b2(r.points[k]);
  const std::uint32_t wanted = r.kind == ReportKind::Begin  ? Component::kCollisionBegin
                               : r.kind == ReportKind::Stay ? Component::kCollisionStay
                                                            : Component::kCollisionEnd;
  const Ref<GameObject> guard(o);
  for (std::size_t k = 0; k < o->components().size(); ++k) {
    Component* comp = o->components()[k].get();
    if (comp->destroyed() || !(comp->callbacks() & wanted)) continue;
    switch (r.kind) {
      case ReportKind::Begin:
        comp->on_collision_begin(c);
        break;
      case ReportKind::Stay:
        comp->on_collision_stay(c);
        break;
      case ReportKind::End:
        comp->on_collision_end(c);
        break;
    }
    if (!guard.get() || !o->active()) return;
  }
}

void PhysicsImpl::deliver_trigger(TriggerReport& r) {
  if (r.cancelled) return;
  GameObject* o = r.receiver.get();
  if (!o || !o->active() || o->destroyed()) return;
  const Ref<GameObject> guard(o);
  for (std::size_t k = 0; k < o->components().size(); ++k) {
    Component* comp = o->components()[k].get();
    if (comp->destroyed() || !(comp->callbacks() & Component::kTrigger)) continue;
    if (r.enter)
      comp->on_trigger_enter(*r.other);
    else
      comp->on_trigger_exit(*r.other);
    if (!guard.get() || !o->active()) return;
  }
}

void PhysicsImpl::forget_reports_for(const GameObject& o) {
  const HandleId id = o.handle();
  auto mute = [id](std::vector<ContactReport>& list) {
    for (ContactReport& r : list) {
      if (r.object_a.id() == id) r.listen_a = false;
      if (r.object_b.id() == id) r.listen_b = false;
    }
  };
  mute(contact_reports);
  if (delivering_contact_list) mute(*delivering_contact_list);
  for (TriggerReport& r : trigger_reports)
    if (r.receiver.id() == id) r.cancelled = true;
  if (delivering_triggers)
    for (TriggerReport& r : *delivering_triggers)
      if (r.receiver.id() == id) r.cancelled = true;
}

void PhysicsImpl::deliver() {
  std::vector<ContactReport> contacts;
  contacts.swap(contact_reports);
  delivering_contacts = true;
  ended.clear();
  delivering_contact_list = &contacts;
  for (ContactReport& r : contacts) {
    deliver_contact(r, true);
    deliver_contact(r, false);
  }
  delivering_contact_list = nullptr;
  delivering_contacts = false;
  ended.clear();
  std::vector<TriggerReport> batch;
  batch.swap(trigger_reports);
  delivering_triggers = &batch;
  for (delivering_index = 0; delivering_index < batch.size(); ++delivering_index)
    deliver_trigger(batch[delivering_index]);
  delivering_triggers = nullptr;
  delivering_index = 0;
}

}  // namespace kb::detail

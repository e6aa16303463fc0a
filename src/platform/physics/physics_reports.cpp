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
                             b2Fixture* fb) {
  ContactReport r{};
  r.kind = kind;
  r.listen_a = ra.listens;
  r.listen_b = rb.listens;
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

bool PhysicsImpl::listens(ColliderRec& c) {
  const auto& list = c.object->components();
  if (c.object->component_serial() != c.components_seen) {
    c.components_seen = c.object->component_serial();
    c.listens = false;
    for (const auto& comp : list) {
      const Component* p = comp.get();
      if (p->destroyed()) continue;
      if (!dynamic_cast<const Collider*>(p) && !dynamic_cast<const Rigidbody*>(p) &&
          !dynamic_cast<const Joint*>(p) && !dynamic_cast<const AreaEffector*>(p) &&
          !dynamic_cast<const PointEffector*>(p) && !dynamic_cast<const TapShape*>(p)) {
        c.listens = true;
        break;
      }
    }
  }
  return c.listens;
}

// Reports nobody could hear are not made: objects holding only physics parts ignore them.
bool PhysicsImpl::any_listens(b2Fixture* a, b2Fixture* b) {
  ColliderRec* ra = rec_of(a);
  ColliderRec* rb = rec_of(b);
  if (!ra || !rb) return false;
  const bool la = listens(*ra), lb = listens(*rb);  // both refreshed: the flags are used apart
  return la || lb;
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
  if (!any_listens(fa, fb)) return;
  const BodyRec* ba = body_rec(bodies, fa->GetBody());
  const BodyRec* bb = body_rec(bodies, fb->GetBody());
  ContactReport r = contact_report(ReportKind::Begin, bodies, *ra, *rb, fa, fb);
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
  if (!any_listens(fa, fb)) return;
  ContactReport r = contact_report(ReportKind::End, bodies, *ra, *rb, fa, fb);
  // A side that is going inactive (the reason the contact ends) hears nothing, even if it is
  // active again by the time the report goes out.
  r.listen_a = ra->listens && ra->object->active();
  r.listen_b = rb->listens && rb->object->active();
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
  std::sort(begun.begin(), begun.end());
  for (b2Contact* c = b2.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake()) continue;  // resting: quiet
    if (!any_listens(fa, fb)) continue;
    const ColliderRec* ra = rec_of(fa);
    const ColliderRec* rb = rec_of(fb);
    if (ra->multi_fixture || rb->multi_fixture) {  // once per collider pair
      auto it = multi_contacts.find(pair_key(index_of(*ra), index_of(*rb)));
      if (it == multi_contacts.end() || it->second.begun_in == steps ||
          it->second.stayed_in == steps)
        continue;
      it->second.stayed_in = steps;
    } else if (std::binary_search(begun.begin(), begun.end(), static_cast<const b2Contact*>(c))) {
      continue;
    }
    ContactReport r = contact_report(ReportKind::Stay, bodies, *ra, *rb, fa, fb);
    r.contact = c;
    contact_reports.push_back(r);
  }
}

namespace {

// Exact overlap of two shapes. Circles against circles and polygons take Box2D's manifold
// routines, much cheaper than the general distance test.
bool shapes_overlap(const b2Shape* a, int ia, const b2Transform& xa, const b2Shape* b, int ib,
                    const b2Transform& xb) {
  const b2Shape::Type ta = a->GetType(), tb = b->GetType();
  if (ta == b2Shape::e_circle || tb == b2Shape::e_circle) {
    const bool a_circle = ta == b2Shape::e_circle;
    const b2Shape* other = a_circle ? b : a;
    const auto* circle = static_cast<const b2CircleShape*>(a_circle ? a : b);
    const b2Transform& xc = a_circle ? xa : xb;
    const b2Transform& xo = a_circle ? xb : xa;
    b2Manifold m;
    if (other->GetType() == b2Shape::e_circle) {
      b2CollideCircles(&m, static_cast<const b2CircleShape*>(other), xo, circle, xc);
      return m.pointCount > 0;
    }
    if (other->GetType() == b2Shape::e_polygon) {
      b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(other), xo, circle, xc);
      return m.pointCount > 0;
    }
  }
  return b2TestOverlap(a, ia, b, ib, xa, xb);
}

struct OverlapQuery {
  PhysicsImpl& p;
  int trigger;
  b2Fixture* fixture;
  int child;
  const b2BroadPhase& broad_phase;
  std::vector<int>& found;
  bool trigger_moved;
  std::uint64_t query;

  bool QueryCallback(int32 proxy_id) {
    auto* proxy = static_cast<b2FixtureProxy*>(broad_phase.GetUserData(proxy_id));
    b2Fixture* other = proxy->fixture;
    ColliderRec* o = p.rec_of(other);
    if (!o || !o->in_world) return true;
    const int oi = p.index_of(*o);
    if (oi == trigger || other->GetBody() == fixture->GetBody()) return true;
    if (o->trigger && oi < trigger) return true;  // that trigger's own query finds this pair
    const ColliderRec& t = p.colliders[static_cast<std::size_t>(trigger)];
    if (!p.matrix.collide(t.layer, o->layer)) return true;
    if (o->found_by == query) return true;
    // Neither side has moved or changed since the last step: the answer is the last one.
    if (!trigger_moved && !p.moved_since_last_step(*o)) return true;  // carried over
    if (shapes_overlap(fixture->GetShape(), child, fixture->GetBody()->GetTransform(),
                       other->GetShape(), proxy->childIndex, other->GetBody()->GetTransform()))
      p.mark_found(*o, query, found);
    return true;
  }
};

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

bool PhysicsImpl::moved_since_last_step(ColliderRec& c) {
  if (c.moved_checked != steps) {
    c.moved_checked = steps;
    const BodyRec* b = c.body >= 0 ? &bodies[static_cast<std::size_t>(c.body)] : nullptr;
    c.moved = c.built_at == steps || matrix_changed_at == steps || !b || b->moved_at == steps ||
              b->awake_before || (b->body && b->body->IsAwake());
  }
  return c.moved;
}

void PhysicsImpl::track_triggers() {
  if (triggers_dirty) {
    triggers_dirty = false;
    triggers.clear();
    for (std::size_t i = 0; i < colliders.size(); ++i)
      if (colliders[i].alive && colliders[i].in_world && colliders[i].trigger)
        triggers.push_back(static_cast<int>(i));
  }
  next_pairs.clear();
  if (triggers.empty() && pairs.empty()) return;
  // Pairs where neither side moved or changed keep their answer; only the others are tested.
  for (std::uint64_t key : pairs)
    if (!moved_since_last_step(colliders[static_cast<std::size_t>(key >> 32)]) &&
        !moved_since_last_step(colliders[static_cast<std::size_t>(key & 0xFFFFFFFFu)]))
      next_pairs.push_back(key);
  const std::size_t carried = next_pairs.size();
  const b2BroadPhase& bp = b2.GetContactManager().m_broadPhase;
  std::vector<int> found;
  // A trigger that moved or changed looks for everything it overlaps now.
  std::uint32_t still_layers = 0;  // the layers of the triggers that stood still
  for (int t : triggers) {
    ColliderRec& tr = colliders[static_cast<std::size_t>(t)];
    if (!tr.alive || !tr.in_world || !tr.trigger) continue;
    if (!moved_since_last_step(tr)) {
      if (tr.layer >= 0 && tr.layer < kLayerCount) still_layers |= 1u << tr.layer;
      continue;
    }
    found.clear();
    const std::uint64_t query = ++query_seq;
    for (b2Fixture* f : tr.fixtures)
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        OverlapQuery q{*this, t, f, child, bp, found, true, query};
        bp.Query(&q, f->GetAABB(child));
      }
    for (int o : found) next_pairs.push_back(pair_key(t, o));
  }
  // A trigger that stood still can only have met what moved: each collider that moved looks for
  // the still triggers it overlaps. A still castle costs nothing, however many sensors it has.
  std::uint32_t meets_still[kLayerCount] = {};  // by layer: the still layers it collides with
  for (int a = 0; a < kLayerCount && still_layers; ++a)
    for (int b = 0; b < kLayerCount; ++b)
      if (((still_layers >> b) & 1u) && matrix.collide(a, b)) meets_still[a] |= 1u << b;
  if (still_layers)
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      ColliderRec& c = colliders[i];
      if (!c.alive || !c.in_world || !moved_since_last_step(c)) continue;
      if (c.layer < 0 || c.layer >= kLayerCount || !meets_still[c.layer]) continue;
      found.clear();
      const std::uint64_t query = ++query_seq;
      for (b2Fixture* f : c.fixtures)
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          StillTriggerQuery q{*this, static_cast<int>(i), f, child, bp, found, query};
          bp.Query(&q, f->GetAABB(child));
        }
      for (int t : found) next_pairs.push_back(pair_key(t, static_cast<int>(i)));
    }
  // A moved trigger meeting a moved one, or a still one it found as the other side also looked:
  // each pair once.
  std::sort(next_pairs.begin() + static_cast<std::ptrdiff_t>(carried), next_pairs.end());
  next_pairs.erase(
      std::unique(next_pairs.begin() + static_cast<std::ptrdiff_t>(carried), next_pairs.end()),
      next_pairs.end());
  std::inplace_merge(next_pairs.begin(), next_pairs.begin() + static_cast<std::ptrdiff_t>(carried),
                     next_pairs.end());
  // Differences with the last step: exits first, then entries, each in pair order.
  std::vector<std::uint64_t> gone, come;
  std::set_difference(pairs.begin(), pairs.end(), next_pairs.begin(), next_pairs.end(),
                      std::back_inserter(gone));
  std::set_difference(next_pairs.begin(), next_pairs.end(), pairs.begin(), pairs.end(),
                      std::back_inserter(come));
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
  for (std::uint64_t key : gone) report(key, false);
  for (std::uint64_t key : come) report(key, true);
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
  const Ref<GameObject> guard(o);
  for (std::size_t k = 0; k < o->components().size(); ++k) {
    Component* comp = o->components()[k].get();
    if (comp->destroyed()) continue;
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
    if (comp->destroyed()) continue;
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

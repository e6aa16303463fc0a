// Collision reports from Box2D's contacts, and the delivery of every report after a step.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/tap_shape.h"

namespace kb::detail {
namespace {

// Queues contact reports while Box2D runs and hands them, with the trigger reports, to components
// once the step is over. BeginContact and EndContact turn Box2D's callbacks into begin and end
// reports, add_stays() adds reports for contacts that go on, and deliver() then runs the handlers.
// Handlers can destroy objects, end contacts or queue more reports, so delivery works on
// swapped-out lists and rechecks refs and flags as it goes. Colliders made of several fixtures are
// counted per pair in multi_contacts, so the pair begins and ends once.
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

// The smaller index goes in the upper 32 bits, so (7, 3) and (3, 7) both give 3 << 32 | 7 and a
// pair has a single key whatever its order. Indices must not be negative.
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
  // Something changed somewhere in the world, but the mask is rebuilt only when this object's own
  // serial has moved.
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
  // sweep_continuous asks this too, so a change here also alters what fast bodies stop at.
  return ra && rb && matrix.collide(ra->layer, rb->layer);
}

void PhysicsImpl::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const ColliderRec* ra = rec_of(fa);
  const ColliderRec* rb = rec_of(fb);
  // Noted before any return, so that add_stays() can leave out a stay in the step where the
  // contact began.
  if (in_step) begun.push_back(contact);
  if (!ra || !rb || fa->IsSensor() || fb->IsSensor()) return;
  // The count must move before the listener test: skipping it when nobody listens would leave the
  // matching end unbalanced.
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
  // deliver_contact() checks this list so that it does not read a contact Box2D has already ended.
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

// Counts touching fixture pairs per collider pair and returns true only on the first touch and the
// last release. Two fixture contacts give +1 to 1 (true), +1 to 2 (false), -1 to 1 (false) and -1
// to 0 (true, entry erased).
bool PhysicsImpl::multi_pair_changes(const ColliderRec& a, const ColliderRec& b, int delta) {
  const std::uint64_t key = pair_key(index_of(a), index_of(b));
  if (delta > 0) {
    ColliderContacts& pair = multi_contacts[key];
    if (pair.touching++ > 0) return false;
    // solve() raises steps only after Box2D's step. A pair begun while steps is 41 stores 42,
    // which equals steps when add_stays() runs, so no stay follows in the same step.
    pair.begun_in = steps + 1;
    return true;
  }
  auto it = multi_contacts.find(key);
  if (it == multi_contacts.end()) return false;
  if (--it->second.touching > 0) return false;
  multi_contacts.erase(it);
  return true;
}

// Box2D calls this when a joint goes away with one of its bodies; the Joint must drop the pointer
// or it would refer to freed memory.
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
      // Several fixture contacts can belong to one pair, so stayed_in marks the pair as done for
      // this step, and begun_in keeps a new pair quiet.
      auto it = multi_contacts.find(pair_key(index_of(*ra), index_of(*rb)));
      if (it == multi_contacts.end() || it->second.begun_in == steps ||
          it->second.stayed_in == steps)
        continue;
      it->second.stayed_in = steps;
    } else if (std::binary_search(begun.begin(), begun.end(), static_cast<const b2Contact*>(c))) {
      continue;
    }
    ContactReport r = contact_report(ReportKind::Stay, bodies, *ra, *rb, fa, fb, la, lb);
    // The points are read at delivery, so the contact is kept here and nothing is worked out for a
    // report that is not heard in the end.
    r.contact = c;
    contact_reports.push_back(r);
  }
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
    // Cleared after the first listening side, so the second reuses the same points and does not go
    // back to a contact that a handler may have ended.
    r.contact = nullptr;
  }
  Collision c;
  c.collider = to_a ? r.b : r.a;
  c.game_object = to_a ? r.object_b : r.object_a;
  c.rigidbody = to_a ? r.body_b : r.body_a;
  c.own_collider = to_a ? r.a : r.b;
  // Other minus own: with own velocity 5 and the other -3 along an axis, the result is -8.
  const b2Vec2 rel = to_a ? r.velocity_b - r.velocity_a : r.velocity_a - r.velocity_b;
  c.relative_velocity = from_b2(rel);
  c.own_velocity = from_b2(to_a ? r.velocity_a : r.velocity_b);
  c.other_velocity = from_b2(to_a ? r.velocity_b : r.velocity_a);
  // Box2D's normal runs from fixture A to fixture B; turning it for side a makes it point towards
  // the receiver on both sides.
  c.normal = from_b2(to_a ? -r.normal : r.normal);
  c.point_count = r.point_count;
  for (int k = 0; k < r.point_count; ++k) c.points[k] = from_b2(r.points[k]);
  const std::uint32_t wanted = r.kind == ReportKind::Begin  ? Component::kCollisionBegin
                               : r.kind == ReportKind::Stay ? Component::kCollisionStay
                                                            : Component::kCollisionEnd;
  const Ref<GameObject> guard(o);
  // Indexed, with the size read again each turn, because a handler may add components and move the
  // vector's storage.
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
    // The handler may have destroyed or deactivated its object; the remaining components then hear
    // nothing.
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
  // deliver() has swapped the running batch out of the queue, so it must be muted separately.
  if (delivering_contact_list) mute(*delivering_contact_list);
  for (TriggerReport& r : trigger_reports)
    if (r.receiver.id() == id) r.cancelled = true;
  if (delivering_triggers)
    for (TriggerReport& r : *delivering_triggers)
      if (r.receiver.id() == id) r.cancelled = true;
}

void PhysicsImpl::deliver() {
  std::vector<ContactReport> contacts;
  // Swapping leaves the queue empty, so reports made by handlers wait for the next delivery
  // instead of growing the list being walked.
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
  // Taken only after the contacts are delivered, so trigger reports queued by contact handlers
  // still go out in this call.
  batch.swap(trigger_reports);
  delivering_triggers = &batch;
  for (delivering_index = 0; delivering_index < batch.size(); ++delivering_index)
    deliver_trigger(batch[delivering_index]);
  delivering_triggers = nullptr;
  delivering_index = 0;
}

}  // namespace kb::detail

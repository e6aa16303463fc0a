// Matching the game's components with Box2D before each step, and the step itself.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_internal.h"

namespace kb {

namespace detail {
namespace {

b2BodyType to_b2_type(BodyType t) {
  switch (t) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      break;
  }
  return b2_staticBody;
}

// A kinematic body at rest is held as a Box2D static body. It moves no more than one would, and
// Box2D then neither joins the islands of the bodies resting on it (debris lying on a frozen
// castle falls asleep by itself, not when the whole castle's debris is still) nor keeps it awake.
b2BodyType b2_type_for(BodyType t, b2Vec2 velocity, float angular_velocity) {
  if (t == BodyType::Kinematic && velocity == b2Vec2(0.0f, 0.0f) && angular_velocity == 0.0f)
    return b2_staticBody;
  return to_b2_type(t);
}

}  // namespace

PhysicsImpl::PhysicsImpl(World& w) : world(w), b2(b2Vec2(0.0f, -9.81f)) {
  b2.SetContactFilter(this);
  b2.SetContactListener(this);
  b2.SetDestructionListener(this);
  b2.SetContinuousPhysics(false);  // only the bodies that ask for it: see physics_sweep.cpp
  b2BodyDef def;
  ground = b2.CreateBody(&def);
  matrix = w.layer_matrix();
  w.watch_transform_writes();
}

PhysicsImpl::~PhysicsImpl() {
  for (auto& b : bodies)
    if (b.rigidbody) b.rigidbody->body_ = nullptr;
}

// --- components joining and leaving

void PhysicsImpl::add_rigidbody(Rigidbody& rb) {
  GameObject& o = rb.game_object();
  if (rigidbody_of.count(&o)) {
    log_warn("physics: \"", o.name(), "\" has two Rigidbody components; the second is ignored");
    return;
  }
  const int i = new_body_record(o);
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  b.rigidbody = &rb;
  b.rigidbody_ref = Ref<Rigidbody>(rb);
  rb.record_ = i;
  rigidbody_of[&o] = i;
  if (rb.force_ != Vec2{} || rb.impulse_ != Vec2{} || rb.torque_ != 0.0f ||
      rb.angular_impulse_ != 0.0f)
    queue_forces(i);
  // Colliders on this object and below may belong to the new body now.
  std::vector<Collider*> below;
  o.collect_in_children<Collider>(below);
  for (Collider* c : below)
    if (c->record_ >= 0) {
      colliders[static_cast<std::size_t>(c->record_)].needs_resolve = true;
      queue_collider(c->record_);
    }
}

void PhysicsImpl::remove_rigidbody(Rigidbody& rb) {
  const int i = rb.record_;
  if (i < 0) return;
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  if (b.body) {
    rb.start_velocity_ = from_b2(b.body->GetLinearVelocity());
    rb.start_angular_velocity_ = b.body->GetAngularVelocity();
  }
  rb.record_ = -1;
  destroy_body(i);
}

// --- bodies

// A fresh record for a body of `o`, reusing a freed slot where there is one.
int PhysicsImpl::new_body_record(GameObject& o) {
  int i;
  if (!free_bodies.empty()) {
    i = free_bodies.back();
    free_bodies.pop_back();
  } else {
    i = static_cast<int>(bodies.size());
    bodies.emplace_back();
  }
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  b = BodyRec{};
  b.alive = true;
  b.object = &o;
  b.object_ref = Ref<GameObject>(o);
  b.seq = ++body_seq;
  body_order.push_back(i);
  ++live_bodies;
  queue_body(i);
  return i;
}

// --- what the next sync looks at

void PhysicsImpl::queue_body(int i) {
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  if (b.queued) return;
  b.queued = true;
  queued_bodies.push_back(i);
}

void PhysicsImpl::queue_collider(int i) {
  ColliderRec& c = colliders[static_cast<std::size_t>(i)];
  if (c.queued) return;
  c.queued = true;
  queued_colliders.push_back(i);
}

void PhysicsImpl::queue_mass(BodyRec& b) {
  b.mass_dirty = true;
  if (b.mass_queued) return;
  b.mass_queued = true;
  queued_masses.push_back(static_cast<int>(&b - bodies.data()));
}

void PhysicsImpl::queue_forces(int i) {
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  if (b.force_queued) return;
  b.force_queued = true;
  force_bodies.push_back(i);
}

// A written transform moves the bodies and colliders on its object and on everything below it.
void PhysicsImpl::queue_written(GameObject& o) {
  if (auto it = rigidbody_of.find(&o); it != rigidbody_of.end()) queue_body(it->second);
  if (auto it = static_of.find(&o); it != static_of.end()) queue_body(it->second);
  for (const auto& comp : o.components())
    if (const auto* c = component_cast<Collider>(comp.get()); c && c->record_ >= 0)
      queue_collider(c->record_);
  for (GameObject* child : o.transform().children()) queue_written(*child);
}

int PhysicsImpl::static_body_for(GameObject& o) {
  auto it = static_of.find(&o);
  if (it != static_of.end()) return it->second;
  const int i = new_body_record(o);
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  static_of[&o] = i;
  create_b2_body(b);
  return i;
}

void PhysicsImpl::create_b2_body(BodyRec& b) {
  const int index = static_cast<int>(&b - bodies.data());
  Transform& t = b.object->transform();
  Vec2 p = t.position();
  float deg = t.rotation();
  if (!p.finite() || !std::isfinite(deg)) {
    log_error("physics: \"", b.object->name(), "\" has a non-finite pose; its body starts at 0,0");
    p = {};
    deg = 0.0f;
    t.set_pose_from_physics(p, deg);
  }
  b2BodyDef def;
  def.position = to_b2(p);
  def.angle = deg * kDegToRad;
  def.userData.pointer = static_cast<std::uintptr_t>(index) + 1;
  if (Rigidbody* rb = b.rigidbody) {
    def.type = b2_type_for(rb->body_type, to_b2(rb->start_velocity_), rb->start_angular_velocity_);
    // Box2D keeps the velocity given to a static body and moves it by that whenever it shares an
    // island with a body in motion: a static body starts at rest.
    if (def.type != b2_staticBody) {
      def.linearVelocity = to_b2(rb->start_velocity_);
      def.angularVelocity = rb->start_angular_velocity_;
    }
    def.gravityScale = std::isfinite(rb->gravity_scale) ? rb->gravity_scale : 1.0f;
    def.linearDamping =
        std::isfinite(rb->linear_damping) ? std::max(0.0f, rb->linear_damping.get()) : 0.0f;
    def.angularDamping =
        std::isfinite(rb->angular_damping) ? std::max(0.0f, rb->angular_damping.get()) : 0.0f;
    def.fixedRotation = rb->fixed_rotation;
    def.bullet = rb->continuous;
    b.type = rb->body_type;
    b.gravity_scale = rb->gravity_scale;
    b.linear_damping = rb->linear_damping;
    b.angular_damping = rb->angular_damping;
    b.fixed_rotation = rb->fixed_rotation;
    b.bullet = rb->continuous;
  } else {
    def.type = b2_staticBody;
    b.type = BodyType::Static;
  }
  b.body = b2.CreateBody(&def);
  if (b.rigidbody) b.rigidbody->body_ = b.body;
  b.chain = chain_signature(b.object, nullptr, nullptr);
  queue_mass(b);
  b.nested = false;
  for (const GameObject* o = b.object->transform().parent(); o; o = o->transform().parent())
    if (rigidbody_of.count(o)) b.nested = true;
}

void PhysicsImpl::destroy_body(int i) {
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  const std::vector<int> owned = b.colliders;
  for (int ci : owned) {
    ColliderRec& c = colliders[static_cast<std::size_t>(ci)];
    c.fixtures.clear();  // Box2D frees them with the body
    c.in_world = false;
    c.body = -1;
    c.needs_resolve = true;
    c.needs_build = true;
    if (c.trigger) triggers_dirty = true;
    queue_collider(ci);
    note_moving(ci);  // its trigger pairs are looked at again
  }
  b.colliders.clear();
  if (b.body) {
    if (b.rigidbody) b.rigidbody->body_ = nullptr;
    b2.DestroyBody(bodies[static_cast<std::size_t>(i)].body);  // end reports are buffered
    ++fixture_epoch;
  }
  BodyRec& after = bodies[static_cast<std::size_t>(i)];
  auto& map = after.rigidbody ? rigidbody_of : static_of;
  auto it = map.find(after.object);
  if (it != map.end() && it->second == i) map.erase(it);
  after = BodyRec{};
  free_bodies.push_back(i);
  --live_bodies;
}

void PhysicsImpl::apply_type(BodyRec& b) {
  Rigidbody& rb = *b.rigidbody;
  if (rb.body_type != b.type) {
    // Resets the mass: restored below.
    b.body->SetType(
        b2_type_for(rb.body_type, b.body->GetLinearVelocity(), b.body->GetAngularVelocity()));
    b.type = rb.body_type;
    if (b.body->GetType() == b2_staticBody) b.pre_velocity.SetZero();
    queue_mass(b);
  }
  if (rb.gravity_scale != b.gravity_scale && std::isfinite(rb.gravity_scale)) {
    b.body->SetGravityScale(rb.gravity_scale);
    b.gravity_scale = rb.gravity_scale;
  }
  if (rb.linear_damping != b.linear_damping && std::isfinite(rb.linear_damping)) {
    b.body->SetLinearDamping(std::max(0.0f, rb.linear_damping.get()));
    b.linear_damping = rb.linear_damping;
  }
  if (rb.angular_damping != b.angular_damping && std::isfinite(rb.angular_damping)) {
    b.body->SetAngularDamping(std::max(0.0f, rb.angular_damping.get()));
    b.angular_damping = rb.angular_damping;
  }
  if (rb.fixed_rotation != b.fixed_rotation) {
    b.body->SetFixedRotation(rb.fixed_rotation);
    b.fixed_rotation = rb.fixed_rotation;
    queue_mass(b);
  }
  if (rb.continuous != b.bullet) {
    b.body->SetBullet(rb.continuous);
    b.bullet = rb.continuous;
  }
  if (!same(rb.mass, b.mass) || rb.use_auto_mass != b.auto_mass) queue_mass(b);
}

void PhysicsImpl::apply_mass(BodyRec& b) {
  b.mass_dirty = false;
  Rigidbody* rb = b.rigidbody;
  if (!rb) return;
  b.mass = rb->mass;
  b.auto_mass = rb->use_auto_mass;
  // Box2D keeps no mass for other types; a switch back to dynamic comes here again.
  if (!b.body || b.body->GetType() != b2_dynamicBody) return;
  if (rb->use_auto_mass) {
    b.body->ResetMassData();
    return;
  }
  float m = rb->mass;
  if (!std::isfinite(m) || m < 1e-4f) {
    log_warn("physics: \"", b.object->name(), "\" has mass ", m, "; using ",
             std::isfinite(m) ? 1e-4f : 1.0f);
    m = std::isfinite(m) ? 1e-4f : 1.0f;
    b.mass = rb->mass;
  }
  // The colliders' shapes give the centre and the spread of the mass; the total is the one set.
  float total = 0.0f, inertia = 0.0f;
  b2Vec2 centre(0.0f, 0.0f);
  for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor() || !(f->GetDensity() > 0.0f)) continue;
    b2MassData md;
    f->GetMassData(&md);
    total += md.mass;
    centre += md.mass * md.center;
    inertia += md.I;
  }
  b2MassData out;
  out.mass = m;
  out.center.SetZero();
  out.I = 0.0f;
  if (total > 0.0f) {
    out.center = (1.0f / total) * centre;
    const float about_centre = (inertia - total * b2Dot(out.center, out.center)) * (m / total);
    out.I = about_centre + m * b2Dot(out.center, out.center);
    // Box2D insists on a positive inertia about the centre; a sliver gets none (no spin).
    if (!(out.I - out.mass * b2Dot(out.center, out.center) > 1e-7f)) out.I = 0.0f;
  }
  b.body->SetMassData(&out);
}

void PhysicsImpl::apply_pending_forces(BodyRec& b) {
  Rigidbody& rb = *b.rigidbody;
  if (rb.force_ == Vec2{} && rb.impulse_ == Vec2{} && rb.torque_ == 0.0f &&
      rb.angular_impulse_ == 0.0f)
    return;
  const bool dynamic = b.body->GetType() == b2_dynamicBody;
  const bool ok = rb.force_.finite() && rb.impulse_.finite() && std::isfinite(rb.torque_) &&
                  std::isfinite(rb.angular_impulse_);
  if (!ok) log_error("physics: non-finite force on \"", b.object->name(), "\" ignored");
  if (dynamic && ok) {
    if (rb.force_ != Vec2{}) b.body->ApplyForceToCenter(to_b2(rb.force_), true);
    if (rb.torque_ != 0.0f) b.body->ApplyTorque(rb.torque_, true);
    if (rb.impulse_ != Vec2{}) b.body->ApplyLinearImpulseToCenter(to_b2(rb.impulse_), true);
    if (rb.angular_impulse_ != 0.0f) b.body->ApplyAngularImpulse(rb.angular_impulse_, true);
  }
  rb.force_ = {};
  rb.torque_ = 0.0f;
  rb.impulse_ = {};
  rb.angular_impulse_ = 0.0f;
}

void PhysicsImpl::sync_body(int i) {
  BodyRec& b = bodies[static_cast<std::size_t>(i)];
  if (!b.alive || b.failed) return;
  if (!b.body) {
    create_b2_body(b);
    return;
  }
  const std::uint64_t chain = chain_signature(b.object, nullptr, nullptr);
  if (chain != b.chain) {
    b.chain = chain;
    Transform& t = b.object->transform();
    const Vec2 p = t.position();
    const float deg = t.rotation();
    if (p.finite() && std::isfinite(deg)) {
      b.body->SetTransform(to_b2(p), deg * kDegToRad);
      b.moved_at = steps + 1;
      note_moving(b);
      if (b.body->GetType() == b2_dynamicBody) b.body->SetAwake(true);
    } else {
      log_error("physics: \"", b.object->name(), "\" was moved to a non-finite pose; kept it");
      t.set_pose_from_physics(from_b2(b.body->GetPosition()), b.body->GetAngle() * kRadToDeg);
      b.chain = chain_signature(b.object, nullptr, nullptr);
    }
    // A rescale changes the shapes; a plain static collider may have moved under a body.
    for (int ci : b.colliders) {
      ColliderRec& c = colliders[static_cast<std::size_t>(ci)];
      c.needs_build = c.needs_build || c.object == b.object;  // checked against its scale below
      if (!b.rigidbody) c.needs_resolve = true;
      queue_collider(ci);
    }
  }
  if (b.rigidbody) apply_type(b);
}

// Matches Box2D with the components. The cost follows what changed: bodies and colliders made,
// matched anew, moved by hand or with a scene-editor field written (see Watched) are queued as
// it happens, and transforms (and layers) written by anyone come from the world's list.
// Queued work runs in creation order (bodies) and record order (colliders), so Box2D is given
// the same changes in the same order whatever queued them.
void PhysicsImpl::sync() {
  if (in_step) return;
  // Drop creation-order entries of bodies that are gone.
  if (body_order.size() > 2 * live_bodies + 64) {
    std::vector<int> kept;
    std::vector<char> seen(bodies.size(), 0);
    std::sort(body_order.begin(), body_order.end(), [this](int x, int y) {
      return bodies[static_cast<std::size_t>(x)].seq < bodies[static_cast<std::size_t>(y)].seq;
    });
    for (int i : body_order)
      if (bodies[static_cast<std::size_t>(i)].alive && !seen[static_cast<std::size_t>(i)]) {
        seen[static_cast<std::size_t>(i)] = 1;
        kept.push_back(i);
      }
    body_order = std::move(kept);
  }
  if (refilter_all) {
    refilter_all = false;
    matrix_changed_at = steps + 1;
    for (auto& c : colliders)
      for (b2Fixture* f : c.fixtures) f->Refilter();
  }
  written.clear();
  world.take_written_transforms(written);
  for (GameObject* o : written) queue_written(*o);
  if (!queued_bodies.empty()) {
    std::vector<int> list;
    list.swap(queued_bodies);
    for (int i : list) bodies[static_cast<std::size_t>(i)].queued = false;
    std::sort(list.begin(), list.end(), [this](int x, int y) {
      return bodies[static_cast<std::size_t>(x)].seq < bodies[static_cast<std::size_t>(y)].seq;
    });
    list.erase(std::unique(list.begin(), list.end()), list.end());
    for (int i : list) sync_body(i);
  }
  if (!queued_colliders.empty()) {
    std::vector<int> list;
    list.swap(queued_colliders);
    for (int i : list) colliders[static_cast<std::size_t>(i)].queued = false;
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    for (int i : list) sync_collider(i);
  }
  if (!queued_masses.empty()) {
    std::vector<int> list;
    list.swap(queued_masses);
    for (int i : list) bodies[static_cast<std::size_t>(i)].mass_queued = false;
    for (int i : list) {
      BodyRec& b = bodies[static_cast<std::size_t>(i)];
      if (b.alive && b.mass_dirty) apply_mass(b);
    }
  }
  sync_joints();
}

}  // namespace detail

// --- the system

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), impl_(std::make_unique<detail::PhysicsImpl>(world)) {}

PhysicsWorld::~PhysicsWorld() = default;

const LayerMatrix& PhysicsWorld::layer_matrix() const {
  return impl_->matrix;
}

void PhysicsWorld::set_layer_collision(int a, int b, bool collide) {
  impl_->matrix.set(a, b, collide);
  impl_->refilter_all = true;
}

Vec2 PhysicsWorld::gravity() const {
  return detail::from_b2(impl_->b2.GetGravity());
}

void PhysicsWorld::set_gravity(Vec2 g) {
  if (g.finite()) impl_->b2.SetGravity(detail::to_b2(g));
}

void PhysicsWorld::sync() {
  impl_->sync();
}

void PhysicsWorld::physics_step(float dt) {
  impl_->step(dt);
}

b2World& PhysicsWorld::native() {
  return impl_->b2;
}

std::uint64_t PhysicsWorld::step_count() const {
  return impl_->steps;
}

std::size_t PhysicsWorld::body_count() const {
  std::size_t n = 0;
  for (auto& b : impl_->bodies) n += b.alive && b.body ? 1 : 0;
  return n;
}

std::uint64_t PhysicsWorld::state_hash() const {
  auto q = [](float v) -> std::uint64_t {
    if (!std::isfinite(v)) return 0xFFFFFFFFull;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::llround(v * 1000.0)));
  };
  std::vector<const detail::BodyRec*> order;
  for (auto& b : impl_->bodies)
    if (b.alive && b.body) order.push_back(&b);
  std::sort(order.begin(), order.end(), [](auto* x, auto* y) { return x->seq < y->seq; });
  std::uint64_t h = 1469598103934665603ull;
  for (const detail::BodyRec* b : order) {
    const b2Vec2 p = b->body->GetPosition(), v = b->body->GetLinearVelocity();
    for (float f : {p.x, p.y, b->body->GetAngle(), v.x, v.y, b->body->GetAngularVelocity()})
      h = detail::mix(h, q(f));
  }
  return h;
}

}  // namespace kb

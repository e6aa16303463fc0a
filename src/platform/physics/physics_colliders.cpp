// Colliders: matching them with their bodies and building their Box2D fixtures.
#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_internal.h"

namespace kb::detail {
namespace {

// Creates the fixtures of one collider from the shapes it describes, in its body's frame.
class FixtureSink final : public Collider::ShapeSink {
 public:
  // Builds the Box2D fixtures of colliders and keeps them on the right body. A new collider gets a
  // record and is queued; sync_collider then finds its body, compares the component with what was
  // last built and, on a difference, has build_fixtures pass a FixtureSink to the collider, which
  // describes its shape to it. detach_collider undoes this, and remove_collider also settles
  // waiting trigger reports and frees the record. Records are named by index because the vector
  // can move them as it grows, so references are fetched again after calls that may add records or
  // run other code.
  FixtureSink(PhysicsImpl& p, int index, b2Body* body) : p_(p), index_(index), body_(body) {
    const ColliderRec& c = p.colliders[static_cast<std::size_t>(index)];
    // Negative and non-finite values become 0: both -1 and NaN give 0.
    auto clean = [](float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; };
    def_.density = c.trigger ? 0.0f : clean(c.density);
    def_.friction = clean(c.friction);
    def_.restitution = clean(c.bounciness);
    def_.isSensor = c.trigger;
    // Shifted by one so that 0 can mean no record; collider 0 stores 1, and rec_of subtracts it
    // again.
    def_.userData.pointer = static_cast<std::uintptr_t>(index) + 1;
    rot_ = b2Rot(c.rel_rot);
    pos_ = to_b2(c.rel_pos);
  }

  void circle(Vec2 centre, float radius) override {
    // The negated comparison also turns NaN away, leaving isfinite to catch infinity.
    if (!(radius >= 0.0025f) || !std::isfinite(radius)) return;  // too small to touch anything
    b2CircleShape s;
    s.m_p = map(centre);
    s.m_radius = radius;
    if (finite(s.m_p)) add(s);
  }

  void polygon(const Vec2* points, std::size_t count) override {
    std::vector<Vec2> outline;
    outline.reserve(count);
    // Points enter the body's frame before the split, so the pieces need no further placing.
    for (std::size_t i = 0; i < count; ++i) outline.push_back(from_b2(map(points[i])));
    bool simple = true;
    for (auto& piece : geometry::convex_pieces(outline, &simple)) {
      // Pieces must not exceed kMaxPolygonVertices, the size of this array.
      b2Vec2 v[geometry::kMaxPolygonVertices];
      for (std::size_t i = 0; i < piece.size(); ++i) v[i] = to_b2(piece[i]);
      b2PolygonShape s;
      s.Set(v, static_cast<int32>(piece.size()));
      add(s);
    }
    if (!simple) warn("its outline crosses itself; using its convex hull");
  }

  void chain(const Vec2* points, std::size_t count, bool loop, bool one_sided) override {
    std::vector<Vec2> raw;
    for (std::size_t i = 0; i < count; ++i) raw.push_back(from_b2(map(points[i])));
    std::vector<Vec2> pts = geometry::clean_chain(raw, loop);
    // Counted after cleaning, since merged points may leave too few for a loop or a line; the
    // collider then gets no fixture from this call.
    if (pts.size() < (loop ? 3u : 2u)) return;
    std::vector<b2Vec2> v;
    if (one_sided) {
      // Box2D's chains are solid on the right of their direction: loops run counter-clockwise
      // to face out, open chains are reversed to face the left of the direction given.
      if (loop ? geometry::signed_area(pts) < 0.0f : true) std::reverse(pts.begin(), pts.end());
      for (Vec2 q : pts) v.push_back(to_b2(q));
      b2ChainShape s;
      if (loop) {
        s.CreateLoop(v.data(), static_cast<int32>(v.size()));
      } else {
        // Box2D wants a neighbour beyond each end. Mirroring the second point through the first
        // continues the line straight: (0, 0) and (1, 0) give (-1, 0).
        const b2Vec2 prev = v[0] + (v[0] - v[1]);
        const b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
        s.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
      }
      add(s);
      return;
    }
    // Two-sided outlines become separate edges. Four points give three edges when open and four as
    // a loop, the modulo joining the last point to the first.
    const std::size_t n = pts.size(), segments = loop ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      b2EdgeShape e;
      e.SetTwoSided(to_b2(pts[i]), to_b2(pts[(i + 1) % n]));
      add(e);
    }
  }

 private:
  b2Vec2 map(Vec2 p) const { return b2Mul(rot_, to_b2(p)) + pos_; }
  void add(const b2Shape& s) {
    // The shape may live on the caller's stack, because CreateFixture clones it.
    def_.shape = &s;
    b2Fixture* f = body_->CreateFixture(&def_);
    p_.colliders[static_cast<std::size_t>(index_)].fixtures.push_back(f);
  }
  void warn(const char* what) {
    ColliderRec& c = p_.colliders[static_cast<std::size_t>(index_)];
    if (c.warned) return;
    c.warned = true;
    log_warn("physics: collider on \"", c.object->name(), "\": ", what);
  }

  PhysicsImpl& p_;
  int index_;
  b2Body* body_;
  b2FixtureDef def_;
  b2Rot rot_;
  b2Vec2 pos_;
};

}  // namespace

void PhysicsImpl::add_collider(Collider& c) {
  int i;
  if (!free_colliders.empty()) {
    i = free_colliders.back();
    free_colliders.pop_back();
  } else {
    i = static_cast<int>(colliders.size());
    colliders.emplace_back();
  }
  ColliderRec& r = colliders[static_cast<std::size_t>(i)];
  // Wipes what a reused slot held; the defaults ask for both a body search and a build at the
  // first sync.
  r = ColliderRec{};
  r.alive = true;
  r.collider = &c;
  r.ref = Ref<Collider>(c);
  r.object = &c.game_object();
  r.object_ref = Ref<GameObject>(c.game_object());
  c.record_ = i;
  queue_collider(i);
}

void PhysicsImpl::remove_collider(Collider& c) {
  const int i = c.record_;
  if (i < 0) return;
  // Reports still waiting that name this collider: exits go out now, while it can be read;
  // entries that never went out are forgotten, and so are the exits that answer them.
  std::vector<TriggerReport> now;
  std::vector<std::uint64_t> unannounced;
  auto scan = [&](std::vector<TriggerReport>& list, std::size_t from) {
    for (std::size_t k = from; k < list.size(); ++k) {
      TriggerReport& r = list[k];
      if (r.cancelled || r.other != &c) continue;
      r.cancelled = true;
      // An enter and exit both waiting for a pair cancel out, and neither is sent. An exit alone
      // answers an enter already heard, so it must go out.
      auto it = std::find(unannounced.begin(), unannounced.end(), r.pair);
      if (r.enter)
        unannounced.push_back(r.pair);
      else if (it != unannounced.end())
        unannounced.erase(it);
      else
        now.push_back(r);
    }
  };
  // This list is scanned first, past the report now going out, so its enters can be matched by
  // exits in trigger_reports.
  if (delivering_triggers) scan(*delivering_triggers, delivering_index + 1);
  scan(trigger_reports, 0);
  for (TriggerReport& r : now) {
    // The copy was taken with the flag already set; the original stays cancelled.
    r.cancelled = false;
    deliver_trigger(r);
  }
  // Pairs are keyed by record index, so they must go before the index is freed, or the next
  // collider to use it would inherit them.
  drop_pairs_of(i, true, &unannounced);
  const GameObject& owner = c.game_object();
  if (!owner.destroyed() && !owner.active()) forget_reports_for(owner);
  detach_collider(i);
  colliders[static_cast<std::size_t>(i)] = ColliderRec{};
  free_colliders.push_back(i);
  c.record_ = -1;
}

// The nearest Rigidbody wins, starting at the collider's own object. With none up to the root, the
// collider gets the static body of its own object, not of a parent.
int PhysicsImpl::resolve_body(ColliderRec& c) {
  for (const GameObject* o = c.object; o; o = o->transform().parent()) {
    auto it = rigidbody_of.find(o);
    if (it != rigidbody_of.end()) return it->second;
  }
  return static_body_for(*c.object);
}

// Layers outside the range count as 0, so 40 and -1 both give 0.
std::uint32_t PhysicsImpl::layer_of(const GameObject& o) {
  if (o.layer >= 0 && o.layer < kLayerCount) return static_cast<std::uint32_t>(o.layer);
  return 0;
}

void PhysicsImpl::clear_fixtures(ColliderRec& c) {
  if (c.trigger || c.in_world) triggers_dirty = true;
  if (c.body >= 0 && !c.fixtures.empty()) {
    b2Body* body = bodies[static_cast<std::size_t>(c.body)].body;
    // The list is emptied first because DestroyFixture ends contacts and calls back into the
    // listener while it runs.
    const std::vector<b2Fixture*> fixtures = std::move(c.fixtures);
    c.fixtures.clear();
    if (body)
      for (b2Fixture* f : fixtures) body->DestroyFixture(f);
    // Trigger caches hold raw fixture pointers; a new epoch makes them invalid.
    ++fixture_epoch;
  }
  c.fixtures.clear();
  c.in_world = false;
}

void PhysicsImpl::detach_collider(int i) {
  // Must come before the body index is cleared, which is needed to destroy the fixtures.
  clear_fixtures(colliders[static_cast<std::size_t>(i)]);
  ColliderRec& after = colliders[static_cast<std::size_t>(i)];
  if (after.body < 0) return;
  const int bi = after.body;
  after.body = -1;
  note_moving(i);  // its trigger pairs are looked at again
  after.needs_resolve = true;
  after.needs_build = true;
  BodyRec& b = bodies[static_cast<std::size_t>(bi)];
  std::erase(b.colliders, i);
  queue_mass(b);
  // A static body exists only for its colliders and goes with the last one; a Rigidbody keeps its
  // body without any.
  if (!b.rigidbody && b.colliders.empty()) destroy_body(bi);
}

void PhysicsImpl::build_fixtures(int i) {
  ColliderRec& c = colliders[static_cast<std::size_t>(i)];
  BodyRec& b = bodies[static_cast<std::size_t>(c.body)];
  Collider& col = *c.collider;
  const Transform& t = c.object->transform();
  Vec2 rel_pos{};
  float rel_rot = 0.0f;
  if (c.object != b.object) {
    const b2Vec2 bp = b.body->GetPosition();
    const float br = b.body->GetAngle();
    // Measured against the Box2D body's pose. For a body at (2, 0) turned 90 degrees, a collider
    // at (2, 1) sits at (1, 0) in its frame.
    rel_pos = from_b2(b2MulT(b2Rot(br), to_b2(t.position()) - bp));
    rel_rot = t.rotation() * kDegToRad - br;
  }
  const Vec2 scale = t.lossy_scale();
  c.needs_build = false;
  // A transform write that leaves the relative pose and scale alone keeps the fixtures and their
  // contacts. A record without fixtures is always tried again.
  const bool unchanged = !c.fixtures.empty() && !col.shape_changed() &&
                         c.trigger == col.is_trigger && same(c.density, col.density) &&
                         same(c.friction, col.friction) && same(c.bounciness, col.bounciness) &&
                         c.rel_pos == rel_pos && c.rel_rot == rel_rot && c.scale == scale;
  if (unchanged) return;
  // Runs before the new values are stored, since clear_fixtures reads the old trigger flag.
  clear_fixtures(colliders[static_cast<std::size_t>(i)]);
  ColliderRec& r = colliders[static_cast<std::size_t>(i)];
  r.trigger = col.is_trigger;
  r.density = col.density;
  r.friction = col.friction;
  r.bounciness = col.bounciness;
  r.rel_pos = rel_pos;
  r.rel_rot = rel_rot;
  r.scale = scale;
  r.layer = static_cast<int>(layer_of(*r.object));
  col.shape_built();
  r.built_at = steps + 1;
  note_moving(i);
  if (!rel_pos.finite() || !std::isfinite(rel_rot) || !scale.finite()) {
    log_error("physics: collider on \"", r.object->name(), "\" has a non-finite pose or scale");
    return;
  }
  FixtureSink sink(*this, i, b.body);
  col.build_shape(sink, scale);
  ColliderRec& done = colliders[static_cast<std::size_t>(i)];
  done.in_world = !done.fixtures.empty();
  done.multi_fixture = done.fixtures.size() > 1;
  if (done.trigger) triggers_dirty = true;
  // Box2D recomputes mass when a dense fixture is added, so the body's own mass setting has to be
  // applied again.
  queue_mass(bodies[static_cast<std::size_t>(done.body)]);
}

void PhysicsImpl::sync_collider(int i) {
  ColliderRec* c = &colliders[static_cast<std::size_t>(i)];
  if (!c->alive) return;
  // The record survives without a body, so enabling the collider again leads to a fresh search.
  if (!c->collider->enabled) {
    if (c->body >= 0) {
      drop_pairs_of(i, false, nullptr);
      detach_collider(i);
    }
    return;
  }
  // The first pass may find that the collider was moved out from under its body; the second
  // searches again from its new parents.
  for (int attempt = 0; attempt < 2; ++attempt) {
    c = &colliders[static_cast<std::size_t>(i)];
    if (c->needs_resolve || c->body < 0) {
      const int bi = resolve_body(*c);
      c = &colliders[static_cast<std::size_t>(i)];
      c->needs_resolve = false;
      if (bi != c->body) {
        if (c->body >= 0) detach_collider(i);
        c = &colliders[static_cast<std::size_t>(i)];
        // detach_collider has just set this flag again, so it is cleared a second time.
        c->needs_resolve = false;
        c->body = bi;
        c->needs_build = true;
        bodies[static_cast<std::size_t>(bi)].colliders.push_back(i);
        queue_mass(bodies[static_cast<std::size_t>(bi)]);
        c->chain = ~0ull;
      }
    }
    const BodyRec& b = bodies[static_cast<std::size_t>(c->body)];
    if (c->object == b.object) break;
    bool reached = false;
    const std::uint64_t chain = chain_signature(c->object, b.object, &reached);
    if (!reached) {  // re-parented away from its body
      c->needs_resolve = true;
      continue;
    }
    // Any write between collider and body changes the signature, even one that is later undone;
    // build_fixtures decides whether the pose really differs.
    if (chain != c->chain) {
      c->chain = chain;
      c->needs_build = true;
    }
    break;
  }
  const BodyRec& b = bodies[static_cast<std::size_t>(c->body)];
  if (b.failed || !b.body) return;
  const Collider& col = *c->collider;
  if (c->needs_build || col.shape_changed() || c->trigger != col.is_trigger ||
      !same(c->density, col.density) || !same(c->friction, col.friction) ||
      !same(c->bounciness, col.bounciness)) {
    build_fixtures(i);
    c = &colliders[static_cast<std::size_t>(i)];
  }
  const int layer = static_cast<int>(layer_of(*c->object));
  if (layer != c->layer) {
    if (c->object->layer != layer && !c->warned) {
      c->warned = true;
      log_warn("physics: \"", c->object->name(), "\" is on layer ", c->object->layer,
               ", outside 0..31; treated as layer 0");
    }
    c->layer = layer;
    if (c->trigger) triggers_dirty = true;  // counted by layer
    c->built_at = steps + 1;
    note_moving(i);
    // Box2D keeps its earlier filter decision for existing contacts until told to ask again; the
    // shapes themselves need no rebuild.
    for (b2Fixture* f : c->fixtures) f->Refilter();
  }
}

}  // namespace kb::detail

// Trigger tracking of our own: which trigger pairs overlap after each step, and what changed.
#include <algorithm>
#include <memory>

#include "platform/core/log.h"
#include "platform/physics/physics_internal.h"

namespace kb::detail {

namespace {

// Shapes that touch have overlapping boxes; a hair more than the shape's own box covers the
// rounding of the exact tests. (The proxies' boxes in the tree are fattened for motion: far
// more than a query needs.)
constexpr float kQueryMargin = 0.005f;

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
  std::fill(std::begin(triggers_on), std::end(triggers_on), 0);
  for (std::size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i].alive && colliders[i].in_world && colliders[i].trigger) {
      triggers.push_back(static_cast<int>(i));
      ++triggers_on[colliders[i].layer];
    }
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

namespace {

// How far past a collider's box its list of near triggers reaches: debris drifting a few units a
// second keeps one list for several steps.
constexpr float kNearReach = 0.5f;
// A hair around the boxes compared before the exact test (the proxies' fattening).
constexpr float kNearMargin = b2_aabbExtension;
// Triggers that moved in since the filling, past which the list is filled afresh.
constexpr std::size_t kMaxMovedIn = 32;

struct NearFill {
  PhysicsImpl& p;
  const b2BroadPhase& broad_phase;
  std::vector<NearTriggers::Near>& near;
  bool QueryCallback(int32 proxy_id) {
    auto* proxy = static_cast<b2FixtureProxy*>(broad_phase.GetUserData(proxy_id));
    const ColliderRec* t = p.rec_of(proxy->fixture);
    if (t && t->in_world && t->trigger) near.push_back({p.index_of(*t), proxy->aabb});
    return true;
  }
};

struct MovedInto {
  std::vector<NearTriggers>& lists;
  const b2DynamicTree& tree;
  int trigger;
  const b2AABB& box;
  bool QueryCallback(int32 leaf) {
    const auto c = static_cast<int>(reinterpret_cast<std::uintptr_t>(tree.GetUserData(leaf)) - 1);
    if (c == trigger) return true;
    NearTriggers& n = lists[static_cast<std::size_t>(c)];
    if (!b2TestOverlap(n.box, box)) return true;
    // One already found by the filling may be listed twice: the query's own mark makes that
    // harmless.
    for (std::size_t k = n.filled; k < n.near.size(); ++k)
      if (n.near[k].collider == trigger) {
        n.near[k].box = box;
        return true;
      }
    n.near.push_back({trigger, box});
    return true;
  }
};

}  // namespace

// The list of triggers near a collider whose fixtures' boxes are `box`, filled afresh from the
// broad phase when the collider has left it.
NearTriggers& PhysicsImpl::near_triggers_of(int collider, const b2AABB& box) {
  if (near_triggers.size() < colliders.size()) near_triggers.resize(colliders.size());
  NearTriggers& n = near_triggers[static_cast<std::size_t>(collider)];
  n.used_at = steps;
  if (n.leaf >= 0 && n.box.Contains(box) && n.near.size() <= n.filled + kMaxMovedIn) return n;
  n.box = box;
  n.box.lowerBound -= b2Vec2(kNearReach, kNearReach);
  n.box.upperBound += b2Vec2(kNearReach, kNearReach);
  n.near.clear();
  NearFill fill{*this, b2.GetContactManager().m_broadPhase, n.near};
  b2.GetContactManager().m_broadPhase.Query(&fill, n.box);
  n.filled = n.near.size();
  if (!near_boxes) near_boxes = std::make_unique<b2DynamicTree>();
  if (n.leaf < 0) {
    n.leaf = near_boxes->CreateProxy(
        n.box, reinterpret_cast<void*>(static_cast<std::uintptr_t>(collider) + 1));
    near_listed.push_back(collider);
  } else {
    near_boxes->MoveProxy(n.leaf, n.box, b2Vec2(0.0f, 0.0f));
  }
  return n;
}

// Lists nobody has read for a while are let go (kept up to date, they cost every trigger that
// moves near them); one read again is filled afresh.
void PhysicsImpl::forget_unused_near_triggers() {
  constexpr std::uint64_t kUnusedFor = 16;
  std::erase_if(near_listed, [&](int c) {
    NearTriggers& n = near_triggers[static_cast<std::size_t>(c)];
    if (steps - n.used_at <= kUnusedFor) return false;
    near_boxes->DestroyProxy(n.leaf);
    n.leaf = -1;
    n.near.clear();
    return true;
  });
}

// A trigger that moved joins the lists of near triggers whose boxes it now reaches.
void PhysicsImpl::moved_near_colliders(int trigger, const b2AABB& box) {
  if (!near_boxes) return;
  MovedInto q{near_triggers, *near_boxes, trigger, box};
  near_boxes->Query(&q, box);
}

// What a collider that moved now overlaps among the triggers that stood still (those that moved
// look for themselves).
void PhysicsImpl::find_still_triggers(int i) {
  found_scratch.clear();
  const std::uint64_t query = ++query_seq;
  const ColliderRec& c = colliders[static_cast<std::size_t>(i)];
  b2AABB all = c.fixtures.front()->GetAABB(0);
  for (b2Fixture* f : c.fixtures)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
      all.Combine(f->GetAABB(child));
  all.lowerBound -= b2Vec2(kNearMargin, kNearMargin);
  all.upperBound += b2Vec2(kNearMargin, kNearMargin);
  const b2Body* own = c.fixtures.front()->GetBody();
  const NearTriggers& n = near_triggers_of(i, all);
  for (const NearTriggers::Near& near : n.near) {
    // Its box, as of when it last moved, holds it: most near triggers are not near enough.
    if (!b2TestOverlap(near.box, all)) continue;
    const int t = near.collider;
    ColliderRec& tr = colliders[static_cast<std::size_t>(t)];
    if (t == i || !tr.in_world || !tr.trigger || tr.found_by == query) continue;
    if (tr.fixtures.front()->GetBody() == own || moved_since_last_step(tr)) continue;
    if (!matrix.collide(tr.layer, c.layer)) continue;
    if (colliders_overlap(tr, c, kNearMargin)) mark_found(tr, query, found_scratch);
  }
  for (int t : found_scratch) found_pairs.push_back(pair_key(t, i));
}

// A trigger that moved is tested against what lies near it: its cache of the broad phase,
// refilled when the trigger leaves the cache's box, with everything that moved since added as it
// moves. A trigger that stood still is found by what moved.
void PhysicsImpl::track_triggers() {
  if (triggers_dirty) refresh_triggers();
  ++tracking_seq;
  found_pairs.clear();
  if (triggers.empty() && pairs.empty()) {
    moved_colliders.clear();
    return;
  }
  // Pairs where neither side moved or changed keep their answer; only the pairs of what moved are
  // tested again. (What moved was noted as it moved; a change of the layer matrix moves all.)
  risk_pairs.clear();
  std::size_t risky = 0;
  for (int m : moved_colliders) risky += colliders[static_cast<std::size_t>(m)].partners.size();
  if (matrix_changed_at == steps) {
    risk_pairs = pairs;
  } else if (risky * 4 > pairs.size()) {
    // Much of what is tracked moved: one pass over the pairs, in order, costs less than sorting.
    for (std::uint64_t key : pairs)
      if (moved_since_last_step(colliders[static_cast<std::size_t>(key & 0xFFFFFFFFu)]) ||
          moved_since_last_step(colliders[static_cast<std::size_t>(key >> 32)]))
        risk_pairs.push_back(key);
  } else {
    for (int m : moved_colliders) {
      ColliderRec& c = colliders[static_cast<std::size_t>(m)];
      if (c.partners.empty() || !moved_since_last_step(c)) continue;
      for (int other : c.partners) risk_pairs.push_back(pair_key(m, other));
    }
    sort_pair_keys(risk_pairs, 0, sort_scratch);
    risk_pairs.erase(std::unique(risk_pairs.begin(), risk_pairs.end()), risk_pairs.end());
  }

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

  // A trigger that moved or changed looks for everything it overlaps now, in record order.
  moved_triggers.clear();
  if (matrix_changed_at == steps) {
    moved_triggers = triggers;
  } else {
    for (int m : moved_colliders) {
      ColliderRec& c = colliders[static_cast<std::size_t>(m)];
      if (c.alive && c.in_world && c.trigger && moved_since_last_step(c))
        moved_triggers.push_back(m);
    }
    std::sort(moved_triggers.begin(), moved_triggers.end());
    moved_triggers.erase(std::unique(moved_triggers.begin(), moved_triggers.end()),
                         moved_triggers.end());
  }
  int moved_on[kLayerCount] = {};
  for (int t : moved_triggers) ++moved_on[colliders[static_cast<std::size_t>(t)].layer];
  std::uint32_t still_layers = 0;  // the layers of the triggers that stood still
  for (int b = 0; b < kLayerCount; ++b)
    if (triggers_on[b] > moved_on[b]) still_layers |= 1u << b;
  for (int t : moved_triggers) {
    ColliderRec& tr = colliders[static_cast<std::size_t>(t)];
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
    moved_near_colliders(t, all);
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
    for (int o : found_scratch) found_pairs.push_back(pair_key(t, o));
  }
  // A trigger that stood still can only have met what moved: each collider that moved looks for
  // the still triggers it overlaps. A still castle costs nothing, however many sensors it has.
  std::uint32_t meets_still[kLayerCount] = {};  // by layer: the still layers it collides with
  for (int a = 0; a < kLayerCount && still_layers; ++a)
    for (int b = 0; b < kLayerCount; ++b)
      if (((still_layers >> b) & 1u) && matrix.collide(a, b)) meets_still[a] |= 1u << b;
  if (steps % 32 == 0) forget_unused_near_triggers();
  if (still_layers)
    for (int i : moved_colliders) {
      ColliderRec& c = colliders[static_cast<std::size_t>(i)];
      if (!c.alive || !c.in_world || !moved_since_last_step(c)) continue;
      if (c.layer < 0 || c.layer >= kLayerCount || !meets_still[c.layer]) continue;
      find_still_triggers(i);
    }
  // A moved trigger meeting a moved one, or a still one it found as the other side also looked:
  // each pair once.
  sort_pair_keys(found_pairs, 0, sort_scratch);
  found_pairs.erase(std::unique(found_pairs.begin(), found_pairs.end()), found_pairs.end());
  // Differences with the last step: exits first, then entries, each in pair order.
  gone_pairs.clear();
  come_pairs.clear();
  std::set_difference(risk_pairs.begin(), risk_pairs.end(), found_pairs.begin(), found_pairs.end(),
                      std::back_inserter(gone_pairs));
  // Every pair found has a side that moved: if it was there before, it is among those looked at.
  std::set_difference(found_pairs.begin(), found_pairs.end(), risk_pairs.begin(), risk_pairs.end(),
                      std::back_inserter(come_pairs));
  moved_colliders.clear();
  if (gone_pairs.empty() && come_pairs.empty()) {
    if (check_tracking) check_pairs();
    return;
  }
  next_pairs.clear();
  next_pairs.reserve(pairs.size() + come_pairs.size());
  auto gone = gone_pairs.begin();
  auto come = come_pairs.begin();
  for (std::uint64_t key : pairs) {
    for (; come != come_pairs.end() && *come < key; ++come) next_pairs.push_back(*come);
    if (gone != gone_pairs.end() && *gone == key) {
      ++gone;
      continue;
    }
    next_pairs.push_back(key);
  }
  next_pairs.insert(next_pairs.end(), come, come_pairs.end());
  pairs.swap(next_pairs);
  for (std::uint64_t key : gone_pairs) report_pair(key, false);
  for (std::uint64_t key : come_pairs) report_pair(key, true);
  if (check_tracking) check_pairs();
}

// Both sides hear of a pair coming or going, and each keeps the other among its partners.
void PhysicsImpl::report_pair(std::uint64_t key, bool enter) {
  const auto ai = static_cast<int>(key >> 32), bi = static_cast<int>(key & 0xFFFFFFFFu);
  ColliderRec& a = colliders[static_cast<std::size_t>(ai)];
  ColliderRec& b = colliders[static_cast<std::size_t>(bi)];
  if (enter) {
    a.partners.push_back(bi);
    b.partners.push_back(ai);
  } else {
    forget_partner(a, bi);
    forget_partner(b, ai);
  }
  trigger_reports.push_back({enter, a.object_ref, b.collider, key});
  trigger_reports.push_back({enter, b.object_ref, a.collider, key});
}

void PhysicsImpl::forget_partner(ColliderRec& c, int other) {
  auto it = std::find(c.partners.begin(), c.partners.end(), other);
  if (it == c.partners.end()) return;
  *it = c.partners.back();
  c.partners.pop_back();
}

void PhysicsImpl::drop_pairs_of(int index, bool report_now,
                                const std::vector<std::uint64_t>* unannounced) {
  ColliderRec& me = colliders[static_cast<std::size_t>(index)];
  if (me.partners.empty()) return;
  std::vector<std::uint64_t> mine;
  for (int other : me.partners) mine.push_back(pair_key(index, other));
  me.partners.clear();
  std::sort(mine.begin(), mine.end());
  if (mine.size() <= 8) {
    for (std::uint64_t key : mine)
      if (auto it = std::lower_bound(pairs.begin(), pairs.end(), key);
          it != pairs.end() && *it == key)
        pairs.erase(it);
  } else {
    std::erase_if(pairs, [&](std::uint64_t key) {
      return std::binary_search(mine.begin(), mine.end(), key);
    });
  }
  std::vector<TriggerReport> out;
  for (std::uint64_t key : mine) {
    ColliderRec& a = colliders[static_cast<std::size_t>(key >> 32)];
    ColliderRec& b = colliders[static_cast<std::size_t>(key & 0xFFFFFFFFu)];
    forget_partner(&a == &me ? b : a, index);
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

}  // namespace kb::detail

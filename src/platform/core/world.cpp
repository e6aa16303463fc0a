/*
 * Keeps the game's objects and components and drives their callbacks frame by frame. Components
 * made inside a build scope are created and enabled together when it closes, then started from a
 * queue before physics steps and on_frame. Destruction has two stages: the object or component is
 * marked and its handle invalidated at once, while its memory waits for free_graveyard, so a
 * pointer held by a running callback stays good. Timed calls, delayed destruction and scene
 * changes wait in queues that frame() serves at fixed points, after the on_frame callbacks.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace kb {
namespace {

// Game time is a sum of frame times; without a tolerance, 30 frames of 1/60 s fall short of
// 0.5 s by a rounding error and a half-second call would wait a frame longer.
constexpr double kTimeTolerance = 1e-9;

// std heap helpers order by "later first", which makes the front the earliest entry.
template <class T>
bool later(const T& a, const T& b) {
  // A heap does not keep equal entries in order; seq makes those with the same deadline come out
  // in the order they were made.
  return a.deadline > b.deadline || (a.deadline == b.deadline && a.seq > b.seq);
}
}  // namespace

void Time::set_scale(double s) {
  if (!(s > 0.0)) s = 0.0;  // NaN and negatives stop time rather than run it backwards
  if (s > 100.0) s = 100.0;
  scale_ = s;
}

// --- world

std::size_t World::next_system_id() {
  static std::size_t next = 0;
  return next++;
}

World::World(WorldOptions options)
    : services_(std::move(options.services)),
      layer_matrix_(options.layer_matrix),
      seed_(options.seed),
      random_(options.seed) {}

World::~World() {
  // Callbacks run by the teardown may create new objects, so the sweep repeats until it finds no
  // living root, at most 8 times. Children go with their roots.
  for (int round = 0; round < 8; ++round) {
    bool any = false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (!o->destroyed_ && !o->transform_.parent_) {
        destroy_now(*o);
        any = true;
      }
    }
    free_graveyard();
    if (!any) break;
  }
  // Objects go before systems, so the systems still exist while the last components are freed.
  objects_.clear();
  systems_.clear();
}

GameObject& World::create_object(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject());
  GameObject& o = *owned;
  o.world_ = this;
  o.name_ = std::move(name);
  o.creation_index_ = ++creation_counter_;
  o.transform_.owner_ = &o;
  o.handle_ = handles_.acquire(&o);
  o.handles_ = &handles_;
  // creation_index_ only rises and objects are only appended, so objects_ stays sorted by it;
  // free_graveyard searches by that order.
  objects_.push_back(std::move(owned));
  if (parent && !parent->destroyed_) {
    o.transform_.parent_ = parent;
    parent->transform_.children_.push_back(&o);
  }
  o.in_scene_ = true;
  // parent_ was set only for a living parent, so the right-hand side never reads a null one. With
  // a destroyed parent the object becomes a root.
  o.active_in_hierarchy_ =
      o.active_self_ && (!o.transform_.parent_ || parent->active_in_hierarchy_);
  if (o.active_in_hierarchy_) index_add(o);
  return o;
}

GameObject& World::spawn(const Template& t, Vec2 position, float rotation_deg, GameObject* parent,
                         const Configure& configure) {
  // The scope holds back on_create and on_enable until position, build and configure are done, so
  // those callbacks see the finished object.
  open_build_scope();
  GameObject& root = create_object(t.name, parent);
  root.transform_.set_position(position);
  root.transform_.set_rotation(rotation_deg);
  if (t.build) t.build(root);
  if (configure && !root.destroyed_) configure(root);
  close_build_scope();
  return root;
}

GameObject* World::spawn(std::string_view template_name, Vec2 position, float rotation_deg,
                         GameObject* parent, const Configure& configure) {
  const Template* t = TemplateRegistry::instance().find(template_name);
  if (!t) {
    log_error("no object template named \"", template_name, "\"");
    return nullptr;
  }
  return &spawn(*t, position, rotation_deg, parent, configure);
}

void World::open_build_scope() {
  // Scopes nest: a spawn inside a build gets its own list, and its components come up when that
  // inner scope closes, before the outer ones.
  build_scopes_.emplace_back();
}

void World::close_build_scope() {
  // The list leaves the stack before any callback runs, so a component added by an on_create goes
  // to the enclosing scope or comes up at once. All pending flags are cleared before the first
  // bring_up, since a callback that activates an object may reach components further down the
  // list.
  std::vector<Ref<Component>> made = std::move(build_scopes_.back());
  build_scopes_.pop_back();
  for (auto& r : made)
    if (Component* c = r.get()) c->pending_build_ = false;
  for (auto& r : made)
    if (Component* c = r.get()) bring_up(*c);
}

void World::attach_component(GameObject& o, std::unique_ptr<Component> owned) {
  Component& c = *owned;
  c.owner_ = &o;
  c.handle_ = handles_.acquire(static_cast<Component*>(&c));
  c.handles_ = &handles_;
  c.attach_seq_ = ++attach_seq_;
  index_component(c);
  o.components_.push_back(std::move(owned));
  ++o.component_serial_;
  count_callbacks(c, +1);
  ++component_changes_;
  // Registered in full first, so the teardown has matching counts and index entries to undo. Such
  // a component gets no on_create, but still gets on_destroy from free_graveyard.
  if (o.destroyed_) {
    destroy_component_now(c);
    return;
  }
  if (!build_scopes_.empty()) {
    c.pending_build_ = true;
    build_scopes_.back().push_back(Ref<Component>(&c));
  } else {
    bring_up(c);
  }
}

// Creation, enabling and the start queue, for a component whose object is active.
void World::bring_up(Component& c) {
  if (c.destroyed_ || c.pending_build_) return;
  GameObject& o = *c.owner_;
  if (o.destroyed_ || !o.active_in_hierarchy_) return;
  if (!c.created_) {
    c.created_ = true;
    c.on_create();
  }
  // on_create may have destroyed the component or switched its object off, so everything is tested
  // again.
  if (c.destroyed_ || o.destroyed_ || !o.active_in_hierarchy_) return;
  if (!c.enabled_notified_) {
    // Set before the call: if on_enable switches the object off, refresh_active sees the flag and
    // sends the matching on_disable.
    c.enabled_notified_ = true;
    c.on_enable();
  }
  if (!c.started_ && !c.start_queued_ && !c.destroyed_) {
    c.start_queued_ = true;
    start_queue_.push_back(Ref<Component>(&c));
  }
}

void World::refresh_active(GameObject& o, bool parent_active) {
  const bool now = o.active_self_ && parent_active && !o.destroyed_;
  // The children's state follows from this one, so no change here means none below and the walk
  // stops.
  if (now == o.active_in_hierarchy_) return;
  o.active_in_hierarchy_ = now;
  for (auto& c : o.components_) note_runs(*c);
  if (now) {
    index_add(o);
    // By index, since a callback may add components and move the vector's storage.
    for (std::size_t i = 0; i < o.components_.size(); ++i) bring_up(*o.components_[i]);
  } else {
    index_remove(o);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.enabled_notified_) {
        c.enabled_notified_ = false;
        c.on_disable();
      }
    }
  }
  // A copy, because callbacks may reparent or destroy children during the walk. The flag is read
  // again for each child rather than taken from now, as a callback may have flipped it.
  const std::vector<GameObject*> kids = o.transform_.children_;
  for (GameObject* child : kids)
    if (!child->destroyed_) refresh_active(*child, o.active_in_hierarchy_);
}

std::size_t World::object_count() const {
  std::size_t n = 0;
  // Destroyed objects stay in the list until free_graveyard, so its size would count too many.
  for (auto& o : objects_)
    if (!o->destroyed_) ++n;
  return n;
}

// --- destruction

void World::destroy(GameObject& o, double delay) {
  if (o.destroyed_) return;
  if (!(delay > 0.0)) {  // zero, negative and NaN delays destroy at once
    destroy_now(o);
    return;
  }
  const double deadline = time_.game_time + delay;
  if (o.destroy_deadline_ >= 0.0 && o.destroy_deadline_ <= deadline) return;  // earliest wins
  o.destroy_deadline_ = deadline;
  // An earlier deadline adds a second entry and leaves the first in the heap. Asked for 5 s and
  // then 2 s, the object goes at 2 s; the 5 s entry later finds an empty reference and does
  // nothing.
  delayed_.push_back({deadline, ++destroy_seq_, Ref<GameObject>(&o)});
  std::push_heap(delayed_.begin(), delayed_.end(), later<DelayedDestroy>);
}

void World::destroy_now(GameObject& o) {
  if (o.destroyed_) return;
  GameObject* parent = o.transform_.parent_;
  // When the recursion below reaches a child, its parent is already marked destroyed, so the
  // parent's list is left alone and not searched once per child.
  if (parent && !parent->destroyed_) {
    auto& siblings = parent->transform_.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
  }
  // Disable first (systems drop their records while every pointer is good), then cut the
  // references, then the children.
  o.destroyed_ = true;
  if (o.active_in_hierarchy_) index_remove(o);
  o.active_in_hierarchy_ = false;
  for (auto& c : o.components_) note_runs(*c);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.enabled_notified_) {
      c.enabled_notified_ = false;
      c.on_disable();
    }
  }
  for (auto& c : o.components_) {
    // A component destroyed on its own earlier in the frame is still in the list, but its counts
    // and index entry have already been taken back.
    if (!c->destroyed_) {
      count_callbacks(*c, -1);
      unindex_component(*c);
    }
    c->destroyed_ = true;
    leave_callees(*c);
    pending_.erase(target_key(c->handle_));  // its timed calls are dropped
    handles_.invalidate(c->handle_);
  }
  handles_.invalidate(o.handle_);
  // The slot is emptied, not erased, so the slot numbers held by other objects stay right.
  if (o.written_slot_ >= 0) {
    written_[static_cast<std::size_t>(o.written_slot_)] = nullptr;
    o.written_slot_ = -1;
  }
  graveyard_.push_back(&o);
  const std::vector<GameObject*> kids = o.transform_.children_;
  for (GameObject* child : kids) destroy_now(*child);
}

void World::count_callbacks(const Component& c, int delta) {
  static_assert(Component::kEveryCallback == (1u << kCallbackBits) - 1);
  // One count per callback bit: a component with bits 0 and 2 set moves counts 0 and 2 by delta.
  // The sum is done signed because delta may be -1.
  for (int b = 0; b < kCallbackBits; ++b)
    if (c.callbacks_ & (1u << b))
      callback_counts_[b] =
          static_cast<std::size_t>(static_cast<long long>(callback_counts_[b]) + delta);
}

void World::destroy(Component& c) {
  if (c.destroyed_) return;
  destroy_component_now(c);
}

void World::destroy_component_now(Component& c) {
  if (c.enabled_notified_) {
    c.enabled_notified_ = false;
    c.on_disable();
  }
  if (!c.destroyed_) {
    count_callbacks(c, -1);
    unindex_component(c);
  }
  c.destroyed_ = true;
  leave_callees(c);
  pending_.erase(target_key(c.handle_));  // its timed calls are dropped
  ++c.owner_->component_serial_;
  ++component_changes_;
  handles_.invalidate(c.handle_);
  dead_components_.push_back(&c);
}

void World::free_graveyard() {
  if (!dead_components_.empty() || !graveyard_.empty()) compact_callees();
  // Components destroyed on their own go first, while their objects still exist.
  while (!dead_components_.empty()) {
    // Taken out before the callbacks, so a component destroyed by an on_destroy lands in a fresh
    // list and is handled by the next turn of the loop.
    std::vector<Component*> dead = std::move(dead_components_);
    dead_components_.clear();
    for (Component* c : dead) c->on_destroy();
    for (Component* c : dead) {
      GameObject& owner = *c->owner_;
      auto& list = owner.components_;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) {
        handles_.release(c->handle_);
        // Off the object's list now, so the graveyard pass does not call on_destroy again if the
        // object died in the same frame.
        list.erase(it);
        ++owner.component_serial_;
        ++component_changes_;
      }
    }
  }
  if (graveyard_.empty()) return;
  // Every on_destroy runs before any memory is freed, so a callback may still read its parent.
  std::vector<GameObject*> dead;
  // An on_destroy may destroy more objects; they form the next batch. After 16 batches the rest
  // stay in graveyard_ for the next call.
  for (int round = 0; round < 16 && !graveyard_.empty(); ++round) {
    std::vector<GameObject*> batch = std::move(graveyard_);
    graveyard_.clear();
    for (GameObject* o : batch)
      for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->on_destroy();
    dead.insert(dead.end(), batch.begin(), batch.end());
  }
  for (GameObject* o : dead) {
    for (auto& c : o->components_) handles_.release(c->handle_);
    handles_.release(o->handle_);
  }
  // The list is in creation order and so, once sorted, are the dead: they leave it in one pass
  // from the first of them that compares pointers and reads no object.
  std::sort(dead.begin(), dead.end(), [](const GameObject* a, const GameObject* b) {
    return a->creation_index_ < b->creation_index_;
  });
  auto out = std::lower_bound(
      objects_.begin(), objects_.end(), dead.front()->creation_index_,
      [](const std::unique_ptr<GameObject>& o, std::uint64_t i) { return o->creation_index_ < i; });
  // With objects 1 to 5 and 2 and 4 dead, the pass starts at 2: 3 moves into its place, 5 moves
  // into the next, and the last two slots are erased.
  std::size_t next = 0;
  for (auto it = out; it != objects_.end(); ++it) {
    if (next < dead.size() && it->get() == dead[next]) {
      ++next;
      it->reset();
      continue;
    }
    if (out != it) *out = std::move(*it);
    ++out;
  }
  objects_.erase(out, objects_.end());
}

// A destroyed component's entries are emptied at once (memory may go any time after), and the
// lists are closed up once a quarter of a list is holes: not a pass over them every frame.
void World::leave_callees(Component& c) {
  for (auto [callees, slot] : {std::pair{&frame_list_, &Component::frame_slot_},
                               std::pair{&step_list_, &Component::step_slot_}}) {
    if (c.*slot < 0) continue;
    const auto i = static_cast<std::size_t>(c.*slot);
    // The other entries keep their places, so a loop in frame() or physics_step that is walking
    // the list by index skips nobody.
    callees->list[i] = nullptr;
    callees->runs[i] = 0;
    ++callees->holes;
    c.*slot = -1;
  }
}

void World::compact_callees() {
  for (auto [callees, slot] : {std::pair{&frame_list_, &Component::frame_slot_},
                               std::pair{&step_list_, &Component::step_slot_}}) {
    // A list of 40 is left alone with 10 holes and closed up with 11. This runs only from
    // free_graveyard, not while the frame loops walk the lists; the order of the remaining
    // components is kept.
    if (callees->holes * 4 <= callees->list.size()) continue;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < callees->list.size(); ++i) {
      Component* c = callees->list[i];
      if (!c) continue;
      c->*slot = static_cast<std::int32_t>(kept);
      callees->list[kept] = c;
      callees->runs[kept] = callees->runs[i];
      ++kept;
    }
    callees->list.resize(kept);
    callees->runs.resize(kept);
    callees->holes = 0;
  }
}

void World::keep_across_loads(GameObject& o) {
  // do_load looks at the flag on roots only, so the object has to be one; its children then stay
  // with it.
  if (o.transform_.parent_) o.transform_.set_parent(nullptr);
  o.keep_across_loads_ = true;
}

// --- written transforms

void World::note_written(GameObject& o) {
  // Expects an object that is not already listed: written_slot_ can name only one place, and
  // destroy_now empties only that one.
  if (!watch_writes_ || o.destroyed_) return;
  if (written_.size() >= 64 && written_.size() >= 2 * objects_.size()) {
    // Nobody has taken the list for a while and destroyed objects left holes in it.
    std::erase(written_, nullptr);
    for (std::size_t i = 0; i < written_.size(); ++i)
      written_[i]->written_slot_ = static_cast<std::int32_t>(i);
  }
  o.written_slot_ = static_cast<std::int32_t>(written_.size());
  written_.push_back(&o);
}

// Appends to out without clearing it. Resetting the slot marks the object as no longer listed, so
// a later write can list it again.
void World::take_written_transforms(std::vector<GameObject*>& out) {
  for (GameObject* o : written_)
    if (o) {
      o->written_slot_ = -1;
      out.push_back(o);
    }
  written_.clear();
}

// --- scenes

bool World::load_scene(std::string_view name) {
  if (!SceneRegistry::instance().find(name)) {
    log_error("no scene named \"", name, "\"");
    return false;
  }
  // Only the name is kept; the load happens in end_of_frame, and the last name given before then
  // wins.
  pending_scene_ = std::string(name);
  return true;
}

bool World::open_scene(std::string_view name) {
  if (!SceneRegistry::instance().find(name)) {
    log_error("no scene named \"", name, "\"");
    return false;
  }
  // Loading here would free objects whose callbacks may still be running, so inside a frame it
  // waits for the end.
  if (in_frame_) {
    pending_scene_ = std::string(name);
    return true;
  }
  do_load(std::string(name));
  return true;
}

void World::do_load(const std::string& name) {
  // The size is read each time, so roots created by an on_disable during the sweep are destroyed
  // too.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o->destroyed_ && !o->transform_.parent_ && !o->keep_across_loads_) destroy_now(*o);
  }
  free_graveyard();
  for (auto& s : systems_) s->scene_unloaded();
  scene_name_ = name;
  const SceneRegistry::Builder* build = SceneRegistry::instance().find(name);
  // One scope around the whole builder: no component of the scene comes up until all its objects
  // are in place, except those of nested spawns.
  open_build_scope();
  (*build)(*this);
  close_build_scope();
}

// --- timed calls

void World::schedule(Component& target, int method, double delay, double period) {
  if (!(delay > 0.0)) delay = 0.0;
  if (!(period > 0.0)) period = 0.0;
  auto& methods = pending_[target_key(target.handle())];
  auto it = std::find_if(methods.begin(), methods.end(),
                         [method](const PendingMethod& p) { return p.method == method; });
  // The entry counts the live calls of one method on one component. A new entry gets a new epoch,
  // which its calls carry: after schedule, cancel, schedule, the first call is still in the heap,
  // but its epoch no longer matches and it is dropped when it comes up.
  if (it == methods.end()) it = methods.insert(methods.end(), {method, 0, ++call_epoch_});
  ++it->count;
  calls_.push_back(
      {time_.game_time + delay, call_seq_++, Ref<Component>(&target), method, period, it->epoch});
  std::push_heap(calls_.begin(), calls_.end(), later<TimedCall>);
}

World::PendingMethod* World::pending_entry(const TimedCall& call) {
  auto it = pending_.find(target_key(call.target.id()));
  if (it == pending_.end()) return nullptr;
  for (PendingMethod& p : it->second)
    if (p.method == call.method) return p.epoch == call.epoch ? &p : nullptr;
  return nullptr;
}

// One live call of the entry has gone (run or dropped).
void World::forget_pending(PendingMethod& entry, std::uint64_t key) {
  if (--entry.count > 0) return;
  auto it = pending_.find(key);
  // Found by address, and gone after this line: callers must not use the entry again.
  std::erase_if(it->second, [&entry](const PendingMethod& p) { return &p == &entry; });
  if (it->second.empty()) pending_.erase(it);
}

// The heap is not touched; calls without a matching entry are skipped in run_due_calls. A negative
// method cancels all of the target's calls.
void World::cancel(const Component& target, int method) {
  auto it = pending_.find(target_key(target.handle()));
  if (it == pending_.end()) return;
  if (method < 0) {
    pending_.erase(it);
    return;
  }
  std::erase_if(it->second, [method](const PendingMethod& p) { return p.method == method; });
  if (it->second.empty()) pending_.erase(it);
}

// A one-shot call is forgotten just before it runs, so its own method sees false here unless
// another call is waiting; a repeating one sees true.
bool World::is_scheduled(const Component& target, int method) const {
  auto it = pending_.find(target_key(target.handle()));
  if (it == pending_.end()) return false;
  for (const PendingMethod& p : it->second)
    if (p.method == method) return p.count > 0;
  return false;
}

void World::run_due_calls() {
  // Calls made while running these (even with delay 0) wait for the next frame.
  const std::uint64_t limit = call_seq_;
  std::vector<TimedCall>& next_frame = deferred_calls_;
  while (!calls_.empty() && calls_.front().deadline <= time_.game_time + kTimeTolerance) {
    std::pop_heap(calls_.begin(), calls_.end(), later<TimedCall>);
    TimedCall call = calls_.back();
    calls_.pop_back();
    if (call.seq >= limit) {
      // Set aside rather than pushed back, or the loop would pop the same due call forever.
      next_frame.push_back(call);
      continue;
    }
    PendingMethod* entry = pending_entry(call);
    if (!entry) continue;  // cancelled
    Component* c = call.target.get();
    if (!c || call.period <= 0.0) forget_pending(*entry, target_key(call.target.id()));
    if (!c) continue;  // destroyed: dropped
    if (call.period > 0.0) {
      // The next deadline counts from the last one, not from now, so lateness does not add up: due
      // at 1.0 with period 0.5 and run at 1.01, it is next due at 1.5. The new seq is past the
      // limit, so it runs at most once a frame. Queued before the call, so the method can cancel
      // its own repeat.
      calls_.push_back({call.deadline + call.period, call_seq_++, call.target, call.method,
                        call.period, call.epoch});
      std::push_heap(calls_.begin(), calls_.end(), later<TimedCall>);
    }
    c->method_table()->call(call.method, *c);
  }
  for (auto& call : next_frame) {
    calls_.push_back(call);
    std::push_heap(calls_.begin(), calls_.end(), later<TimedCall>);
  }
  next_frame.clear();
}

// --- the frame loop

void World::run_pending_starts() {
  // An on_start may add components; they are queued anew and started in the next turn, within this
  // same call.
  while (!start_queue_.empty()) {
    std::vector<Ref<Component>> queue = std::move(start_queue_);
    start_queue_.clear();
    for (auto& r : queue) {
      Component* c = r.get();
      if (!c) continue;
      c->start_queued_ = false;
      if (c->started_ || !c->owner_->active_in_hierarchy_) continue;  // re-queued on activation
      c->started_ = true;
      // Listed before on_start, so a component that destroys itself there has a slot for
      // leave_callees to empty.
      if (c->callbacks_ & Component::kFrame) {
        c->frame_slot_ = static_cast<std::int32_t>(frame_list_.list.size());
        frame_list_.list.push_back(c);
        frame_list_.runs.push_back(runs(*c));
      }
      if (c->callbacks_ & Component::kPhysicsStep) {
        c->step_slot_ = static_cast<std::int32_t>(step_list_.list.size());
        step_list_.list.push_back(c);
        step_list_.runs.push_back(runs(*c));
      }
      c->on_start();
    }
  }
}

void World::physics_step() {
  time_.in_physics_step = true;
  run_pending_starts();
  for (std::size_t i = 0; i < step_list_.list.size(); ++i)
    if (step_list_.runs[i]) step_list_.list[i]->on_physics_step();
  for (std::size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->physics_step(static_cast<float>(Time::kFixedStep));
  time_.fixed_time += Time::kFixedStep;
  time_.in_physics_step = false;
}

void World::frame(double real_seconds) {
  in_frame_ = true;
  double real = std::isfinite(real_seconds) ? std::clamp(real_seconds, 0.0, Time::kMaxFrame) : 0.0;
  time_.unscaled_delta = real;
  // Capped again after scaling: 1/60 s at scale 100 would be 1.67 s and becomes 1/3 s, while
  // unscaled_delta stays 1/60.
  time_.delta = std::min(real * time_.scale(), Time::kMaxFrame);
  time_.game_time += time_.delta;
  time_.real_time += real;
  ++time_.frame;

  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->before_frame();
  run_pending_starts();

  // Time short of a step carries over: one 1/60 s frame gives 0.0167 and no step, the next brings
  // 0.0333, one step and 0.0133 left. The cap on delta limits a frame to 17 steps.
  step_accumulator_ += time_.delta;
  // A tiny tolerance keeps 1/60 s frames from losing a step to rounding.
  while (step_accumulator_ + 1e-9 >= Time::kFixedStep) {
    step_accumulator_ -= Time::kFixedStep;
    physics_step();
  }
  if (step_accumulator_ < 0.0) step_accumulator_ = 0.0;

  for (std::size_t i = 0; i < frame_list_.list.size(); ++i)
    if (frame_list_.runs[i]) frame_list_.list[i]->on_frame();
  run_due_calls();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->draw();
  end_of_frame();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->end_frame();
  in_frame_ = false;
}

void World::end_of_frame() {
  while (!delayed_.empty() && delayed_.front().deadline <= time_.game_time + kTimeTolerance) {
    std::pop_heap(delayed_.begin(), delayed_.end(), later<DelayedDestroy>);
    DelayedDestroy d = delayed_.back();
    // Off the heap before destroy_now, whose callbacks may push new delayed entries.
    delayed_.pop_back();
    if (GameObject* o = d.target.get()) destroy_now(*o);
  }
  free_graveyard();
  if (!pending_scene_.empty()) {
    // Moved out first, so a load_scene made while the new scene is built is kept for the next
    // frame.
    std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    do_load(name);
  }
}

}  // namespace kb

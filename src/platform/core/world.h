#pragma once
// The running game: the objects of the current scene and those kept across loads, the frame loop,
// timed calls, delayed destruction, look-ups, scenes, templates, time and the random generator.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/services.h"
#include "platform/core/time.h"

namespace kb {

class World;

// An engine service that lives as long as the world (physics, drawing, audio, input). Systems are
// made on first use and destroyed after every object.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void before_frame() {}              // first thing in a frame (input)
  virtual void physics_step(float /*dt*/) {}  // one fixed step after the components' steps
  virtual void draw() {}                      // after the timed calls
  virtual void end_frame() {}                 // after destructions and scene loads
  virtual void scene_unloaded() {}            // the old scene's objects are gone
};

// A named factory that builds an object tree under the root it is given.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
};

class TemplateRegistry {
 public:
  static TemplateRegistry& instance();
  const Template& add(std::string name, std::function<void(GameObject&)> build);
  // nullptr when no template has that name (and no source makes one).
  const Template* find(std::string_view name) const;
  // Templates made when first asked for: a name beginning with `prefix` that is not registered
  // is handed to `make`, which may add it (castles whose layout is read when a battle needs it).
  // The source is asked once per name; a name it declined stays unknown. A later source for the
  // same prefix replaces the earlier one and forgets what was declined.
  void add_source(std::string prefix, std::function<void(std::string_view name)> make);
  // The templates registered so far (not those a source could still make).
  std::vector<std::string> names() const;

 private:
  struct Source {
    std::string prefix;
    std::function<void(std::string_view)> make;
    std::set<std::string, std::less<>> asked;
  };
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
  mutable std::vector<Source> sources_;
};

class SceneRegistry {
 public:
  using Builder = std::function<void(World&)>;
  static SceneRegistry& instance();
  void add(std::string name, Builder build);
  const Builder* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Builder, std::less<>> scenes_;
};

struct WorldOptions {
  WorldOptions() = default;
  explicit WorldOptions(std::uint64_t s) : seed(s) {}
  WorldOptions(std::uint64_t s, Services with) : seed(s), services(std::move(with)) {}

  std::uint64_t seed = 1;
  Services services;         // see services.h; empty entries get their defaults
  LayerMatrix layer_matrix;  // which layers collide (content data)
};

class World {
 public:
  explicit World(WorldOptions options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // --- objects
  GameObject& create_object(std::string name, GameObject* parent = nullptr);
  // Per-instance values for a spawn (a castle's layout, a bomb's power): runs on the finished
  // tree inside the build, after the template's own build and before any on_create.
  using Configure = std::function<void(GameObject& root)>;
  GameObject& spawn(const Template& t, Vec2 position = {}, float rotation_deg = 0.0f,
                    GameObject* parent = nullptr, const Configure& configure = {});
  // Spawns the template registered under that name; nullptr (and a log line) if there is none.
  GameObject* spawn(std::string_view template_name, Vec2 position = {}, float rotation_deg = 0.0f,
                    GameObject* parent = nullptr, const Configure& configure = {});
  // Removes the object and its children: at once (references read empty, out of physics before
  // the next step) or at the end of the frame in which `delay` seconds of game time have run out.
  void destroy(GameObject& object, double delay = 0.0);
  void destroy(Component& component);
  void keep_across_loads(GameObject& object);

  // --- look-ups: active objects only, in creation order
  GameObject* find(std::string_view name) const;
  GameObject* find_with_tag(std::string_view tag) const;
  std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
  std::size_t count_with_tag(std::string_view tag) const;
  // Components are indexed by their exact class, so these cost what they find, not the scene.
  template <class T>
  T* find_component() const {
    Component* best = nullptr;
    each_of_type<T>([&best](Component* c) {
      if (!best || earlier(*c, *best)) best = c;
    });
    return best ? component_cast<T>(best) : nullptr;
  }
  template <class T>
  std::vector<T*> find_components() const {
    std::vector<Component*> found;
    each_of_type<T>([&found](Component* c) { found.push_back(c); });
    if (found.size() > 1)
      std::sort(found.begin(), found.end(),
                [](const Component* a, const Component* b) { return earlier(*a, *b); });
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(component_cast<T>(c));
    return out;
  }
  std::size_t object_count() const;
  // Visits every live object (active or not) in creation order; fn must not spawn or destroy.
  template <class F>
  void for_each_object(F&& fn) const {
    for (auto& o : objects_)
      if (!o->destroyed_) fn(static_cast<const GameObject&>(*o));
  }

  // --- scenes
  // Loads the scene at the end of the current frame. Unknown names are logged and ignored.
  bool load_scene(std::string_view name);
  // Loads at once (start-up and tests, never from inside a frame).
  bool open_scene(std::string_view name);
  const std::string& scene_name() const { return scene_name_; }
  bool scene_load_pending() const { return !pending_scene_.empty(); }

  // --- leaving the game: the window loop (or headless run) stops after this frame
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // --- time and randomness
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  // The seed the world was made with (effects derive their own generators from it).
  std::uint64_t seed() const { return seed_; }

  // --- what the app handed this world
  Services& services() { return services_; }
  const LayerMatrix& layer_matrix() const { return layer_matrix_; }

  // --- the frame loop: input, starts, physics steps, frame, timed calls, drawing, end of frame
  void frame(double real_seconds);

  // --- systems
  template <class S>
  S& system() {
    const std::size_t id = system_id<S>();
    if (id >= system_slots_.size()) system_slots_.resize(id + 1, nullptr);
    if (!system_slots_[id]) {
      auto s = std::make_unique<S>(*this);
      system_slots_[id] = s.get();
      systems_.push_back(std::move(s));
    }
    return *static_cast<S*>(system_slots_[id]);
  }
  template <class S>
  S* find_system() const {
    const std::size_t id = system_id<S>();
    return id < system_slots_.size() ? static_cast<S*>(system_slots_[id]) : nullptr;
  }

  // --- timed calls (Component::invoke goes here)
  void schedule(Component& target, int method, double delay, double period);
  void cancel(const Component& target, int method);  // method -1: every method
  bool is_scheduled(const Component& target, int method) const;
  std::size_t pending_call_count() const { return calls_.size(); }

  // Runs the start of every component waiting for it (also done by the frame loop).
  void run_pending_starts();

  // For engine systems that mirror poses (physics): once asked for, the world lists every object
  // whose transform anyone but physics has written since the last take, each once, leaving out
  // those destroyed since. What moved is then found without walking every object.
  void watch_transform_writes() { watch_writes_ = true; }
  void take_written_transforms(std::vector<GameObject*>& out);

  // Changes whenever a component is added to, destroyed on or freed from any object (caches of
  // "what is on this object" compare it before they look at the object's own serial).
  std::uint64_t component_changes() const { return component_changes_; }
  // How many live components have a callback (one Component::Callback bit), on any object: what
  // nothing has, no system need prepare for.
  std::size_t components_with(std::uint32_t callback) const {
    std::size_t n = 0;
    for (int b = 0; b < kCallbackBits; ++b)
      if (callback & (1u << b)) n += callback_counts_[b];
    return n;
  }

  // True the first time a key is noted (unknown method names are logged once per world).
  bool note_unknown_method(const std::string& key) { return unknown_methods_.insert(key).second; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  static std::size_t next_system_id();
  // One id per system type, shared by system<S>() and find_system<S>().
  template <class S>
  static std::size_t system_id() {
    static const std::size_t id = next_system_id();
    return id;
  }

  struct TimedCall {
    double deadline;
    std::uint64_t seq;
    Ref<Component> target;
    int method;
    double period;
    std::uint64_t epoch;  // the call is live while its target's entry for the method has it
  };
  // The live calls of one method of one component. Cancelling drops the entry; calls still in
  // the queue then find no entry with their epoch and are skipped when they come due.
  struct PendingMethod {
    int method;
    int count;
    std::uint64_t epoch;
  };
  static std::uint64_t target_key(HandleId id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
  }
  PendingMethod* pending_entry(const TimedCall& call);
  void forget_pending(PendingMethod& entry, std::uint64_t key);
  struct DelayedDestroy {
    double deadline;
    std::uint64_t seq;
    Ref<GameObject> target;
  };

  void register_object(GameObject& o);
  void index_add(GameObject& o);
  void index_remove(GameObject& o);
  void attach_component(GameObject& o, std::unique_ptr<Component> c);
  void bring_up(Component& c);
  void refresh_active(GameObject& o, bool parent_active);
  void destroy_now(GameObject& o);
  void destroy_component_now(Component& c);
  void open_build_scope();
  void close_build_scope();
  void run_due_calls();
  void end_of_frame();
  void free_graveyard();
  void leave_callees(Component& c);
  void compact_callees();
  void do_load(const std::string& name);
  void physics_step();
  void note_written(GameObject& o);
  void index_component(Component& c);
  void unindex_component(Component& c);
  // Look-up order: the objects' creation order, then each object's component order.
  static bool earlier(const Component& a, const Component& b) {
    const std::uint64_t x = a.owner_->creation_index_, y = b.owner_->creation_index_;
    return x != y ? x < y : a.attach_seq_ < b.attach_seq_;
  }
  // Calls fn for every live component on an active object that is a T, in no particular order.
  template <class T, class F>
  void each_of_type(F&& fn) const {
    auto take = [&fn](const std::vector<Component*>& list, bool check_each) {
      for (Component* c : list)
        if (c->owner_->active_in_hierarchy_ && (!check_each || component_cast<T>(c))) fn(c);
    };
    if constexpr (std::is_final_v<T>) {
      const std::uint32_t id = detail::component_type_id<T>();
      if (id < by_type_.size()) take(by_type_[id], false);
    } else {
      if (!by_type_.empty()) take(by_type_[0], true);  // classes unknown: each on its own
      // The classes that are a T, worked out once each (from a live component of the class),
      // so a look-up visits their lists only, not every class's.
      auto& m = detail::type_matches<std::remove_cv_t<T>>();
      for (; m.seen < by_type_.size(); ++m.seen)
        m.open.push_back(static_cast<std::uint32_t>(m.seen));
      for (std::size_t i = 0; i < m.open.size();) {
        const std::uint32_t id = m.open[i];
        if (id < by_type_.size() && !by_type_[id].empty()) {
          if (component_cast<T>(by_type_[id].front())) m.yes.push_back(id);
          m.open[i] = m.open.back();
          m.open.pop_back();
        } else {
          ++i;
        }
      }
      for (const std::uint32_t id : m.yes)
        if (id < by_type_.size()) take(by_type_[id], false);
    }
  }

  // First member: every reference into this world stays readable until the last object is gone.
  detail::HandleTable handles_;
  Services services_;
  LayerMatrix layer_matrix_;
  std::uint64_t seed_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
  std::vector<GameObject*> graveyard_;                // destroyed this frame, freed at its end
  std::vector<Component*> dead_components_;
  // Live components by exact class (Component::type_id), each list in no particular order.
  std::vector<std::vector<Component*>> by_type_;
  std::uint64_t attach_seq_ = 0;
  struct ByCreation {
    bool operator()(const GameObject* a, const GameObject* b) const;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using Index =
      std::unordered_map<std::string, std::set<GameObject*, ByCreation>, KeyHash, std::equal_to<>>;
  Index by_tag_;
  Index by_name_;
  std::vector<std::vector<Ref<Component>>> build_scopes_;
  std::vector<Ref<Component>> start_queue_;
  // Started components in start order whose class has a frame (or a step) of its own, each with
  // whether it runs now (enabled, on an active object, not destroyed), kept up to date as that
  // changes: the loops read the flags, not every component and its object.
  struct Callees {
    std::vector<Component*> list;  // nullptr: a destroyed one's place, until closed up
    std::vector<std::uint8_t> runs;
    std::size_t holes = 0;
  };
  Callees frame_list_;
  Callees step_list_;
  static bool runs(const Component& c) {
    return c.enabled && !c.destroyed_ && c.owner_->active_in_hierarchy_;
  }
  // A component's enabled flag, activity or life changed: its entries follow.
  void note_runs(const Component& c) {
    if (c.frame_slot_ >= 0) frame_list_.runs[static_cast<std::size_t>(c.frame_slot_)] = runs(c);
    if (c.step_slot_ >= 0) step_list_.runs[static_cast<std::size_t>(c.step_slot_)] = runs(c);
  }
  std::vector<TimedCall> calls_;           // min-heap on (deadline, seq)
  std::vector<TimedCall> deferred_calls_;  // made while the due calls ran: next frame
  std::unordered_map<std::uint64_t, std::vector<PendingMethod>> pending_;  // by target_key
  std::uint64_t call_epoch_ = 0;
  std::vector<DelayedDestroy> delayed_;
  std::uint64_t call_seq_ = 0;
  std::uint64_t destroy_seq_ = 0;
  std::uint64_t creation_counter_ = 0;
  std::uint64_t component_changes_ = 0;
  static constexpr int kCallbackBits = 6;
  std::size_t callback_counts_[kCallbackBits] = {};
  void count_callbacks(const Component& c, int delta);
  double step_accumulator_ = 0.0;
  std::string scene_name_;
  std::string pending_scene_;
  Time time_;
  Random random_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> system_slots_;
  std::set<std::string> unknown_methods_;
  std::vector<GameObject*> written_;  // see take_written_transforms; destroyed ones cleared
  bool watch_writes_ = false;
  bool in_frame_ = false;
  bool quit_requested_ = false;
};

}  // namespace kb

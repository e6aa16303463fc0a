#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a pose and an ordered list of components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/watched.h"

namespace kb {

class GameObject;

// Local pose relative to the parent (z rotation in degrees, scale) and the world pose derived
// from it. Detaching keeps the world pose. The physics body, where there is one, owns the pose:
// writing it moves the body before the next step.
class Transform {
 public:
  Vec2 local_position() const { return local_position_; }
  float local_rotation() const { return local_rotation_; }
  Vec2 local_scale() const { return local_scale_; }
  void set_local_position(Vec2 p);
  void set_local_rotation(float degrees);
  void set_local_scale(Vec2 s);

  Vec2 position() const;
  float rotation() const;
  Vec2 lossy_scale() const;
  void set_position(Vec2 p);
  void set_rotation(float degrees);
  void set_pose(Vec2 p, float degrees);

  // Point and direction conversions between this transform's space and the world.
  Vec2 transform_point(Vec2 local) const;
  Vec2 inverse_transform_point(Vec2 world) const;
  Vec2 transform_direction(Vec2 local) const;  // rotation only
  Vec2 right() const { return transform_direction({1, 0}); }
  Vec2 up() const { return transform_direction({0, 1}); }

  GameObject* parent() const { return parent_; }
  // Re-parents keeping the world pose (nullptr detaches to the scene root).
  void set_parent(GameObject* parent, bool keep_world_pose = true);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject& game_object() const { return *owner_; }

  // Counts writes made by anyone but the physics system, so the system can tell when a body
  // must follow its transform.
  std::uint64_t write_serial() const { return write_serial_; }
  // Used by the physics system: writes the world pose without counting it as a user write.
  void set_pose_from_physics(Vec2 p, float degrees);

 private:
  friend class GameObject;
  friend class World;
  void mark_written();

  GameObject* owner_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec2 local_position_{};
  float local_rotation_ = 0.0f;
  Vec2 local_scale_{1.0f, 1.0f};
  std::uint64_t write_serial_ = 0;
};

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  Watched<int, GameObject> layer{this, 0};  // physics hears of every change

  // The object's own flag, and whether it and all its ancestors are active.
  bool active_self() const { return active_self_; }
  bool active() const { return active_in_hierarchy_; }
  void set_active(bool active);

  bool destroyed() const { return destroyed_; }
  HandleId handle() const { return handle_; }
  const detail::HandleTable* handle_table() const { return handles_; }
  // Creation order; look-ups return objects in this order.
  std::uint64_t creation_index() const { return creation_index_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  // Adds a component. During a spawn or scene build its on_create runs when the build is
  // complete (after the builder has set its fields); otherwise at once.
  template <class T, class... A>
  T& add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    static constexpr std::uint32_t kCallbacks = Component::callbacks_of<T>();
    static_cast<Component&>(ref).callbacks_ = kCallbacks;
    static_cast<Component&>(ref).type_id_ = detail::component_type_id<T>();
    attach(std::move(c));
    return ref;
  }

  // First component of type T (or derived), nullptr if none (destroyed components are skipped).
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = component_cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = component_cast<T>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first. Inactive ones only when asked.
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* child : transform_.children_)
      if (auto* t = child->get_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (auto* t : get_all<T>()) out.push_back(t);
    for (auto* child : transform_.children_) child->collect_in_children<T>(out, include_inactive);
  }
  template <class T>
  T* get_in_parent() const {
    for (const GameObject* o = this; o; o = o->transform_.parent_)
      if (auto* t = o->get<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added, destroyed or freed (caches of "what is on this
  // object" compare it).
  std::uint64_t component_serial() const { return component_serial_; }
  // Child by name (direct children only), nullptr if none.
  GameObject* find_child(std::string_view name) const;

 private:
  friend class World;
  friend class Transform;
  template <class, class>
  friend class Watched;
  GameObject() = default;
  void field_written();
  void attach(std::unique_ptr<Component> c);

  World* world_ = nullptr;
  HandleId handle_{};
  const detail::HandleTable* handles_ = nullptr;
  std::uint64_t creation_index_ = 0;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // set when the object joins the scene
  bool destroyed_ = false;
  bool in_scene_ = false;  // registered in the look-up indices
  bool keep_across_loads_ = false;
  double destroy_deadline_ = -1.0;  // pending delayed destroy, earliest wins
  std::int32_t written_slot_ = -1;  // its place in the world's list of written transforms
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t component_serial_ = 0;
};

}  // namespace kb

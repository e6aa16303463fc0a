#pragma once
// Components are the game's behaviour: plain classes with public fields (the scene-editor values)
// and callbacks named for when the engine runs them.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/method_table.h"
#include "platform/core/watched.h"

namespace kb {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& game_object() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  HandleId handle() const { return handle_; }
  const detail::HandleTable* handle_table() const { return handles_; }

  // A disabled component gets no frame or step callbacks; it still receives timed calls.
  Watched<bool, Component> enabled{this, true};

  // Calls this component's own method after `seconds` of game time. Code names the method by its
  // member pointer (checked by the compiler, see method_table.h):
  //   invoke<&Esperacargardatos::cargadeescenamenu>(2.0);
  // The forms taking a name are for names read from data: a name missing from the class's table
  // is a programming error, logged once and skipped (and a failure in the tests).
  template <auto Method>
  void invoke(double seconds) {
    invoke(method_name<Method>(), seconds);
  }
  template <auto Method>
  void invoke_repeating(double delay, double period) {
    invoke_repeating(method_name<Method>(), delay, period);
  }
  template <auto Method>
  void cancel_invoke() {
    cancel_invoke(method_name<Method>());
  }
  template <auto Method>
  bool is_invoking() const {
    return is_invoking(method_name<Method>());
  }
  void invoke(std::string_view method, double seconds);
  // Calls `method` after `delay` seconds and then every `period` seconds.
  void invoke_repeating(std::string_view method, double delay, double period);
  void cancel_invoke(std::string_view method);
  void cancel_invoke();
  bool is_invoking(std::string_view method) const;
  // Calls a method of the table now (buttons). Unknown names are skipped like invoke's.
  void call_method(std::string_view method);
  bool has_method(std::string_view method) const;

  virtual const MethodTable* method_table() const { return nullptr; }

  // Engine callbacks.
  virtual void on_create() {}
  virtual void on_start() {}
  virtual void on_frame() {}
  virtual void on_physics_step() {}
  virtual void on_collision_begin(const Collision&) {}
  virtual void on_collision_stay(const Collision&) {}
  virtual void on_collision_end(const Collision&) {}
  virtual void on_trigger_enter(Collider&) {}
  virtual void on_trigger_exit(Collider&) {}
  virtual void on_destroy() {}
  // The object became active in the hierarchy, or stopped being so (also on destruction).
  // Engine components join and leave their systems here.
  virtual void on_enable() {}
  virtual void on_disable() {}
  // One of its Watched fields (enabled included) took a new value: engine components hand the
  // change to their system here.
  virtual void on_field_written() {}

  bool created() const { return created_; }
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }

  // The engine callbacks this component's class overrides (bits of Callback), known when it is
  // added: the frame loop walks only the components that have a frame or step of their own, and
  // physics builds no report that nothing on an object would hear.
  enum Callback : std::uint32_t {
    kFrame = 1u << 0,
    kPhysicsStep = 1u << 1,
    kCollisionBegin = 1u << 2,
    kCollisionStay = 1u << 3,
    kCollisionEnd = 1u << 4,
    kTrigger = 1u << 5,
    kEveryCallback = (1u << 6) - 1,
  };
  std::uint32_t callbacks() const { return callbacks_; }
  template <class T>
  static constexpr std::uint32_t callbacks_of();

  // The exact class it was added as (see component_type.h).
  std::uint32_t type_id() const { return type_id_; }

 private:
  friend class GameObject;
  friend class World;
  template <class, class>
  friend class Watched;
  void field_written();
  // The method's index in the table; -1 (reported) when the name is not there.
  int method_index(std::string_view method) const;

  GameObject* owner_ = nullptr;  // the owning object outlives its components
  HandleId handle_{};
  const detail::HandleTable* handles_ = nullptr;  // the world's table, once attached
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool destroyed_ = false;
  bool enabled_notified_ = false;  // on_enable was sent and on_disable not yet
  bool pending_build_ = false;     // made inside a spawn or scene build that has not finished
  std::uint32_t callbacks_ = kEveryCallback;
  std::uint32_t type_id_ = 0;
  std::int32_t type_slot_ = -1;   // its place in the world's list of its exact class
  std::int32_t frame_slot_ = -1;  // its places in the world's frame and step lists
  std::int32_t step_slot_ = -1;
  std::uint64_t attach_seq_ = 0;  // attach order, world-wide
};

// The component as a T, or nullptr: dynamic_cast's answer, mostly without its cost.
template <class T>
T* component_cast(Component* c) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return c;
  } else {
    if (!c) return nullptr;
    if (c->type_id() == 0) return dynamic_cast<T*>(c);  // not added through GameObject::add
    if constexpr (std::is_base_of_v<Component, T> && requires { static_cast<T*>(c); })
      if (c->type_id() == detail::component_type_id<std::remove_cv_t<T>>())
        return static_cast<T*>(c);
    std::ptrdiff_t& memo = detail::cast_memo<std::remove_cv_t<T>>(c->type_id());
    if (memo == detail::kCastUnknown) {
      T* t = dynamic_cast<T*>(c);
      memo = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::kCastFails;
      return t;
    }
    if (memo == detail::kCastFails) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + memo);
  }
}
template <class T>
const T* component_cast(const Component* c) {
  return component_cast<const T>(const_cast<Component*>(c));
}

// A callback counts as overridden unless T's name for it is plainly Component's own (so a
// class that hides it behind an overload of the same name is called as before).
template <class T>
constexpr std::uint32_t Component::callbacks_of() {
  static_assert(std::is_base_of_v<Component, T>);
  using Plain = void (Component::*)();
  using Report = void (Component::*)(const Collision&);
  using Trigger = void (Component::*)(Collider&);
  std::uint32_t m = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_frame), Plain>; }) m |= kFrame;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_physics_step), Plain>; })
    m |= kPhysicsStep;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_begin), Report>; })
    m |= kCollisionBegin;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_stay), Report>; })
    m |= kCollisionStay;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_end), Report>; })
    m |= kCollisionEnd;
  if constexpr (
      !requires { requires std::is_same_v<decltype(&T::on_trigger_enter), Trigger>; } ||
      !requires { requires std::is_same_v<decltype(&T::on_trigger_exit), Trigger>; })
    m |= kTrigger;
  return m;
}

// A name that is not in its class's table at run time is logged once per world and skipped. The
// hook, when set, hears every such call: the test programs set one that fails the running test.
using UnknownMethodHook = void (*)(std::string_view message);
void set_unknown_method_hook(UnknownMethodHook hook);
void report_unknown_method(World* world, std::string_view class_name, std::string_view method,
                           std::string_view object);

}  // namespace kb

#pragma once
// Components are the game's behaviour: plain classes with public fields (the scene-editor values)
// and callbacks named for when the engine runs them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"

namespace kb {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// Named methods of one component class, shared by timed calls and button bindings.
class MethodTable {
 public:
  virtual ~MethodTable() = default;
  virtual std::string_view class_name() const = 0;
  // Index of the method with that name, or -1.
  virtual int find(std::string_view name) const = 0;
  virtual std::string_view name_at(int index) const = 0;
  virtual void call(int index, Component& target) const = 0;
};

template <class C>
struct MethodRow {
  std::string_view name;
  void (C::*method)();
};

template <class C>
class MethodTableOf final : public MethodTable {
 public:
  MethodTableOf(std::string_view cls, std::initializer_list<MethodRow<C>> rows)
      : class_name_(cls), rows_(rows) {}
  std::string_view class_name() const override { return class_name_; }
  int find(std::string_view name) const override {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].name == name) return static_cast<int>(i);
    return -1;
  }
  std::string_view name_at(int index) const override {
    return rows_[static_cast<std::size_t>(index)].name;
  }
  void call(int index, Component& target) const override {
    (static_cast<C&>(target).*rows_[static_cast<std::size_t>(index)].method)();
  }

 private:
  std::string_view class_name_;
  std::vector<MethodRow<C>> rows_;
};

// Declares the callable methods of a component class, inside the class body:
//   KB_METHODS(Esperacargardatos, {"cargarmenu", &Esperacargardatos::cargarmenu})
#define KB_METHODS(Class, ...)                                            \
  const ::kb::MethodTable* method_table() const override {                \
    static const ::kb::MethodTableOf<Class> table(#Class, {__VA_ARGS__}); \
    return &table;                                                        \
  }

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
  bool enabled = true;

  // Calls this component's own method `method` after `seconds` of game time. The name must be in
  // the class's method table: an unknown name is a programming error and fails at once.
  void invoke(std::string_view method, double seconds);
  // Calls `method` after `delay` seconds and then every `period` seconds.
  void invoke_repeating(std::string_view method, double delay, double period);
  void cancel_invoke(std::string_view method);
  void cancel_invoke();
  bool is_invoking(std::string_view method) const;
  // Calls a method of the table now (buttons). Unknown names fail like invoke.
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

  bool created() const { return created_; }
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class GameObject;
  friend class World;
  int method_index_or_fail(std::string_view method) const;

  GameObject* owner_ = nullptr;  // the owning object outlives its components
  HandleId handle_{};
  const detail::HandleTable* handles_ = nullptr;  // the world's table, once attached
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool destroyed_ = false;
  bool enabled_notified_ = false;  // on_enable was sent and on_disable not yet
  bool pending_build_ = false;     // made inside a spawn or scene build that has not finished
};

}  // namespace kb

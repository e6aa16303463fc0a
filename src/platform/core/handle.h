#pragma once
// Safe references. Every object and component owns a slot in its world's handle table; a Ref keeps
// the table, the slot index and the generation it saw, and reads as empty once its target has been
// destroyed.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace kb {

class Component;
class GameObject;

struct HandleId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const HandleId&) const = default;
};

namespace detail {

class HandleTable {
 public:
  HandleTable() { slots_.push_back({}); }  // slot 0 is the empty reference
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;
  HandleId acquire(void* target);
  // Makes every Ref to the slot read as empty at once; the slot is reused after release().
  void invalidate(HandleId id);
  void release(HandleId id);
  void* lookup(HandleId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.target : nullptr;
  }
  std::size_t live_count() const { return slots_.size() - 1 - free_.size(); }

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

// A use of an empty reference (`ref->field` after the target died): a programming error that
// stops the program with a message instead of reading through a null pointer.
[[noreturn]] void empty_reference_used(const char* type_name);

}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: a Ref is made from a live target wherever one is at hand
    if (target) id_ = target->handle(), table_ = target->handle_table();
  }
  Ref(T& target) : id_(target.handle()), table_(target.handle_table()) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : id_(other.id()), table_(other.table()) {}  // NOLINT

  // The target, or nullptr once it has been destroyed (or if the Ref was never set).
  T* get() const {
    if (!table_) return nullptr;
    void* p = table_->lookup(id_);
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(static_cast<Component*>(p));
    } else {
      return static_cast<T*>(p);
    }
  }
  // Member access through an empty reference stops the program with a message; code that may
  // meet an empty reference asks get() first.
  T* operator->() const {
    T* p = get();
    if (!p) detail::empty_reference_used(typeid(T).name());
    return p;
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { id_ = {}, table_ = nullptr; }
  HandleId id() const { return id_; }
  const detail::HandleTable* table() const { return table_; }
  bool operator==(const Ref& o) const { return id_ == o.id_ && table_ == o.table_; }

 private:
  HandleId id_{};
  const detail::HandleTable* table_ = nullptr;
};

}  // namespace kb

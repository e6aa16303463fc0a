#pragma once
// Named methods of one component class, shared by timed calls and button bindings: one table per
// class, next to its declaration, of `{"name", &Class::method}` rows (methods without arguments).
//
//   KB_METHODS(Esperacargardatos, {"cargadeescenamenu", &Esperacargardatos::cargadeescenamenu})
//
// Code names a method by its member pointer, and the compiler finds the name in the table (a
// method missing from its table does not compile):
//
//   invoke<&Esperacargardatos::cargadeescenamenu>(2.0);
//   button->on_press = method_name<&ControladorMenu::mostrarayuda>();
//
// Names read from data files are checked when the file is read: method_exists("Clase", "metodo").
// Every table registers itself before main, so a test can walk them all.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

class Component;

class MethodTable {
 public:
  virtual ~MethodTable() = default;
  virtual std::string_view class_name() const = 0;
  // Index of the method with that name, or -1.
  virtual int find(std::string_view name) const = 0;
  virtual int size() const = 0;
  virtual std::string_view name_at(int index) const = 0;
  // Whether the row holds a method at all (a null member pointer is a broken row).
  virtual bool callable_at(int index) const = 0;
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
  template <std::size_t N>
  MethodTableOf(std::string_view cls, const std::array<MethodRow<C>, N>& rows)
      : class_name_(cls), rows_(rows.begin(), rows.end()) {}
  std::string_view class_name() const override { return class_name_; }
  int find(std::string_view name) const override {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].name == name) return static_cast<int>(i);
    return -1;
  }
  int size() const override { return static_cast<int>(rows_.size()); }
  std::string_view name_at(int index) const override {
    return rows_[static_cast<std::size_t>(index)].name;
  }
  bool callable_at(int index) const override {
    return rows_[static_cast<std::size_t>(index)].method != nullptr;
  }
  void call(int index, Component& target) const override {
    (static_cast<C&>(target).*rows_[static_cast<std::size_t>(index)].method)();
  }

 private:
  std::string_view class_name_;
  std::vector<MethodRow<C>> rows_;
};

// --- the tables of every class, filled before main and only read afterwards
bool register_method_table(const MethodTable& table);
// The table of the class with that name (as written in KB_METHODS), or nullptr.
const MethodTable* find_method_table(std::string_view class_name);
const std::vector<const MethodTable*>& method_tables();
// For readers of data files: whether `class_name` has a method named `method` in its table.
bool method_exists(std::string_view class_name, std::string_view method);

namespace detail {
template <class M>
struct MethodOwner;
template <class C>
struct MethodOwner<void (C::*)()> {
  using type = C;
};
template <class C, std::size_t N>
constexpr int find_row(const std::array<MethodRow<C>, N>& rows, void (C::*m)()) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].method == m) return static_cast<int>(i);
  return -1;
}
}  // namespace detail

// The name under which `Method` is listed in the table of class C (by default the class that
// declares the method; name the derived class for a method it inherits into its own table).
#if defined(KB_RUNTIME_METHOD_NAMES)
// GCC cannot compare member pointers in constant expressions under -fsanitize=null, so the
// sanitizer build looks the name up once at run time (a method missing from its table then gets
// a name no table has, reported like any unknown name); the ordinary build checks it at compile
// time.
template <auto Method, class C = typename detail::MethodOwner<decltype(Method)>::type>
std::string_view method_name() {
  static const std::string_view name = [] {
    const auto rows = C::kb_method_rows();
    const int index = detail::find_row(rows, static_cast<void (C::*)()>(Method));
    return index >= 0 ? rows[static_cast<std::size_t>(index)].name
                      : std::string_view("(a method missing from its KB_METHODS table)");
  }();
  return name;
}
#else
template <auto Method, class C = typename detail::MethodOwner<decltype(Method)>::type>
constexpr std::string_view method_name() {
  constexpr auto rows = C::kb_method_rows();
  constexpr int index = detail::find_row(rows, static_cast<void (C::*)()>(Method));
  static_assert(index >= 0, "this method is not in its class's KB_METHODS table");
  return rows[static_cast<std::size_t>(index)].name;
}
#endif

}  // namespace kb

// Declares the callable methods of a component class, inside the class body.
#define KB_METHODS(Class, ...)                                               \
  static constexpr auto kb_method_rows() {                                   \
    return std::to_array<::kb::MethodRow<Class>>({__VA_ARGS__});             \
  }                                                                          \
  static const ::kb::MethodTable& static_method_table() {                    \
    static const ::kb::MethodTableOf<Class> table(#Class, kb_method_rows()); \
    return table;                                                            \
  }                                                                          \
  const ::kb::MethodTable* method_table() const override {                   \
    return &static_method_table();                                           \
  }                                                                          \
  inline static const bool kb_methods_registered_ =                          \
      ::kb::register_method_table(static_method_table());

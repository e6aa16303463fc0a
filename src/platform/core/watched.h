#pragma once
// A scene-editor value that an engine system mirrors (a body's mass, a collider's size, a
// component's enabled flag, an object's layer). It reads like the plain field it stands for;
// assigning a different value tells its owner, which hands the change to the system, so the
// system's work each step follows what was written instead of comparing every field of every
// component. Writing the same value again tells nobody.
#include <cstddef>
#include <type_traits>
#include <utility>

namespace kb {

template <class T, class Owner>
class Watched {
 public:
  Watched(Owner* owner, T value) : value_(std::move(value)), owner_(owner) {}
  Watched(const Watched&) = delete;  // it belongs to its owner
  Watched& operator=(const Watched&) = delete;

  Watched& operator=(const T& value) {
    if (!(value_ == value) || !(value == value)) {  // NaN never equals: always a change
      value_ = value;
      owner_->field_written();
    }
    return *this;
  }
  Watched& operator=(T&& value) {
    if (!(value_ == value) || !(value == value)) {
      value_ = std::move(value);
      owner_->field_written();
    }
    return *this;
  }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }
  // Read-only use of a list (outlines).
  auto begin() const requires requires(const T& t) { t.begin(); }
  { return value_.begin(); }
  auto end() const requires requires(const T& t) { t.end(); }
  { return value_.end(); }
  auto size() const requires requires(const T& t) { t.size(); }
  { return value_.size(); }
  bool empty() const requires requires(const T& t) { t.empty(); }
  { return value_.empty(); }
  decltype(auto) operator[](std::size_t i) const requires requires(const T& t) { t[i]; }
  { return value_[i]; }

  template <class U>
  Watched& operator+=(const U& d) {
    return *this = static_cast<T>(value_ + d);
  }
  template <class U>
  Watched& operator-=(const U& d) {
    return *this = static_cast<T>(value_ - d);
  }
  template <class U>
  Watched& operator*=(const U& f) {
    return *this = static_cast<T>(value_ * f);
  }
  template <class U>
  Watched& operator/=(const U& f) {
    return *this = static_cast<T>(value_ / f);
  }

 private:
  T value_;
  Owner* owner_;
};

template <class T>
inline constexpr bool is_watched = false;
template <class T, class O>
inline constexpr bool is_watched<Watched<T, O>> = true;

// Arithmetic reads like the value's own (Vec2's operators are members, so they need these).
#define KB_WATCHED_OPERATOR(op)                                                 \
  template <class T, class O, class U>                                          \
  requires(!is_watched<U>) auto operator op(const Watched<T, O>& a, const U& b) \
      ->decltype(a.get() op b) {                                                \
    return a.get() op b;                                                        \
  }                                                                             \
  template <class U, class T, class O>                                          \
  requires(!is_watched<U>) auto operator op(const U& a, const Watched<T, O>& b) \
      ->decltype(a op b.get()) {                                                \
    return a op b.get();                                                        \
  }                                                                             \
  template <class T, class O, class T2, class O2>                               \
  auto operator op(const Watched<T, O>& a, const Watched<T2, O2>& b)            \
      ->decltype(a.get() op b.get()) {                                          \
    return a.get() op b.get();                                                  \
  }
KB_WATCHED_OPERATOR(+)
KB_WATCHED_OPERATOR(-)
KB_WATCHED_OPERATOR(*)
KB_WATCHED_OPERATOR(/)
#undef KB_WATCHED_OPERATOR

}  // namespace kb

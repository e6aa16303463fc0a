#pragma once
// Fast "is this component a T?" for look-ups. Every component records the exact class it was
// added as; a cast to that class is a comparison, and the answer for any other pairing of exact
// class and asked-for class is worked out once by dynamic_cast and remembered (the layout of a
// complete object, and so the answer, depends on its exact class only).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace kb {

class Component;

namespace detail {

std::uint32_t next_component_type_id();

// A small dense number for each class, given the first time it is asked for.
template <class T>
std::uint32_t component_type_id() {
  static const std::uint32_t id = next_component_type_id();
  return id;
}

// What the cast of an object of one exact class to T gives: unknown, no, or the address shift.
inline constexpr std::ptrdiff_t kCastUnknown = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t kCastFails = kCastUnknown + 1;

template <class T>
std::ptrdiff_t& cast_memo(std::uint32_t exact) {
  // One table per thread: worlds may run on several threads, each world on one.
  thread_local std::vector<std::ptrdiff_t> memo;
  if (exact >= memo.size()) memo.resize(exact + 1, kCastUnknown);
  return memo[exact];
}

// Which exact classes are a T: `yes` and not yet known (`open`: no live component to ask when
// last looked), for every class number below `seen` (0, the unknown class, is never in them).
struct TypeMatches {
  std::size_t seen = 1;
  std::vector<std::uint32_t> yes, open;
};
template <class T>
TypeMatches& type_matches() {
  thread_local TypeMatches m;  // like the cast memo: one per thread
  return m;
}

}  // namespace detail
}  // namespace kb

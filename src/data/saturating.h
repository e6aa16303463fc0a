#pragma once
// Gold, counts and statistics are signed 32-bit values that players (and save files) can push to
// the edge. Signed overflow is undefined behaviour in C++, so every change to them goes through
// these helpers, which stop at the ends of the range instead of wrapping.
#include <cmath>
#include <cstdint>
#include <limits>

namespace kb {

inline constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Clamps any 64-bit value into the 32-bit range.
constexpr std::int32_t sat_cast(std::int64_t v) {
  return static_cast<std::int32_t>(v < kInt32Min ? kInt32Min : (v > kInt32Max ? kInt32Max : v));
}

// A float (a share of gold, a scaled reward) truncated towards zero like a C# cast, clamped to
// the range; NaN gives 0.
inline std::int32_t sat_cast_float(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(kInt32Min)) return static_cast<std::int32_t>(kInt32Min);
  if (v >= static_cast<double>(kInt32Max)) return static_cast<std::int32_t>(kInt32Max);
  return static_cast<std::int32_t>(v);
}

namespace detail {
// Limits b to +-bound; beyond it the result saturates whatever the 32-bit operand.
constexpr std::int64_t limit(std::int64_t b, std::int64_t bound) {
  return b < -bound ? -bound : (b > bound ? bound : b);
}
}  // namespace detail

// a + b, a - b and a * b, clamped. The 64-bit operand is limited first, so no step overflows.
constexpr std::int32_t sat_add(std::int32_t a, std::int64_t b) {
  return sat_cast(std::int64_t{a} + detail::limit(b, std::int64_t{1} << 32));
}
constexpr std::int32_t sat_sub(std::int32_t a, std::int64_t b) {
  return sat_cast(std::int64_t{a} - detail::limit(b, std::int64_t{1} << 32));
}
constexpr std::int32_t sat_mul(std::int32_t a, std::int64_t b) {
  return sat_cast(std::int64_t{a} * detail::limit(b, std::int64_t{1} << 31));
}

// In-place forms for fields: sat_add_to(datos.oro, 2000); sat_increment(datos.partidasganadas).
constexpr void sat_add_to(std::int32_t& field, std::int64_t amount) {
  field = sat_add(field, amount);
}
constexpr void sat_sub_from(std::int32_t& field, std::int64_t amount) {
  field = sat_sub(field, amount);
}
constexpr void sat_increment(std::int32_t& field) {
  field = sat_add(field, 1);
}
constexpr void sat_decrement(std::int32_t& field) {
  field = sat_sub(field, 1);
}

}  // namespace kb

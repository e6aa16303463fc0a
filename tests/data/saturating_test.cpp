/*
 * Checks that the saturating helpers stop at the 32-bit limits where plain arithmetic would
 * overflow. A table covers the helpers that return a value; the ones that change a variable in
 * place follow, run on local counters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/saturating.h"

namespace kb {
namespace {

TEST(Saturating, StopsAtTheEndsOfTheRangeInsteadOfWrapping) {
  constexpr std::int32_t kMax = INT32_MAX, kMin = INT32_MIN;
  struct Case {
    std::int32_t got, want;
  };
  // The second operand may need 64 bits: -1 times 2^31 is exactly INT32_MIN, so that row reaches
  // the limit without passing it.
  const Case cases[] = {
      {sat_add(5000, 2000), 7000},
      {sat_add(kMax - 1, 2000), kMax},
      {sat_add(kMin, INT64_MAX), kMax},  // a huge gain from the bottom still reaches the top
      {sat_add(kMax, INT64_MIN), kMin},
      {sat_add(-5, 3), -2},
      {sat_sub(kMin + 1, 10), kMin},
      {sat_sub(0, kMin), kMax},
      {sat_sub(10, 10), 0},
      {sat_mul(100000, 100000), kMax},
      {sat_mul(-100000, 100000), kMin},
      {sat_mul(kMin, -1), kMax},
      {sat_mul(0, INT64_MAX), 0},
      {sat_mul(-1, std::int64_t{1} << 31), kMin},
      {sat_cast(std::int64_t{1} << 40), kMax},
      {sat_cast_float(1e20), kMax},
      {sat_cast_float(-1e20), kMin},
      {sat_cast_float(std::nan("")), 0},
      {sat_cast_float(-2.7), -2},
      {sat_cast_float(2147483647.0), kMax},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;

  std::int32_t wins = kMax;
  sat_increment(wins);
  EXPECT_EQ(wins, kMax);
  std::int32_t count = kMin;
  sat_decrement(count);
  EXPECT_EQ(count, kMin);
  std::int32_t gold = 10;
  sat_add_to(gold, -20);
  EXPECT_EQ(gold, -10);
  // From -10 this would give -2147483657, nine below INT32_MIN, so the result stops at the limit.
  sat_sub_from(gold, kMax);
  EXPECT_EQ(gold, kMin);
}

}  // namespace
}  // namespace kb

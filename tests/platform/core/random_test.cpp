/*
 * Checks a seeded random generator: the values its ranges can return, what reversed or empty
 * bounds give, and that equal seeds repeat the same sequence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/core/random.h"

namespace kb {
namespace {

TEST(Random, IntegerRangesHitEveryValueAndNoOther) {
  Random r(7);
  std::set<int> incl, excl;
  // The sets drop repeats, so a value never drawn or one out of range breaks the equality below.
  for (int i = 0; i < 2000; ++i) {
    incl.insert(r.range_int(-2, 2));
    excl.insert(r.range_int_excl(0, 3));
  }
  EXPECT_EQ(incl, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(excl, (std::set<int>{0, 1, 2}));
}

TEST(Random, ReversedOrEmptyRangesAreSafe) {
  Random r(3);
  struct Case {
    int a, b, incl, excl;
  };
  // Reversed integer bounds give the first one: {5, 1} yields 5 from both calls. With INT_MIN as
  // the exclusive end, computing b - 1 would overflow.
  for (const Case c :
       {Case{5, 5, 5, 5}, Case{5, 1, 5, 5}, Case{INT_MIN, INT_MIN, INT_MIN, INT_MIN}}) {
    EXPECT_EQ(r.range_int(c.a, c.b), c.incl);
    EXPECT_EQ(r.range_int_excl(c.a, c.b), c.excl);
  }
  // The full int range must not overflow.
  for (int i = 0; i < 100; ++i) (void)r.range_int(INT_MIN, INT_MAX);
  for (int i = 0; i < 100; ++i) {
    const float v = r.range_float(3.0f, -1.0f);
    EXPECT_GE(v, -1.0f);
    EXPECT_LE(v, 3.0f);
  }
  EXPECT_EQ(r.range_float(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const int x = a.range_int(0, 1000);
    EXPECT_EQ(x, b.range_int(0, 1000));
    // Different seeds may agree on single draws, so one mismatch in 50 is enough.
    differs |= x != c.range_int(0, 1000);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace kb

// The bot's aim: from where its shots come down, the launch speed it tries next closes in on the
// target within a few shots, catches up with a change of wind, and says when even the fastest
// shot falls short.
#include <gtest/gtest.h>

#include <cmath>

#include "app/bot/aim_search.h"

namespace kb::bot {
namespace {

// A flat field: a shot at `speed` and 45 degrees comes down at v^2 / g beyond the muzzle,
// carried `drift` further by the wind. The target stands `d` away.
struct Field {
  float d = 60, drift = 0;
  ShotPath shot(float speed) const {
    ShotPath p;
    const float land = speed * speed / 9.81f + drift;
    for (int i = 0; i <= 40; ++i) {
      const float x = land * static_cast<float>(i) / 40.0f;
      p.points.push_back({x, x - x * x / land});  // up at 45 degrees and down again
    }
    return p;
  }
};

int shots_to_hit(AimSearch& s, const Field& f, int most = 12) {
  for (int n = 1; n <= most; ++n) {
    const float v = s.next();
    const ShotPath p = f.shot(v);
    const auto m = miss(p, {f.d, 0});
    if (!m) return -1;
    s.record(v, *m, range_ratio(p, {f.d, 0}));
    if (s.on_target()) return n;
  }
  return -1;
}

TEST(AimSearch, ClosesInWithinAFewShotsAndCatchesUpWithTheWind) {
  for (float guess : {5.0f, 20.0f, 40.0f}) {
    SCOPED_TRACE(guess);
    AimSearch s(0, 60);
    s.restart(guess);
    Field f;
    const int n = shots_to_hit(s, f);
    EXPECT_GT(n, 0);
    EXPECT_LE(n, 6);
    f.drift = 12;  // a strong wind from behind
    EXPECT_LE(shots_to_hit(s, f), 4);
    f.drift = -15;  // and then against
    EXPECT_LE(shots_to_hit(s, f), 4);
  }
}

TEST(AimSearch, TheMissIsSignedBySideAndTheFastestShortShotIsOutOfReach) {
  Field f;
  EXPECT_LT(*miss(f.shot(10), {f.d, 0}), 0) << "short";
  EXPECT_GT(*miss(f.shot(40), {f.d, 0}), 0) << "over the top";
  EXPECT_FALSE(miss(ShotPath{}, {f.d, 0}));
  AimSearch s(0, 12);
  s.restart(12);
  const ShotPath p = f.shot(12);
  s.record(12, *miss(p, {f.d, 0}), range_ratio(p, {f.d, 0}));
  EXPECT_TRUE(s.out_of_reach());
  EXPECT_LE(s.next(), 12.0f);
  EXPECT_NEAR(first_guess(60, 0, 45), std::sqrt(60 * 9.81f), 0.01f);
  EXPECT_EQ(first_guess(10, 20, 45), 0.0f) << "too steep for any speed";
}

}  // namespace
}  // namespace kb::bot

// Angle and vector helpers, and the text form of real numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/math.h"
#include "platform/core/number_text.h"

namespace kb {
namespace {

TEST(Angles, ShortestArcAndClampedFractions) {
  struct Case {
    float from, to, t, want;
  } cases[] = {
      {10, 30, 0.5f, 20},      {350, 10, 0.5f, 360},  // across 0 the short way
      {10, 350, 0.5f, 0},      {-170, 170, 0.5f, -180},
      {0, 90, 2.0f, 90},       {0, 90, -1.0f, 0},  // fractions outside [0, 1] are clamped
      {0, 720 + 45, 1.0f, 45}, {0, 90, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(lerp_angle(c.from, c.to, c.t), c.want, 1e-3f)
        << c.from << " " << c.to << " " << c.t;
  EXPECT_FLOAT_EQ(delta_angle(0, 180), 180.0f);  // half a turn reads as +180, never -180
  EXPECT_FLOAT_EQ(delta_angle(180, 0), 180.0f);
  EXPECT_FLOAT_EQ(delta_angle(90, -90 + 1), -179.0f);
  EXPECT_FLOAT_EQ(atan2_deg(1, -1), 135.0f);
  EXPECT_FLOAT_EQ(atan2_deg(-1, 0), -90.0f);
}

TEST(Angles, LookRotationKeepsTheLineOfTheDirection) {
  EXPECT_NEAR(look_rotation_z({0, 0}, {1, 1}), 45.0f, 1e-4f);
  EXPECT_NEAR(look_rotation_z({2, 2}, {3, 1}), -45.0f, 1e-4f);
  // To the left: the angle of the line, as the look rotation's z part gives it.
  EXPECT_NEAR(look_rotation_z({0, 0}, {-1, 1}), -45.0f, 1e-4f);
  EXPECT_NEAR(look_rotation_z({0, 0}, {-2, -0.5f}), atan2_deg(0.5f, 2.0f), 1e-4f);
  EXPECT_FLOAT_EQ(look_rotation_z({0, 0}, {0, 5}), 90.0f);
  EXPECT_FLOAT_EQ(look_rotation_z({0, 0}, {0, -5}), -90.0f);
  EXPECT_FLOAT_EQ(look_rotation_z({1, 1}, {1, 1}), 0.0f);
  // Agrees with twice the angle of the (z, w) part of the 3D look rotation, worked by hand.
  for (float deg = -170; deg < 180; deg += 17) {
    const float fx = std::cos(deg * kDegToRad), fy = std::sin(deg * kDegToRad);
    const float s = fx > 0 ? 1.0f : -1.0f, w = std::sqrt(1 + std::fabs(fx)) / 2;
    const float z = s * fy / (4 * w);
    EXPECT_NEAR(look_rotation_z({0, 0}, {fx, fy}), 2 * atan2_deg(z, w), 1e-3f) << deg;
  }
}

TEST(Vectors, SlerpTurnsTheDirectionAndInterpolatesTheLength) {
  const Vec2 half = slerp(Vec2{2, 0}, Vec2{0, 4}, 0.5f);
  EXPECT_NEAR(half.length(), 3.0f, 1e-4f);
  EXPECT_NEAR(atan2_deg(half.y, half.x), 45.0f, 1e-3f);
  EXPECT_EQ(slerp(Vec2{2, 0}, Vec2{0, 4}, 3.0f).x, slerp(Vec2{2, 0}, Vec2{0, 4}, 1.0f).x);
  const Vec2 end = slerp(Vec2{2, 0}, Vec2{0, 4}, 1.0f);
  EXPECT_NEAR(end.x, 0.0f, 1e-4f);
  EXPECT_NEAR(end.y, 4.0f, 1e-4f);
  EXPECT_EQ(slerp(Vec2{}, Vec2{2, 2}, 0.25f), (Vec2{0.5f, 0.5f}));  // from zero: linear
  const Vec3 c = slerp(Vec3{-10, 0, -10}, Vec3{10, 0, -10}, 0.5f);  // a camera with its depth
  EXPECT_NEAR(c.x, 0.0f, 1e-4f);
  EXPECT_NEAR(c.z, -std::sqrt(200.0f), 1e-3f);
  const Vec3 o = slerp(Vec3{1, 0, 0}, Vec3{-1, 0, 0}, 0.5f);  // opposite: a quarter turn
  EXPECT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z), 1.0f, 1e-4f);
  EXPECT_NEAR(o.x, 0.0f, 1e-4f);
}

TEST(NumberText, SevenSignificantDigitsWithoutTrailingZeros) {
  struct Case {
    float v;
    const char* want;
  } cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {45.0f, "45"},
      {42.5f, "42.5"},
      {-3.25f, "-3.25"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {123.456789f, "123.4568"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(float_text(c.v), c.want) << c.want;
}

}  // namespace
}  // namespace kb

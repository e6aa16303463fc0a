// Vibration requests: dropped silently without a device, clamped before they reach one.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/vibration.h"

namespace kb {
namespace {

// Writes what it receives through pointers to the test's own variables, because the test gives the
// device away to Vibration and cannot ask it afterwards.
class FakeMotor : public VibrationDevice {
 public:
  float* strength;
  int* ms;
  FakeMotor(float* s, int* m) : strength(s), ms(m) {}
  bool rumble(float s, int m) override {
    *strength = s, *ms = m;
    return true;
  }
};

TEST(Vibration, AbsentDeviceIsSilentAndAPresentOneGetsSaneValues) {
  Vibration v;
  v.set_absent();
  const long long before = v.requests();
  EXPECT_FALSE(v.vibrate(300));
  EXPECT_EQ(v.requests(), before + 1);
  EXPECT_TRUE(v.probed());
  EXPECT_FALSE(v.available());

  // Neither -1 is a value the checks below accept, so a call that never reached the motor would
  // show.
  float strength = -1;
  int ms = -1;
  v.set_device(std::make_unique<FakeMotor>(&strength, &ms));
  EXPECT_TRUE(v.vibrate(100000, 7.0f));
  EXPECT_EQ(ms, 2000);
  EXPECT_FLOAT_EQ(strength, 1.0f);
  // NAN compares false with everything, so a plain range clamp could let it through; it must come
  // out as 0.8.
  EXPECT_TRUE(v.vibrate(-5, NAN));
  EXPECT_EQ(ms, 1);
  EXPECT_FLOAT_EQ(strength, 0.8f);
  v.enabled = false;  // the player's setting wins
  EXPECT_FALSE(v.vibrate(200));
}

}  // namespace
}  // namespace kb

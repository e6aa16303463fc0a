// One-button aiming by touch and by a single key: the first press sets the barrel sweeping, a
// tap anywhere stops it where it is and sets the force sweeping, the next tap stops that and the
// shot goes by the panel's own rules (real time: the automatic fire; turns: the turn's shot).
// With the setting off nothing of it shows and Space keeps its ordinary meaning.
#include "weapons/one_button_aim.h"
#include "cannon_fixture.h"
#include "data/player_settings.h"
#include "platform/services/data_folder.h"

namespace kb::test {
namespace {

using Phase = OneButtonAim::Phase;

class OneButtonAimTest : public CannonTest {
 protected:
  void set_setting(bool on) {
    SettingsStore(settings_file(DataFolder(dir_))).set_int(PlayerSettings::kOneButtonAimKey, on);
  }
  OneButtonAim& aim() { return component<OneButtonAim>(); }
  void key(const std::string& name) {
    script("{\"frame\": " + std::to_string(next_frame()) + ", \"key\": \"" + name + "\"}");
    frames(3);
  }
  // A tap on the open field, away from every control and cannon.
  void tap_field() { tap_at({960, 760}); }
};

TEST_F(OneButtonAimTest, TapsStopTheSweepingAngleThenTheForceAndFire) {
  set_setting(true);
  start_field({.player = "cannon_1"});
  tap_cannon(panel(0));
  ASSERT_TRUE(open(0));
  EXPECT_TRUE(shown("BotonUnBoton"));
  const float angle0 = angle(0).value(), force0 = force(0).value();
  tap_field();
  EXPECT_EQ(aim().phase(), Phase::Idle) << "a tap on the field does not start it";

  touch("BotonUnBoton");
  ASSERT_EQ(aim().phase(), Phase::Angle);
  seconds(0.5);
  EXPECT_GT(std::fabs(angle(0).value() - angle0), 5.0f) << "the barrel sweeps";
  EXPECT_FLOAT_EQ(barrel_angle(0), angle(0).value());
  // It turns at the ends and never leaves the range.
  float lo = angle(0).value(), hi = lo;
  for (int i = 0; i < static_cast<int>(OneButtonAim::kSweepSeconds * 60 * 2); ++i) {
    frames(1);
    lo = std::min(lo, angle(0).value());
    hi = std::max(hi, angle(0).value());
  }
  EXPECT_FLOAT_EQ(lo, angle(0).min_value);
  EXPECT_FLOAT_EQ(hi, angle(0).max_value);

  tap_field();
  ASSERT_EQ(aim().phase(), Phase::Force);
  const float stopped = angle(0).value();
  seconds(0.5);
  EXPECT_FLOAT_EQ(angle(0).value(), stopped) << "the angle stays where the tap stopped it";
  EXPECT_GT(std::fabs(force(0).value() - force0), 100.0f);

  EXPECT_EQ(launcher(0).shots_fired, 0);
  tap_field();
  EXPECT_EQ(aim().phase(), Phase::Idle);
  const float force_set = force(0).value();
  frames(3);
  EXPECT_EQ(launcher(0).shots_fired, 1);
  EXPECT_TRUE(panel(0).disparocanon1) << "in real time the automatic fire takes over";
  EXPECT_FLOAT_EQ(force(0).value(), force_set);

  // Paused, the button and the key do nothing.
  world_->time().set_scale(0.0);
  touch("BotonUnBoton");
  key("space");
  EXPECT_EQ(aim().phase(), Phase::Idle);
}

TEST_F(OneButtonAimTest, InATurnBattleSpaceAloneAimsAndFiresTheTurnsShot) {
  set_setting(true);
  start_field({.player = "cannon_1", .turns = true});
  seconds(2.2);  // the player's turn
  tap_cannon(panel(0));
  ASSERT_TRUE(panel(0).disparoturnomio);
  key("space");
  EXPECT_EQ(aim().phase(), Phase::Angle);
  EXPECT_EQ(launcher(0).shots_fired, 0) << "Space is the one button, not the fire key";
  seconds(0.3);
  key("space");
  EXPECT_EQ(aim().phase(), Phase::Force);
  seconds(0.3);
  key("space");
  EXPECT_EQ(launcher(0).shots_fired, 1);
  EXPECT_FALSE(panel(0).disparoturnomio);
}

TEST_F(OneButtonAimTest, OffItShowsNothingAndSpaceFiresAsBefore) {
  start_field({.player = "cannon_1"});
  tap_cannon(panel(0));
  EXPECT_FALSE(shown("BotonUnBoton"));
  key("space");
  EXPECT_EQ(launcher(0).shots_fired, 1);
}

}  // namespace
}  // namespace kb::test

// The cannons from the keyboard: the first key opens the left-most cannon's panel, held arrows
// move angle and force by the panel's own steps, Tab and Shift+Tab go from cannon to cannon,
// Space starts and stops the automatic fire, the digits choose the ammunition, and nothing
// moves while the battle is paused.
#include "cannon_fixture.h"

namespace kb::test {
namespace {

class CannonKeysTest : public CannonTest {
 protected:
  // Holds `key` for `n` frames from the next frame, and lets two more frames pass.
  void key(const std::string& name, int n = 1) {
    script("{\"frame\": " + std::to_string(next_frame()) + ", \"key\": \"" + name +
           "\", \"frames\": " + std::to_string(n) + "}");
    frames(n + 2);
  }
  int left_most() {
    auto all = panels();
    return all.at(0)->transform().position().x < all.at(1)->transform().position().x ? 0 : 1;
  }
};

TEST_F(CannonKeysTest, ArrowsAimTabSwitchesSpaceFiresAndDigitsChooseTheAmmunition) {
  start_field({.player = "cannon_1"});
  ASSERT_EQ(panels().size(), 2u);
  const int a = left_most(), b = 1 - a;
  const float angle0 = angle(a).value(), force0 = force(a).value();
  key("up", 10);
  ASSERT_TRUE(open(a));
  EXPECT_FALSE(open(b));
  EXPECT_FLOAT_EQ(angle(a).value(), angle0 + 10 * Panel::kAngleStep);
  EXPECT_FLOAT_EQ(barrel_angle(a), angle(a).value());
  EXPECT_FALSE(panel(a).sumardemas1) << "letting go stops it";
  key("left", 5);
  EXPECT_FLOAT_EQ(force(a).value(), force0 - 5 * Panel::kForceStep);
  key("down", 4);
  EXPECT_FLOAT_EQ(angle(a).value(), angle0 + 6 * Panel::kAngleStep);

  key("tab");
  EXPECT_TRUE(open(b));
  EXPECT_TRUE(marker_shown(b));
  EXPECT_FALSE(open(a));
  EXPECT_FALSE(marker_shown(a));
  key("tab");
  EXPECT_TRUE(open(a)) << "round again";
  key("shift+tab");
  EXPECT_TRUE(open(b));
  key("shift+tab");
  ASSERT_TRUE(open(a));

  key("2");
  EXPECT_EQ(launcher(a).selected_kind(), 1);
  key("1");
  EXPECT_EQ(launcher(a).selected_kind(), 0);
  key("space");
  EXPECT_TRUE(panel(a).disparocanon1);
  EXPECT_EQ(launcher(a).shots_fired, 1);
  key("space");
  EXPECT_FALSE(panel(a).disparocanon1) << "a second press stops the automatic fire";

  // Paused: the keys take no aim and fire nothing.
  world_->time().set_scale(0.0);
  const float held = angle(a).value();
  key("up", 10);
  key("space");
  EXPECT_FLOAT_EQ(angle(a).value(), held);
  EXPECT_FALSE(panel(a).disparocanon1);

  // Over: the end panel has the screen; the keys neither open a panel nor fire.
  world_->time().set_scale(1.0);
  component<manejarCanvasprincipalprimero>().hemosganado();
  frames(2);
  key("tab");
  key("space");
  EXPECT_FALSE(open(a));
  EXPECT_FALSE(open(b));
  EXPECT_FALSE(panel(a).disparocanon1);
  EXPECT_FALSE(panel(b).disparocanon1);
}

TEST_F(CannonKeysTest, InATurnBattleSpaceFiresTheTurnsShot) {
  start_field({.player = "cannon_1", .turns = true});
  seconds(2.2);  // the player's turn
  const int a = left_most();
  ASSERT_TRUE(panel(a).disparoturnomio);
  key("space");
  EXPECT_EQ(launcher(a).shots_fired, 1);
  EXPECT_FALSE(panel(a).disparoturnomio);
}

}  // namespace
}  // namespace kb::test

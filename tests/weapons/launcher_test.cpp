// The launcher on a real cannon: one projectile of the selected kind per shot, pushed out along
// the barrel for one physics step, one unit of a counted kind taken from the store and saved,
// the ordinary bomb when a kind runs out, and nothing counted before the store's counts are in.
#include <cmath>

#include "cannon_fixture.h"
#include "content/catalogue.h"
#include "data/vocabulary.h"
#include "platform/physics/rigidbody.h"

namespace kb::test {
namespace {

class LauncherTest : public CannonTest {
 protected:
  // Opens the panel of cannon i and chooses a kind through the grid.
  void choose(int i, const std::string& button) {
    tap_cannon(panel(i));
    ASSERT_TRUE(tap("BotonMunicion"));
    ASSERT_TRUE(tap("Boton" + button));
  }
  // One turn shot of cannon i (its panel open).
  void shoot(int i) {
    panel(i).disparoturnomio = true;
    panel(i).fireautomaticcanon1();
    frames(1);
  }
};

TEST_F(LauncherTest, TheLastUnitIsTakenAndSavedAndTheNextShotIsAnOrdinaryBomb) {
  write_ammo_save(1, 1);
  start_field({.player = "cannon_1", .turns = true});
  seconds(1.3);  // the counts are in and the kinds are ready
  choose(0, "Ponerbomba2");
  ASSERT_TRUE(launcher().bomba2);
  EXPECT_EQ(store().bombagranded, 1) << "choosing takes nothing";
  shoot(0);
  EXPECT_EQ(launcher().last_template, "bomb_big");
  EXPECT_EQ(store().bombagranded, 0);
  EXPECT_EQ(launcher().numero1, 0);
  EXPECT_TRUE(launcher().bomba1) << "back to the ordinary bomb";
  EXPECT_FALSE(launcher().tiempo2);
  shoot(0);
  EXPECT_EQ(launcher().last_template, "bomb_ordinary");
  EXPECT_EQ(launcher().shots_fired, 2);

  // The empty kind cannot be chosen again: no sound, the grid stays open.
  ASSERT_TRUE(tap("BotonMunicion"));
  const int before = clicks();
  ASSERT_TRUE(tap("BotonPonerbomba2"));
  EXPECT_TRUE(launcher().bomba1);
  EXPECT_EQ(clicks(), before);
  EXPECT_TRUE(visible(panel(0).objetomunicion));

  // The unit was saved: a new run of the game reads it.
  start_run();
  EXPECT_EQ(store().bombagranded, 0);
  EXPECT_EQ(store().bombatiempod, 1);
}

TEST_F(LauncherTest, TwoCannonsShareTheLastUnitAndTheSecondFiresAnOrdinaryBomb) {
  write_ammo_save(1, 1);
  start_field({.player = "cannon_1", .turns = true});
  seconds(1.3);
  choose(0, "Ponerbomba3");
  choose(1, "Ponerbomba3");
  shoot(1);
  EXPECT_EQ(launcher(1).last_template, "bomb_time");
  EXPECT_EQ(store().bombatiempod, 0);
  EXPECT_EQ(launcher(0).numero2, 1) << "the other cannon's cache is old";
  EXPECT_TRUE(launcher(0).bomba3);
  tap_cannon(panel(0));
  shoot(0);
  EXPECT_EQ(launcher(0).last_template, "bomb_ordinary");
  EXPECT_EQ(store().bombatiempod, 0);
}

TEST_F(LauncherTest, ACountedKindFiresOnlyWhenItsCountWasThereAtTheSnapshot) {
  write_ammo_save(15, 0);
  start_field({.player = "cannon_1", .turns = true});
  auto& l = launcher();
  ASSERT_TRUE(l.bomba1);
  // Before the launcher has looked for the store it counts no units: a counted kind chosen
  // then leaves as an ordinary bomb, and nothing is taken.
  l.ponbomba2();
  shoot(0);
  EXPECT_EQ(l.shots_fired, 1);
  EXPECT_EQ(l.last_template, "bomb_ordinary");
  EXPECT_EQ(store().bombagranded, 15);

  // Nuclear bombs that arrive after the snapshot can be chosen, but do not fire until a later
  // snapshot: nothing leaves, nothing is taken.
  seconds(1.3);
  store().bombanuclear = 3;
  choose(0, "Ponerbombanuclear");
  ASSERT_TRUE(l.bombanuclear);
  shoot(0);
  EXPECT_EQ(l.shots_fired, 1);
  EXPECT_EQ(store().bombanuclear, 3);
  EXPECT_TRUE(l.bombanuclear);
  l.actualizadificultadmia();  // a later snapshot
  shoot(0);
  EXPECT_EQ(l.shots_fired, 2);
  EXPECT_EQ(l.last_template, "bomb_nuclear");
  EXPECT_EQ(store().bombanuclear, 2);
}

TEST_F(LauncherTest, TheShotLeavesAlongTheBarrelAtForceTimesSevenForOneStep) {
  start_field({.player = "cannon_1", .turns = true});
  tap_cannon(panel(0));
  angle().set_value(30);
  force().set_value(1500);
  frames(1);
  shoot(0);
  GameObject* shot = launcher().last_shot.get();
  ASSERT_NE(shot, nullptr);
  auto* body = shot->get<Rigidbody>();
  ASSERT_NE(body, nullptr);
  for (int i = 0; i < 3 && body->velocity().length() == 0.0f; ++i) frames(1);  // its first step
  const float speed = 1500 * Launcher::kForceFactor * 0.02f / body->current_mass();
  const Vec2 v = body->velocity();
  EXPECT_NEAR(std::atan2(v.y, v.x) * 180.0f / 3.14159265f, 30.0f, 1.0f);
  EXPECT_NEAR(v.length(), speed, speed * 0.03f);
  EXPECT_EQ(shot->tag(), tags::kProjectil);
  EXPECT_TRUE(world_->find("HumoCanon")) << "muzzle smoke";
  EXPECT_GE(played("cannon_shot"), 1);

  // At force 0 the projectile is left at the muzzle and falls.
  force().set_value(0);
  frames(1);
  const Vec2 muzzle = panel(0).disparadorinstanciadordebombasya.get()->transform().position();
  shoot(0);
  GameObject* dropped = launcher().last_shot.get();
  ASSERT_NE(dropped, nullptr);
  EXPECT_LT(distance(dropped->transform().position(), muzzle), 0.2f) << "a frame's fall at most";
  frames(6);
  const Vec2 fall = dropped->get<Rigidbody>()->velocity();
  EXPECT_LT(std::fabs(fall.x), 1.0f) << "only the wind moves it sideways";
  EXPECT_LT(fall.y, 0.0f);
}

// Every kind of the ammunition table, chosen in the grid and fired at the enemy castle through
// the panel: its own template leaves, and a counted kind takes one unit.
TEST_F(LauncherTest, EveryKindIsChosenInTheGridAndFiredThroughThePanel) {
  start_field({.player = "cannon_1", .turns = true});
  seconds(1.3);
  const auto& kinds = content().tuning.ammunition;
  ASSERT_EQ(kinds.size(), 9u);
  int shots = 0;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    SCOPED_TRACE(kinds[k].kind);
    const auto& own = Launcher::kinds()[k];
    const int before = own.count ? store().*own.count : 0;
    choose(0, kinds[k].panel_button);
    EXPECT_EQ(launcher().selected_kind(), static_cast<int>(k));
    EXPECT_EQ(panel(0).objetomunicion.get()->active(), false) << "choosing closes the grid";
    shoot(0);
    EXPECT_EQ(launcher().shots_fired, ++shots);
    EXPECT_EQ(launcher().last_template, kinds[k].template_name);
    if (own.count) {
      EXPECT_EQ(store().*own.count, before - 1);
    }
  }
}

}  // namespace
}  // namespace kb::test

// The player cannon's panel on a real battlefield: tapping cannons opens one panel at a time,
// held buttons move the sliders by a fixed step per frame, the barrel follows the angle, the
// fire buttons fire on the reload timer or once per turn, and a destroyed cannon is repaired
// for battle gold.
#include "cannon_fixture.h"

#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/ui/ui_builder.h"
#include "weapons/angulo_cannon.h"

namespace kb::test {
namespace {

TEST_F(CannonTest, TappingACannonOpensItsPanelAndClosesEveryOtherOne) {
  start_field({.player = "cannon_1"});
  ASSERT_EQ(panels().size(), 2u);
  EXPECT_FALSE(open(0));
  EXPECT_FALSE(open(1));
  EXPECT_FALSE(marker_shown(0));

  int before = clicks();
  tap_cannon(panel(0));
  EXPECT_TRUE(open(0));
  EXPECT_TRUE(marker_shown(0));
  EXPECT_FALSE(open(1));
  EXPECT_EQ(clicks(), before + 1);

  tap_cannon(panel(1));
  EXPECT_TRUE(open(1));
  EXPECT_TRUE(marker_shown(1));
  EXPECT_FALSE(open(0)) << "one panel at a time";
  EXPECT_FALSE(marker_shown(0));

  // Tapping the open one again clicks and leaves it open.
  before = clicks();
  tap_cannon(panel(1));
  EXPECT_TRUE(open(1));
  EXPECT_EQ(clicks(), before + 1);

  // A tap on the field away from the cannons changes nothing; the close button closes.
  tap_at({1500, 900});
  EXPECT_TRUE(open(1));
  ASSERT_TRUE(tap("BotonCerrarPanel"));
  EXPECT_FALSE(open(1));
  EXPECT_FALSE(marker_shown(1));
}

TEST_F(CannonTest, HeldButtonsMoveTheSlidersByAStepPerFrameAndTheBarrelFollows) {
  start_field({.player = "cannon_1"});
  tap_cannon(panel(0));
  ASSERT_TRUE(open(0));
  const float a0 = angle().value();
  hold("BotonAnguloMas", 10);
  EXPECT_FLOAT_EQ(angle().value(), a0 + 10 * Panel::kAngleStep);
  EXPECT_FLOAT_EQ(barrel_angle(), angle().value());
  EXPECT_FALSE(panel(0).sumardemas1) << "lifting the finger stops it";

  const float f0 = force().value();
  hold("BotonFuerzaMenos", 10);
  EXPECT_FLOAT_EQ(force().value(), f0 - 10 * Panel::kForceStep);
  EXPECT_EQ(panel(0).textonumerofuerza.get()->text, std::to_string(static_cast<int>(f0 - 30)));

  // Plus and minus together: no change away from the ends of the range...
  auto& p = panel(0);
  const float a1 = angle().value();
  p.sumarmascanon1();
  p.restermascanon1();
  frames(10);
  EXPECT_FLOAT_EQ(angle().value(), a1);
  // ...but at the top the raise is clipped: the angle drops by a step, and then the two steps
  // cancel again.
  angle().set_value(angle().max_value);
  frames(1);
  EXPECT_FLOAT_EQ(angle().value(), angle().max_value - Panel::kAngleStep);
  frames(3);
  EXPECT_FLOAT_EQ(angle().value(), angle().max_value - Panel::kAngleStep);
  p.pararsumarcanon1();
  p.pararrestarcanon1();

  // A slider dragged by the finger turns the barrel too.
  const Vec2 track = centre_of("SliderAngulo");
  tap_at({track.x - 124, track.y});
  EXPECT_FLOAT_EQ(angle().value(), angle().min_value);
  EXPECT_FLOAT_EQ(barrel_angle(), angle().min_value);
}

TEST_F(CannonTest, AutomaticFireComesAtTheNextStepAndThenEveryReload) {
  start_field({.player = "cannon_1"});
  auto& p = panel(0);
  ASSERT_FALSE(p.seguroesbatallaturno);
  ASSERT_FLOAT_EQ(p.valordeTimercanon1, 14.0f);
  seconds(1.0);  // the timer has run below zero meanwhile: off, nothing fires
  EXPECT_LT(p.timercanon1, 0.0f);
  EXPECT_EQ(launcher().shots_fired, 0);

  tap_cannon(p);
  ASSERT_TRUE(tap("BotonFuego"));  // two frames: the shot leaves at the first step after
  EXPECT_TRUE(p.disparocanon1);
  EXPECT_EQ(launcher().shots_fired, 1);
  EXPECT_NEAR(p.timercanon1, 14.0f, 0.05f);
  seconds(13.9);
  EXPECT_EQ(launcher().shots_fired, 1);
  seconds(0.2);
  EXPECT_EQ(launcher().shots_fired, 2);

  // Off and on again does not restart the timer.
  const float left = p.timercanon1;
  ASSERT_TRUE(tap("BotonAlto"));
  ASSERT_TRUE(tap("BotonFuego"));
  EXPECT_NEAR(p.timercanon1, left - 4 * 0.02f, 0.03f);
  EXPECT_EQ(launcher().shots_fired, 2);
  // The reload bar shows the seconds left.
  EXPECT_NEAR(p.slidertiempodedisparo.get()->value(), p.timercanon1, 0.05f);
}

TEST_F(CannonTest, ATurnBattleFiresOncePerGrantedTurnWhateverTheReload) {
  start_field({.player = "cannon_1", .turns = true});
  seconds(2.2);  // the battle controller gives the player the turn
  auto& p = panel(0);
  ASSERT_TRUE(p.seguroesbatallaturno);
  ASSERT_TRUE(p.disparoturnomio);
  tap_cannon(p);
  ASSERT_TRUE(tap("BotonMunicion"));
  ASSERT_TRUE(visible(p.objetomunicion));
  const float timer = p.timercanon1;
  const int before = clicks();
  ASSERT_TRUE(tap("BotonFuegoTurno"));
  EXPECT_EQ(launcher().shots_fired, 1);
  EXPECT_FALSE(p.disparoturnomio);
  EXPECT_FALSE(visible(p.objetomunicion));
  EXPECT_EQ(p.timercanon1, timer) << "the reload timer plays no part";
  EXPECT_EQ(clicks(), before + 1);

  // A second press in the same turn only clicks and closes the ammunition panel.
  ASSERT_TRUE(tap("BotonMunicion"));
  p.fireautomaticcanon1();
  EXPECT_EQ(launcher().shots_fired, 1);
  EXPECT_FALSE(visible(p.objetomunicion));
  seconds(20);
  EXPECT_EQ(launcher().shots_fired, 1) << "no automatic fire in turn battles";
  // The next turn gives the shot again.
  p.disparoturnomio = true;
  p.fireautomaticcanon1();
  EXPECT_EQ(launcher().shots_fired, 2);
}

TEST_F(CannonTest, ADestroyedCannonRefusesToFireAndIsRepairedForTwoHundredBattleGold) {
  start_field({.player = "cannon_1"});
  seconds(2.1);  // the panel finds the battle controller
  auto& p = panel(0);
  auto& damage = *p.arreglador1.get();
  auto& c = controller();
  tap_cannon(p);
  ASSERT_TRUE(tap("BotonMunicion"));
  ASSERT_TRUE(tap("BotonPonerbomba2"));
  ASSERT_TRUE(launcher().bomba2);
  damage.currenthitpoints = 0;
  frames(1);
  ASSERT_TRUE(damage.estadestruido);
  EXPECT_FALSE(p.arre1);

  // Out of action: automatic fire and its timer stop.
  p.fireautomaticcanon1();
  const float frozen = p.timercanon1;
  seconds(15);
  EXPECT_EQ(launcher().shots_fired, 0);
  EXPECT_EQ(p.timercanon1, frozen);
  EXPECT_TRUE(shown("BotonReparar"));
  EXPECT_FALSE(shown("BotonFuego"));

  // 199 gold is not enough: nothing happens (and the button says so).
  c.oroakibatalla = 199;
  frames(1);
  EXPECT_FALSE(tap("BotonReparar"));
  p.reperarrcanon1();
  EXPECT_TRUE(damage.estadestruido);
  EXPECT_EQ(c.oroakibatalla, 199);

  // 200 is: the cannon is back with the ordinary bomb, and fires 8 s later.
  c.oroakibatalla = 200;
  frames(1);  // the button lights up
  ASSERT_TRUE(tap("BotonReparar"));
  EXPECT_FALSE(damage.estadestruido);
  EXPECT_TRUE(p.arre1);
  EXPECT_EQ(c.oroakibatalla, 0);
  EXPECT_EQ(c.textoorobatalla.get()->text, "0");
  EXPECT_TRUE(launcher().bomba1);
  EXPECT_FALSE(launcher().bomba2);
  EXPECT_NEAR(p.timercanon1, 8.0f, 0.05f);
  seconds(7.8);
  EXPECT_EQ(launcher().shots_fired, 0);
  seconds(0.3);
  EXPECT_EQ(launcher().shots_fired, 1);
  EXPECT_EQ(launcher().last_template, "bomb_ordinary");

  // Repairing a cannon that stands does nothing, whatever the gold.
  c.oroakibatalla = 1000;
  p.reperarrcanon1();
  EXPECT_EQ(c.oroakibatalla, 1000);
}

TEST_F(CannonTest, AnAttritionBattleSetsTheReloadOfThePlayersCannons) {
  start_run();
  SceneRegistry::instance().add("cannon_fixture_attrition", [](World& w) {
    GameObject& b = w.create_object("Desgaste");
    b.set_tag(tags::kObjetodesgaste);
    b.add<creadordebatallasniveldedesgaste>().tiempomirecargaponer = 9;
    build_cannon_test(w, {.player = "cannon_1"});
  });
  ASSERT_TRUE(world_->open_scene("cannon_fixture_attrition"));
  frames(2);
  EXPECT_FLOAT_EQ(panel(0).valordeTimercanon1, 9.0f);
}

TEST_F(CannonTest, ASelfContainedBarrelFollowsItsSliderBySevenTenthsPerFrame) {
  start_field({.player = "cannon_1"});
  GameObject& o = world_->create_object("Barril");
  auto& s =
      *make_slider(make_canvas(*world_, "Lienzo"), "S", {0, 0}, {300, 60}, 0, 90, 30).get<Slider>();
  auto& barrel = o.add<AnguloCannon>();
  barrel.slideRangulo = &s;
  frames(1);
  EXPECT_FLOAT_EQ(barrel.yui, 30.0f);
  barrel.sumarmas();
  frames(10);
  barrel.pararsumar();
  EXPECT_NEAR(o.transform().rotation(), 37.0f, 1e-3f);
  barrel.restermas();
  frames(100);
  EXPECT_FLOAT_EQ(barrel.yui, 0.0f) << "kept inside the slider's range";
}

}  // namespace
}  // namespace kb::test

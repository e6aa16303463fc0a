// The guided first battle played as a player would, by touches on the real screen: each step
// moves on only when the thing it asks for is done, the enemy holds its fire until the player
// has fired a few shots, the lent triple bomb is used up or taken back, and Skip or Escape leaves
// at once. The first run opens on it; afterwards the main menu, and how to play opens it again.
#include "battle/guided_battle.h"
#include "../weapons/cannon_fixture.h"
#include "data/player_settings.h"
#include "platform/services/data_folder.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::test {
namespace {

using Step = GuidedBattle::Step;

class GuidedBattleTest : public CannonTest {
 protected:
  void SetUp() override {
    CannonTest::SetUp();
    write_ammo_save(0, 0);  // a new player: no special bomb of their own
  }
  void open_guide() {
    start("guided_battle");
    seconds(2.5);  // the castles, then the interface a second later
  }
  GuidedBattle& guide() { return component<GuidedBattle>(); }
  Step step() { return guide().step(); }
  // Waits up to `s` seconds for the guide to reach `want`.
  bool reach(Step want, double s) {
    for (int i = 0; i < static_cast<int>(s * 60) && step() != want; ++i) frames(1);
    return step() == want;
  }
  void drag(Vec2 from, Vec2 to, int n = 20) {
    script("{\"frame\": " + std::to_string(next_frame()) +
           ", \"drag\": {\"from\": " + point(reference(from)) +
           ", \"to\": " + point(reference(to)) + ", \"frames\": " + std::to_string(n) + "}}");
    frames(n + 3);
  }
  Vec2 slider_end(Slider& s, float at) {
    const UiBox& b = s.game_object().get<UiRect>()->screen_box;
    return {b.x + b.w * at, b.y + b.h * 0.5f};
  }
  int enemy_shots() {
    int n = 0;
    for (auto* e : world_->find_components<nuevoinstanciador>()) n += e->shots_fired;
    return n;
  }
  Panel& open_panel() {
    for (Panel* p : panels())
      if (p->panel_open()) return *p;
    ADD_FAILURE() << "no panel open";
    return panel();
  }
  bool seen() {
    return SettingsStore(settings_file(DataFolder(dir_)))
               .get_int(PlayerSettings::kGuidedBattleKey) == 1;
  }
};

TEST_F(GuidedBattleTest, TouchesDriveEveryStepToTheEnd) {
  open_guide();
  ASSERT_EQ(step(), Step::OpenPanel);
  EXPECT_TRUE(shown("BotonSaltarGuia"));
  EXPECT_TRUE(shown("FlechaGuia"));
  EXPECT_TRUE(seen()) << "shown once: remembered as it opens";
  EXPECT_EQ(store().bombatripled, 1) << "the lesson's bomb is lent";
  const std::string first_prompt = text(guide().prompt);

  // Waiting does nothing: each step wants its own action.
  seconds(3);
  EXPECT_EQ(step(), Step::OpenPanel);
  tap_cannon(panel(0));
  ASSERT_EQ(step(), Step::Angle);
  EXPECT_NE(text(guide().prompt), first_prompt);

  Panel& p = open_panel();
  Slider& a = *p.sliderAngulocanon1.get();
  drag(centre_of("SliderAngulo"), slider_end(a, 0.9f));
  ASSERT_EQ(step(), Step::Force) << a.value();
  Slider& f = *p.sliderfuerzadisparocanon1.get();
  drag(centre_of("SliderFuerza"), slider_end(f, 0.7f));
  ASSERT_EQ(step(), Step::Fire);

  touch("BotonFuego");
  ASSERT_TRUE(reach(Step::Ammo, 1));
  EXPECT_EQ(enemy_shots(), 0);
  touch("BotonMunicion");
  EXPECT_EQ(step(), Step::Ammo) << "opening the grid is not yet choosing";
  touch("BotonPonerbomba4");
  ASSERT_EQ(step(), Step::Special);
  // The automatic fire sends the triple bomb as the cannon reloads.
  ASSERT_TRUE(reach(Step::Zoom, GuidedBattle::kCannonReload + 1));
  EXPECT_EQ(store().bombatripled, 0) << "the lent bomb was the one fired";
  EXPECT_FALSE(guide().lent_bomb());

  script("{\"frame\": " + std::to_string(next_frame()) +
         ", \"pinch\": {\"center\": [960, 400], \"from\": 500, \"to\": 150, \"frames\": 20}}");
  frames(24);
  ASSERT_EQ(step(), Step::Pan);
  // Back and forth, so a camera already at one end of the field moves too.
  drag({1500, 300}, {500, 300});
  drag({500, 300}, {1500, 300});
  ASSERT_EQ(step(), Step::Done);
  EXPECT_FALSE(guide().enemy_held());

  touch("BotonSeguirGuia");
  EXPECT_EQ(step(), Step::Over);
  EXPECT_FALSE(shown("GuiaBatalla"));
  EXPECT_EQ(scene(), "guided_battle") << "the battle plays on";
}

TEST_F(GuidedBattleTest, TheEnemyHoldsItsFireUntilThePlayerHasFired) {
  open_guide();
  tap_cannon(panel(0));
  auto enemy = world_->find_components<nuevoinstanciador>();
  ASSERT_EQ(enemy.size(), 1u);
  seconds(enemy[0]->valorTimer6 + 2);  // past the enemy's reload
  EXPECT_EQ(enemy_shots(), 0);
  EXPECT_TRUE(guide().enemy_held());
  // Short shots into the open field, which leave the enemy's cannon standing.
  open_panel().sliderfuerzadisparocanon1.get()->set_value(500);
  open_panel().fireautomaticcanon1();
  seconds(GuidedBattle::kCannonReload * (GuidedBattle::kShotsBeforeEnemyFires - 1) + 0.5);
  EXPECT_FALSE(guide().enemy_held());
  seconds(2);
  EXPECT_GT(enemy_shots(), 0);
}

TEST_F(GuidedBattleTest, WithOneButtonAimingThreeTapsAimFireAndMoveOn) {
  SettingsStore(settings_file(DataFolder(dir_))).set_int(PlayerSettings::kOneButtonAimKey, 1);
  open_guide();
  tap_cannon(panel(0));
  ASSERT_EQ(step(), Step::Angle);
  EXPECT_EQ(text(guide().prompt), tr(*world_, "guide.angle_one"));
  touch("BotonUnBoton");
  seconds(0.4);
  EXPECT_EQ(step(), Step::Angle) << "not while the barrel still sweeps";
  tap_at({960, 760});
  ASSERT_EQ(step(), Step::Force);
  seconds(0.4);
  tap_at({960, 760});
  frames(2);
  EXPECT_EQ(step(), Step::Ammo) << "the shot that left with the force was the fire";
}

TEST_F(GuidedBattleTest, WithEveryCannonDestroyedTheLessonGoesOnToTheCamera) {
  open_guide();
  tap_cannon(panel(0));
  ASSERT_EQ(step(), Step::Angle);
  panel(0).desfer1();
  frames(2);
  EXPECT_EQ(step(), Step::Angle) << "another cannon can still do it";
  EXPECT_EQ(text(guide().prompt), tr(*world_, "guide.open"));
  for (Panel* p : panels()) p->desfer1();
  frames(2);
  EXPECT_EQ(step(), Step::Zoom);
}

TEST_F(GuidedBattleTest, SkipAndEscapeLeaveAtAnyStepAndGiveTheBombBack) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "escape" : "skip button");
    open_guide();
    tap_cannon(panel(0));
    ASSERT_EQ(step(), Step::Angle);
    if (escape)
      back();
    else
      touch("BotonSaltarGuia");
    frames(2);
    EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
    EXPECT_EQ(store().bombatripled, 0);
    start();  // a new run reads the save: the lent bomb is not in it either
    EXPECT_EQ(store().bombatripled, 0);
  }
}

TEST_F(GuidedBattleTest, ThePlayersOwnTripleBombsAreNotTouched) {
  write_ammo_save(4, 0);
  open_guide();
  EXPECT_FALSE(guide().lent_bomb());
  back();
  frames(2);
  EXPECT_EQ(store().bombatripled, 4);
}

TEST_F(GuidedBattleTest, TheFirstRunOpensOnItThenTheMainMenu) {
  SettingsStore(settings_file(DataFolder(dir_))).set_int(PlayerSettings::kGuidedBattleKey, 0);
  start("");
  seconds(2.5);
  EXPECT_EQ(scene(), "guided_battle");
  start("");
  seconds(2.5);
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  // A player with battles behind them (a save from before the guide) goes to the main menu.
  SettingsStore(settings_file(DataFolder(dir_))).set_int(PlayerSettings::kGuidedBattleKey, 0);
  write_player_save({{"ganar", 2}});
  start("");
  seconds(2.5);
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  EXPECT_TRUE(seen());
  tap("BotonEscena0");
  ASSERT_EQ(scene(), "Scene0");
  tap("BotonBatallaGuiada");
  frames(2);
  EXPECT_EQ(scene(), "guided_battle");
}

}  // namespace
}  // namespace kb::test

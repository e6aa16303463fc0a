// Pause and resume (time, sound, the weapon panels), the league 4/5 menu, leaving, play again,
// and what the end does to time and sound.
#include "battle_fixture.h"

#include "data/vocabulary.h"
#include "weapons/manejarcanomesconcanvaspropio.h"

namespace kb::test {
namespace {

// Drives a battle through its pause menus, its ends and its exits, by pressing the real buttons or
// calling the controller, then reads the time scale, the sound and the scene that results. Game
// time and frames are separate here: frames keep running while the scale is 0, and waits in game
// time grow longer when the end slows the battle. The derived fixtures add one table of cases
// each, which pair a kind of battle with the menu or scene it should lead to. The player's save is
// written before a battle starts, because the run reads it on opening.
class PauseAndLeave : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    write_player_save();
  }
  // The result tells whether the button could be pressed, so tests also use it to check that a
  // button is on offer.
  bool press(const std::string& name) { return world_->system<UiSystem>().press_button(name); }
};

struct PauseCase {
  const char* name;
  BattleTestSetup setup;
  bool special_menu;  // the league 4/5 menu
};

class PauseMenus : public PauseAndLeave, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseMenus, PauseStopsTimeAndSoundInTheKindsOwnMenuAndResumeBringsThemBack) {
  const PauseCase& p = GetParam();
  start_battle(p.setup);
  // Stops short of the 2 s at which the player's turn begins, so the pause falls while that turn
  // is still pending.
  seconds(1.5);
  auto& c = controller();
  // Both menus are followed, so that opening the wrong one for this kind of battle fails as well.
  const auto& shown_menu = p.special_menu ? c.pausamisil : c.menupausa;
  const auto& other_menu = p.special_menu ? c.menupausa : c.pausamisil;
  ASSERT_TRUE(shown(std::string("PanelArmaPrueba")));
  // Pausing and resuming by button should each add one click; the later direct calls to the
  // controller are not part of this count.
  const int clicks_before = clicks();

  ASSERT_TRUE(press("BotonPausa"));
  frames(1);
  EXPECT_TRUE(visible(shown_menu));
  EXPECT_FALSE(visible(other_menu));
  EXPECT_EQ(time_scale(), 0.0);
  EXPECT_TRUE(audio_paused());
  EXPECT_FALSE(shown("PanelArmaPrueba")) << "the weapon panels are put away";
  // Nothing of the battle moves on: the player's turn (due at 2 s) does not come.
  seconds(2.0);
  EXPECT_FALSE(c.moveramia);

  ASSERT_TRUE(press(p.special_menu ? "BotonReanudarMisil" : "BotonReanudar"));
  frames(1);
  EXPECT_FALSE(visible(shown_menu));
  EXPECT_EQ(time_scale(), 1.0);
  EXPECT_FALSE(audio_paused());
  EXPECT_EQ(clicks(), clicks_before + 2);
  // With 1.5 s played before the pause, 0.6 s more passes the 2 s mark. The turn arrives in a
  // battle with turns and stays away in the time battle, which has none.
  seconds(0.6);
  EXPECT_EQ(c.moveramia, p.setup.turns);

  // The pause button also closes its menu.
  c.pausa();
  c.pausa();
  EXPECT_FALSE(visible(shown_menu));
  EXPECT_EQ(time_scale(), 1.0);

  // After the end, pausing does nothing.
  c.hemosganado();
  frames(1);
  // The scale is read after a frame because the end changes it by itself; the test only asks that
  // the pause leaves that value alone.
  const double scale = time_scale();
  c.pausa();
  frames(1);
  EXPECT_FALSE(visible(c.menupausa));
  EXPECT_FALSE(visible(c.pausamisil));
  EXPECT_EQ(time_scale(), scale);
  EXPECT_FALSE(audio_paused());
}

// These names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PauseMenus,
    ::testing::Values(
        PauseCase{"individual", {}, false},
        PauseCase{"time", {.kind = BattleTestSetup::Kind::Time, .turns = false}, false},
        PauseCase{"league_1", {.kind = BattleTestSetup::Kind::League, .league = 1}, false},
        PauseCase{"league_4", {.kind = BattleTestSetup::Kind::League, .league = 4}, true},
        PauseCase{"league_5", {.kind = BattleTestSetup::Kind::League, .league = 5}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  BattleTestSetup setup;
  // The scene that must be open once the loading panel has had its time.
  const char* scene;
};

class Leaving : public PauseAndLeave, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leaving, LeavingShowsTheLoadingPanelAndGoesToTheLeagueSelectionOrTheMainMenu) {
  const LeaveCase& p = GetParam();
  start_battle(p.setup);
  seconds(1.2);
  auto& c = controller();
  // Leagues 4 and 5 have their own menu with its own buttons, so the controller's flag decides
  // which name to press.
  const bool special = c.segurrpausamisil;
  ASSERT_TRUE(press("BotonPausa"));
  ASSERT_TRUE(press(special ? "BotonSalirMisil" : "BotonSalir"));
  EXPECT_TRUE(visible(c.canloading));
  // Time must run again at once, since the change of scene waits on game time and would never come
  // at a scale of 0.
  EXPECT_EQ(time_scale(), 1.0);
  EXPECT_FALSE(audio_paused());
  // The load is due half a second later, at 30 frames: after 25 the battle is still open, and
  // after 35 the new scene is.
  frames(25);
  EXPECT_NE(scene(), p.scene);
  frames(10);
  EXPECT_EQ(scene(), p.scene);
}

// A battle with no kind leaves for the main menu, like the individual and time ones; only leagues
// return to the league selection.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Leaving,
    ::testing::Values(
        LeaveCase{"individual", {}, escenas::kMenuPrincipal},
        LeaveCase{"time", {.kind = BattleTestSetup::Kind::Time}, escenas::kMenuPrincipal},
        LeaveCase{"no_kind", {.kind = BattleTestSetup::Kind::None}, escenas::kMenuPrincipal},
        LeaveCase{"league_2",
                  {.kind = BattleTestSetup::Kind::League, .league = 2},
                  escenas::kSeleccionLigas},
        LeaveCase{"league_5",
                  {.kind = BattleTestSetup::Kind::League, .league = 5},
                  escenas::kSeleccionLigas}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseAndLeave, GoToLevelsResumesAndOpensTheCampaign) {
  start_battle({});
  seconds(1.2);
  ASSERT_TRUE(press("BotonPausa"));
  ASSERT_TRUE(press("BotonNiveles"));
  EXPECT_EQ(time_scale(), 1.0);
  // Unlike leaving, this change has no delay: one frame is enough.
  frames(1);
  EXPECT_EQ(scene(), escenas::kCampanna);
}

struct AgainCase {
  const char* name;
  BattleTestSetup setup;
  int end;  // 1 won, -1 lost, 0 from the pause menu while the battle runs
  const char* scene;
};

class PlayAgain : public PauseAndLeave, public ::testing::WithParamInterface<AgainCase> {};

TEST_P(PlayAgain, PlayAgainLoadsTheBattleOrTheLeagueMapAndDropsTheBattlesVideo) {
  const AgainCase& p = GetParam();
  start_battle(p.setup);
  seconds(1.2);
  auto& c = controller();
  // Checked first, so that finding it gone after the press really shows that the button removed
  // it.
  ASSERT_TRUE(c.objetocontrolreward);
  std::string button;
  if (p.end == 0) {
    ASSERT_TRUE(press("BotonPausa"));
    button = c.segurrpausamisil ? "BotonVolverJugarMisil" : "BotonVolverJugar";
  } else {
    p.end > 0 ? c.hemosganado() : c.hemosperdido();
    button = p.end > 0 ? "BotonVolverJugarVictoria" : "BotonVolverJugarDerrota";
  }
  // Gives the end one frame to slow the game down, so the later check for a scale of 1 sees it
  // undone and not merely never applied.
  frames(1);
  ASSERT_TRUE(press(button)) << button << " is offered";
  EXPECT_FALSE(c.objetocontrolreward) << "the battle's video goes with the battle";
  EXPECT_FALSE(audio_paused());
  frames(1);
  EXPECT_EQ(scene(), p.scene);
  if (p.end != 0) {
    EXPECT_DOUBLE_EQ(time_scale(), 1.0) << "the slow-down stays behind";
  }
}

using K = BattleTestSetup::Kind;
// A league victory goes back to the league's map, while a defeat or a restart from the pause goes
// straight into its battle. An individual battle reloads the same scene in all three cases.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlayAgain,
    ::testing::Values(
        AgainCase{"individual_won", {}, 1, escenas::kIndividual},
        AgainCase{"individual_lost", {}, -1, escenas::kIndividual},
        AgainCase{"individual_paused", {}, 0, escenas::kIndividual},
        AgainCase{"league_3_won", {.kind = K::League, .league = 3}, 1, escenas::kLiga3Mapa},
        AgainCase{"league_3_lost", {.kind = K::League, .league = 3}, -1, escenas::kLiga3Batalla},
        AgainCase{"league_5_paused", {.kind = K::League, .league = 5}, 0, escenas::kLiga5Batalla}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseAndLeave, ATimeBattleOffersNoPlayAgain) {
  start_battle({.kind = K::Time});
  seconds(1.2);
  auto& c = controller();
  // The pause menu is closed at this point, so the button's own flag is read; its state in the
  // hierarchy would be off either way.
  EXPECT_FALSE(c.botonvolverjugapausa.get()->active_self());
  c.hemosganado();
  frames(1);
  EXPECT_TRUE(visible(c.ganamos));
  EXPECT_FALSE(visible(c.botonvolverajugar));
  EXPECT_TRUE(shown("BotonSalirVictoria"));
}

TEST_F(PauseAndLeave, AnEndDuringThePauseBringsTheSoundBackForItsJingleAndThenSlowsDown) {
  start_battle({});
  seconds(1.2);
  auto& c = controller();
  ASSERT_TRUE(press("BotonPausa"));
  ASSERT_TRUE(audio_paused());
  // A castle counts its soldiers in every frame, paused or not.
  c.hemosperdido();
  EXPECT_FALSE(audio_paused());
  EXPECT_EQ(played("defeat"), 1);
  EXPECT_FALSE(visible(c.menupausa));
  EXPECT_TRUE(visible(c.perdi));

  // Behind the panel the game runs at 0.8 for 4 s of game time (5 s), then at a tenth.
  frames(1);
  EXPECT_DOUBLE_EQ(time_scale(), 0.8);
  // One frame and 4.9 s at 0.8 make about 3.93 s of game time, just under the 4 s limit; the next
  // 0.2 s bring it to about 4.09 and past it.
  seconds(4.9);
  EXPECT_DOUBLE_EQ(time_scale(), 0.8);
  seconds(0.2);
  EXPECT_DOUBLE_EQ(time_scale(), 0.1);
  // Resuming sets 1, and the next frame slows down again.
  c.restart();
  EXPECT_DOUBLE_EQ(time_scale(), 1.0);
  frames(1);
  EXPECT_DOUBLE_EQ(time_scale(), 0.1);
}

TEST_F(PauseAndLeave, AVictoryPlaysItsJingleOnceAndTakesTheCannonsOutOfAction) {
  start_battle({.player_cannon_objects = 6});
  // Past the 2 s mark, so the player's turn is on and its display has to be taken away by the
  // victory.
  seconds(2.2);
  auto& c = controller();
  c.hemosganado();
  // The second call stands for another report of the same victory, which must not play the jingle
  // again.
  c.hemosganado();
  EXPECT_EQ(played("victory"), 1);
  EXPECT_EQ(played("defeat"), 0);
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(c.player_slot(k)->arre1) << k;
  EXPECT_TRUE(c.player_slot(5)->arre1) << "the sixth keeps its value";
  // The weapon panels stay away behind the panel.
  GameObject* stand_in = nullptr;
  world_->for_each_object([&](const GameObject& o) {
    // The visitor is given constant objects, so the cast is needed to switch the panel on below.
    if (o.name() == "PanelArmaPrueba") stand_in = const_cast<GameObject*>(&o);
  });
  ASSERT_NE(stand_in, nullptr);
  // Switched on by hand to show that the controller puts the panels away in later frames too, and
  // not only at the moment of victory.
  stand_in->set_active(true);
  frames(1);
  EXPECT_FALSE(stand_in->active());
  EXPECT_FALSE(visible(c.canvasturnos));
  EXPECT_FALSE(visible(c.canvasbotonturnos));
  seconds(5.0);
  EXPECT_FALSE(visible(c.canvasbotonturnos)) << "no end-of-turn button behind the panel";
}

}  // namespace
}  // namespace kb::test

namespace kb::test {
namespace {

TEST_F(PauseAndLeave, BackPausesResumesAndOnAnEndPanelLeaves) {
  // One league for each of the two pause menus. Each round starts a new run, so the defeat in the
  // first does not reach the second.
  for (int league : {1, 4}) {
    start_battle({.kind = K::League, .league = league});
    seconds(1.2);
    auto& c = controller();
    const auto& menu = league == 4 ? c.pausamisil : c.menupausa;
    auto& input = world_->system<InputSystem>();
    // The key is only queued here; the frame that follows acts on it.
    input.post_back();  // Escape, or the phone's back key
    frames(1);
    EXPECT_TRUE(visible(menu)) << league;
    EXPECT_EQ(time_scale(), 0.0);
    input.post_back();
    frames(1);
    EXPECT_FALSE(visible(menu)) << league;
    EXPECT_EQ(time_scale(), 1.0);

    // With the defeat panel up, the same key must leave the battle and not open the pause menu.
    c.hemosperdido();
    frames(1);
    input.post_back();
    frames(1);
    EXPECT_FALSE(visible(menu));
    EXPECT_TRUE(visible(c.canloading));
    // Even at the slowest scale of 0.1, half a second of game time lasts 5 s, so 6 s is enough at
    // either stage of the slow-down.
    seconds(6.0);  // half a second of game time, slowed down behind the panel
    EXPECT_EQ(scene(), escenas::kSeleccionLigas);
    EXPECT_DOUBLE_EQ(time_scale(), 1.0) << "the league selection runs at full speed";
  }
}

}  // namespace
}  // namespace kb::test

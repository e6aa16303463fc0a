// The turn cycle of a turn battle, on the battle test field: the player's turn with its banner
// and button, the enemy turn that waits for every cannon it tells, and the camera's travel.
#include "battle_fixture.h"

#include "damage/destruirelcanonenemigo.h"
#include "data/vocabulary.h"
#include "platform/render/camera.h"
#include "scenery/pinch_zoom.h"
#include "weapons/manejarcanomesconcanvaspropio.h"
#include "weapons/nuevoinstanciador.h"

namespace kb::test {
namespace {

class TurnCycle : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    write_player_save();
  }
  // Waits for the player's first turn and its end-of-turn button (6 s after the start).
  void until_end_turn_button() {
    seconds(6.1);
    ASSERT_TRUE(visible(controller().canvasbotonturnos));
  }
  void end_turn() { ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonPasarTurno")); }
  int bound_enemy_slots() {
    int n = 0;
    for (int k = 0; k < C::kEnemySlots; ++k)
      if (controller().enemy_slot(k)) ++n;
    return n;
  }
  // The player's turn has come back: the camera heads for the player's side with the banner up.
  bool players_turn() {
    auto& c = controller();
    return c.moveramia && !c.moverene && visible(c.temiturno);
  }
};

TEST_F(TurnCycle, TheTurnComesBackOneAndAHalfSecondsAfterTheLastAnswerAndNoMoreAfterIt) {
  start_battle({.enemy_cannons = 3});
  seconds(2.1);
  auto& c = controller();
  ASSERT_TRUE(c.seguroesbatallaturno);
  EXPECT_TRUE(players_turn());
  ASSERT_NE(c.player_slot(0), nullptr);
  EXPECT_TRUE(c.player_slot(0)->disparoturnomio);
  EXPECT_FALSE(visible(c.canvasbotonturnos));  // the button waits 4 s
  seconds(4.0);
  ASSERT_TRUE(visible(c.canvasbotonturnos));

  end_turn();  // the three cannons answer as they are told
  EXPECT_EQ(c.contadorcanonenemigo, 0);
  EXPECT_TRUE(c.moverene);
  EXPECT_TRUE(visible(c.eneturno));
  EXPECT_FALSE(visible(c.canvasbotonturnos));
  EXPECT_EQ(world_->count_with_tag(tags::kParacanvas), 0u);  // the weapon panels went away
  frames(88);
  EXPECT_FALSE(players_turn());
  frames(3);
  EXPECT_TRUE(players_turn());

  // A fourth answer in the same turn only drives the count below zero.
  c.restardisparosenemigos();
  EXPECT_EQ(c.contadorcanonenemigo, -1);
  EXPECT_FALSE(c.is_invoking<&C::hacermiturno>());
  seconds(3.0);
  EXPECT_FALSE(visible(c.temiturno));  // the banner went once and did not come back
  EXPECT_TRUE(c.moveramia);

  // Answers that come one by one (here by hand, in place of cannons that take their time): the
  // turn comes 1.5 s after the last of them.
  seconds(1.1);
  end_turn();
  c.cancel_invoke<&C::hacermiturno>();
  c.contadorcanonenemigo = 3;
  c.restardisparosenemigos();
  seconds(1.0);
  c.restardisparosenemigos();
  seconds(1.0);
  EXPECT_FALSE(players_turn());
  c.restardisparosenemigos();
  frames(88);
  EXPECT_FALSE(players_turn());
  frames(3);
  EXPECT_TRUE(players_turn());
}

struct HangCase {
  const char* name;
  int cannons;  // enemy cannons with their damage component
  int lasers;   // other enemy weapons (tagged "canon2", never told)
  int gone;     // cannons removed after the binding, before the enemy turn
  int asked;    // cannons the turn waits for
};

class TurnNeverHangs : public TurnCycle, public ::testing::WithParamInterface<HangCase> {};

TEST_P(TurnNeverHangs, TheTurnWaitsOnlyForCannonsThatWillAnswer) {
  const HangCase& p = GetParam();
  start_battle({.enemy_cannons = p.cannons});
  for (int i = 0; i < p.lasers; ++i) world_->create_object("LaserEnemigo").set_tag(tags::kCanon2);
  until_end_turn_button();
  auto& c = controller();
  auto cannons = world_->find_components<Destruirelcanonenemigo>();
  for (int i = 0; i < p.gone; ++i)
    world_->destroy(cannons[static_cast<std::size_t>(i)]->game_object());
  frames(1);
  end_turn();
  EXPECT_EQ(c.contadorcanonenemigo, 0) << "every told cannon answered";
  seconds(1.6);
  EXPECT_TRUE(players_turn());
  EXPECT_EQ(bound_enemy_slots(), p.asked);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnNeverHangs,
                         ::testing::Values(HangCase{"three_cannons", 3, 0, 0, 3},
                                           HangCase{"lasers_are_not_asked", 2, 2, 0, 2},
                                           HangCase{"a_cannon_gone_before_its_turn", 3, 0, 1, 2},
                                           HangCase{"more_than_eight_cannons", 9, 0, 0, 8},
                                           HangCase{"no_cannon_at_all", 0, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnCycle, ALimitedEnemyTurnTellsTheNextCannonsInRotation) {
  start_battle({.enemy_cannons = 3});
  auto cannons = world_->find_components<Destruirelcanonenemigo>();
  ASSERT_EQ(cannons.size(), 3u);
  for (Destruirelcanonenemigo* d : cannons)  // an aim that answers when its shot comes
    d->instancadorene = &world_->create_object("Boca", &d->game_object()).add<nuevoinstanciador>();
  auto& c = controller();
  c.enemy_cannons_per_turn = 2;
  std::vector<int> told(3, 0);
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    until_end_turn_button();
    end_turn();
    EXPECT_EQ(c.contadorcanonenemigo, 2);
    for (std::size_t i = 0; i < 3; ++i) told[i] += cannons[i]->owes_answer() ? 1 : 0;
    seconds(9.1);  // the told cannons fire and answer; the turn comes back 1.5 s later
    EXPECT_EQ(c.contadorcanonenemigo, 0);
    seconds(1.6);
    ASSERT_TRUE(c.moveramia && !c.moverene) << "the player's turn again";
  }
  EXPECT_EQ(told, std::vector<int>({2, 2, 2})) << "each cannon in its turn";
}

TEST_F(TurnCycle, ANewRoundBindsOnlyItsOwnCannons) {
  start_battle({.enemy_cannons = 3, .player_cannon_objects = 4});
  until_end_turn_button();
  auto& c = controller();
  EXPECT_EQ(bound_enemy_slots(), 3);
  for (int k = 0; k < 4; ++k) EXPECT_NE(c.player_slot(k), nullptr) << k;
  // The league's cleaner takes a cannon off the field (it stays, out of sight) and the builder
  // asks for the turns again.
  auto cannons = world_->find_components<Destruirelcanonenemigo>();
  GameObject& hidden = cannons[2]->game_object();
  hidden.set_active(false);
  c.desgasteturnoinicio();
  seconds(1.1);
  EXPECT_EQ(bound_enemy_slots(), 2);
  for (int k = 0; k < C::kEnemySlots; ++k)
    EXPECT_NE(c.enemy_slot(k), cannons[2]) << "slot " << k << " kept the old cannon";
  seconds(4.1);
  end_turn();
  EXPECT_EQ(c.contadorcanonenemigo, 0);
  EXPECT_FALSE(cannons[2]->owes_answer());
}

TEST_F(TurnCycle, PlayerCannonsAreBoundByTheirCountAndLoseTheirTurnWhenTheTurnsStop) {
  // Two objects make one cannon (the one with the panel); 4 and 6 bind one panel each; other
  // counts bind nothing.
  for (int objects : {2, 3, 4, 6}) {
    start_battle({.enemy_cannons = 1, .player_cannon_objects = objects});
    seconds(2.1);
    auto& c = controller();
    int bound = 0;
    for (int k = 0; k < C::kPlayerSlots; ++k)
      if (auto* p = c.player_slot(k)) bound += p->disparoturnomio ? 1 : 0;
    EXPECT_EQ(bound, objects == 2 ? 1 : objects == 3 ? 0 : objects) << objects << " objects";
    c.parardispamioturnos();
    for (int k = 0; k < C::kPlayerSlots; ++k)
      if (auto* p = c.player_slot(k)) {
        EXPECT_FALSE(p->disparoturnomio);
      }
  }
}

TEST_F(TurnCycle, TheCameraTravelWaitsWhileAFingerIsDownForTwoSecondsOfTravelInAll) {
  start_battle({});
  seconds(1.5);
  auto& c = controller();
  ASSERT_TRUE(c.mipink);
  GameObject& cam = c.mipink.get()->game_object();
  cam.transform().set_position(C::kEnemySide);  // the player looked at the enemy
  seconds(0.5 + 1.0 / 60);                      // the player's turn has begun
  ASSERT_TRUE(c.moveramia);
  ASSERT_FALSE(c.mipink.get()->seguromoverca);
  seconds(0.5);
  const Vec2 before = cam.transform().position();
  EXPECT_LT(before.x, C::kEnemySide.x);
  auto& input = world_->system<InputSystem>();
  input.post_finger_down(7, {960, 760});  // a finger rests on the sky
  frames(1);
  const Vec2 held = cam.transform().position();
  const float left = c.timeturno;
  seconds(1.0);
  EXPECT_EQ(cam.transform().position().x, held.x);
  EXPECT_EQ(c.timeturno, left);
  input.post_finger_up(7, {960, 760});
  frames(2);
  EXPECT_LT(cam.transform().position().x, held.x);
  // About 1.5 s of travel were left when the finger came down; the travel ends then.
  seconds(1.3);
  EXPECT_FALSE(c.mipink.get()->seguromoverca);
  seconds(0.4);
  EXPECT_TRUE(c.mipink.get()->seguromoverca);
  EXPECT_LE(c.timeturno, 0.0f);
  EXPECT_NEAR(cam.transform().position().x, C::kPlayerSide.x, 1.0f);
  EXPECT_NEAR(c.micamera.get()->orthographic_size, C::kTravelSize, 0.2f);
}

}  // namespace
}  // namespace kb::test

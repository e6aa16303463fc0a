// Soldiers and castle controllers: what a hit costs, the death counted once with its gold, cry
// and removal, the last soldier of a side ending the battle through the real controller, and the
// sensors that let soldiers and pieces go when what holds them moves away.
#include "../battle/battle_fixture.h"
#include "damage/cabarnuetro.h"
#include "damage/destruirnuestrosodado.h"
#include "damage/destruirsoldado.h"
#include "damage/quitarvida_objetos.h"
#include "field_fixture.h"
#include "platform/physics/hinge_joint.h"

namespace kb::test {
namespace {

class Soldiers : public FieldTest {
 protected:
  // An enemy soldier standing on the ground at x, its controllers already known.
  destruirsoldado& ready_enemy(float x = 5) {
    enemy_castle();
    GameObject* o = w().spawn("soldier_enemy", {x, 0.4f});
    seconds(3.2);
    return *o->get<destruirsoldado>();
  }
  // Strikes the soldier's body at exactly `velocity`.
  void strike(Soldier& s, Vec2 velocity, const char* tag) {
    const Vec2 at = s.transform().position();
    striker({at.x - 0.11f - 0.1f - 0.03f, at.y}, velocity, tag);
    frames(3);
  }
};

TEST_F(Soldiers, APlayerShotAtTwentySixKillsAnEnemySoldierThatPaysCriesAndGoes) {
  destruirsoldado& s = ready_enemy();
  GameObject& body = s.game_object();
  const int gold = battle().oroakibatalla;
  strike(s, {5, 1}, tags::kProjectil);
  EXPECT_FLOAT_EQ(s.currenthitpoint3e, 10 - 12);
  EXPECT_EQ(battle().oroakibatalla, gold + 100);
  EXPECT_EQ(count("popup_soldier"), 1);
  EXPECT_EQ(played("soldier_cry"), 1);
  EXPECT_EQ(count("fx_blood"), 2) << "one for each hit";
  for (auto& part : s.partes) EXPECT_FALSE(part.get()->is_kinematic()) << "a rag doll";
  seconds(1.9);
  EXPECT_EQ(played("soldier_death"), 0);
  seconds(0.2);
  EXPECT_EQ(played("soldier_death"), 1);
  const Ref<GameObject> still(body);
  seconds(0.8);
  EXPECT_TRUE(still) << "gone 3 s after its death, not before";
  seconds(0.3);
  EXPECT_FALSE(still);
  EXPECT_EQ(battle().oroakibatalla, gold + 100) << "paid once";
}

TEST_F(Soldiers, AnEnemyShotIsAnOrdinaryKnockAndAKnockAtTwelveAndAHalfNothing) {
  destruirsoldado& s = ready_enemy();
  strike(s, {5, 1}, tags::kProyectilenemigo);
  EXPECT_FLOAT_EQ(s.currenthitpoint3e, 8);
  open();
  destruirsoldado& t = ready_enemy();
  strike(t, {2.5f, 2.5f}, "");
  EXPECT_FLOAT_EQ(t.currenthitpoint3e, 10);
  EXPECT_TRUE(t.game_object().get<Rigidbody>()->is_kinematic());
  EXPECT_EQ(played("soldier_cry"), 0);
}

TEST_F(Soldiers, ADeathBeforeTheControllersAreKnownIsCountedWhenTheyAre) {
  enemy_castle();
  GameObject* o = w().spawn("soldier_enemy", {5, 0.4f});
  frames(2);
  o->get<destruirsoldado>()->currenthitpoint3e = 0;
  seconds(2.5);
  EXPECT_EQ(battle().oroakibatalla, 0) << "its castle is not known yet";
  EXPECT_TRUE(o->get<destruirsoldado>()->segurosold);
  seconds(0.6);
  EXPECT_EQ(battle().oroakibatalla, 100);
  const Ref<GameObject> still(o);
  seconds(2.8);
  EXPECT_TRUE(still);
  seconds(0.4);
  EXPECT_FALSE(still);
}

// A soldier counted out before its castle's recount lies there a while: the recount must not
// count it again, or the battle could never be won.
TEST_F(Soldiers, TheRecountLeavesOutSoldiersWhoseDeathWasCounted) {
  GameObject* dead = w().spawn("soldier_enemy", {5, 0.4f});
  GameObject* alive = w().spawn("soldier_enemy", {9, 0.4f});
  frames(6);
  dead->get<destruirsoldado>()->currenthitpoint3e = 0;
  seconds(0.5);
  GameObject& castle = w().create_object("CastilloEnemigo");
  castle.set_tag(tags::kCastilloenemigo);
  auto& c = castle.add<cabar>();
  c.numersoladados1 = 2;
  seconds(2.7);  // the dead one is counted out (3 s after its start)
  EXPECT_EQ(c.numersoladados1, 1);
  seconds(0.5);  // the castle's recount, 3 s after its start; the dead one still lies there
  ASSERT_TRUE(Ref<GameObject>(dead));
  EXPECT_EQ(c.numersoladados1, 1);
  EXPECT_FALSE(battle().hemosganadogt);
  alive->get<destruirsoldado>()->currenthitpoint3e = 0;
  frames(2);
  EXPECT_TRUE(battle().hemosganadogt);
}

TEST_F(Soldiers, ASoldierIsLetGoWhenThePieceUnderItBreaksAndFallsApartOnItsHinges) {
  GameObject& floor = piece("wood", {5, 2}, {2, 0.4f});
  GameObject* o = w().spawn("soldier_player", {5, 2.6f});
  auto& s = *o->get<destruirnuestrosodado>();
  seconds(0.3);
  ASSERT_NE(o->find_child("Pies"), nullptr);
  EXPECT_TRUE(o->get<Rigidbody>()->is_kinematic());
  floor.get<QuitarvidaObjetos>()->currenthitpointstablacorte = 0;
  frames(4);
  EXPECT_FALSE(o->get<Rigidbody>()->is_kinematic());
  EXPECT_EQ(o->find_child("Pies"), nullptr) << "the sensor goes";
  for (auto& part : s.partes) EXPECT_FALSE(part.get()->is_kinematic());
  seconds(2);
  const Vec2 torso = o->transform().position();
  EXPECT_LT(torso.y, 1.0f) << "it fell to the ground";
  for (auto& part : s.partes) {
    EXPECT_TRUE(part.get()->game_object().get<HingeJoint>()->joined());
    EXPECT_LT(distance(part.get()->transform().position(), torso), 0.6f) << "held by its hinge";
  }
}

TEST_F(Soldiers, APieceIsLetGoWhenTheOneUnderItGoes) {
  GameObject& lower = piece("wood", {5, 1}, {2, 0.4f});
  GameObject& upper = piece("stone", {5, 1.7f}, {1, 1});
  GameObject& apart = piece("stone", {9, 0.5f}, {1, 1});
  seconds(0.3);
  lower.get<QuitarvidaObjetos>()->currenthitpointstablacorte = 0;
  seconds(1);
  EXPECT_FALSE(upper.get<Rigidbody>()->is_kinematic());
  EXPECT_LT(upper.transform().position().y, 1.0f);
  EXPECT_TRUE(apart.get<Rigidbody>()->is_kinematic()) << "nothing left it";
}

// The last soldier of a side ends the battle, once, through the battle controller.
class LastSoldier : public BattleTest {
 protected:
  template <class S>
  void kill_all(const char* tag) {
    for (GameObject* o : world_->find_all_with_tag(tag)) o->get<S>()->hit_points = 0;
  }
};

TEST_F(LastSoldier, TheLastEnemySoldierWinsTheBattleOnce) {
  start_battle({.turns = false, .dev_bar = false});
  seconds(3.5);
  ASSERT_EQ(world_->count_with_tag(tags::kSoldadoenemigo), 3u);
  const int battles = store().batallashechas;
  auto enemies = world_->find_all_with_tag(tags::kSoldadoenemigo);
  enemies[0]->get<destruirsoldado>()->currenthitpoint3e = 0;
  enemies[1]->get<destruirsoldado>()->currenthitpoint3e = 0;
  frames(3);
  EXPECT_FALSE(controller().hemosganadogt);
  enemies[2]->get<destruirsoldado>()->currenthitpoint3e = 0;
  frames(3);
  EXPECT_TRUE(controller().hemosganadogt);
  EXPECT_EQ(store().batallashechas, battles + 1);
  EXPECT_EQ(controller().oroakibatalla, 300);
  seconds(2);
  EXPECT_EQ(store().batallashechas, battles + 1) << "reported once";
  EXPECT_FALSE(controller().hemosperdidoogt);
}

TEST_F(LastSoldier, TheLastPlayerSoldierLosesTheBattleOnce) {
  start_battle({.turns = false, .dev_bar = false});
  seconds(4.5);
  const int battles = store().batallashechas;
  kill_all<destruirnuestrosodado>(tags::kSoldadonuestro);
  frames(3);
  EXPECT_TRUE(controller().hemosperdidoogt);
  EXPECT_EQ(store().batallashechas, battles + 1);
  seconds(2);
  EXPECT_EQ(store().batallashechas, battles + 1);
}

}  // namespace
}  // namespace kb::test

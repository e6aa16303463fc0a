// Loose castle blocks that come to rest freeze again where they lie, and what lets them go again:
// their support going, a blow, a shot, a knock, a blast (which also throws them).
#include <cmath>

#include "content/projectiles/projectile_templates.h"
#include "damage/descolgarrajola.h"
#include "damage/destruirnuestrosodado.h"
#include "damage/destruirsoldado.h"
#include "field_fixture.h"
#include "projectiles/bombaimpactointerior.h"

namespace kb::test {
namespace {

class Rest : public FieldTest {
 protected:
  // A loose stone block lying on the ground at x, and one lying on it.
  struct Pile {
    GameObject* low;
    GameObject* high;
  };
  Pile pile(float x = 5) {
    GameObject& low = piece("stone", {x, 0.25f}, {1, 0.5f}, false);
    GameObject& high = piece("stone", {x, 0.75f}, {1, 0.5f}, false);
    return {&low, &high};
  }
  static bool frozen(GameObject& o) { return o.get<Rigidbody>()->is_kinematic(); }
  static bool resting(GameObject& o) { return o.get<CastleBlock>()->at_rest(); }
};

TEST_F(Rest, APileFreezesOnceStillAndFallsAgainWhenWhatHoldsItUpGoes) {
  auto [low, high] = pile();
  seconds(0.5);
  EXPECT_FALSE(frozen(*high)) << "not yet still long enough";
  seconds(1.5);
  ASSERT_TRUE(resting(*low) && resting(*high));
  EXPECT_TRUE(frozen(*low) && frozen(*high));
  EXPECT_EQ(high->get<Rigidbody>()->velocity(), Vec2{});
  EXPECT_TRUE(high->get<CastleBlock>()->soporte.get()->armed());

  // The lower block breaks: the upper one is let go at once and lands on the ground.
  low->get<CastleBlock>()->hit_points = 0;
  frames(3);
  EXPECT_FALSE(resting(*high));
  EXPECT_FALSE(frozen(*high));
  EXPECT_FALSE(high->get<CastleBlock>()->soporte.get()->armed()) << "a loose block holds nothing";
  seconds(2.5);
  EXPECT_NEAR(high->transform().position().y, 0.25f, 0.05f) << "fell to the ground";
  EXPECT_TRUE(resting(*high)) << "and rests there";
}

TEST_F(Rest, AFrozenBlockLetGoByItsSensorFallsAndRestsWhereItLands) {
  GameObject& low = piece("stone", {5, 0.25f}, {1, 0.5f});
  GameObject& high = piece("wood", {5, 1.5f}, {0.4f, 2});
  seconds(0.5);
  ASSERT_TRUE(frozen(high));
  low.get<CastleBlock>()->hit_points = 0;
  seconds(0.5);
  EXPECT_FALSE(frozen(high)) << "let go when what it stood on broke";
  seconds(3);
  EXPECT_LT(high.transform().position().y, 1.1f) << "fell";
  EXPECT_TRUE(resting(high)) << "and froze where it lay";
}

TEST_F(Rest, ABlockLeaningOnAnotherFallsWhenThatOneIsThrownAside) {
  // A plank leaning on a block: the block is its only support beside the ground.
  GameObject& block = piece("stone", {5, 0.5f}, {1, 1}, false);
  GameObject& plank = piece("wood", {4.1f, 0.55f}, {1.3f, 0.2f}, false, 45);
  seconds(3);
  ASSERT_TRUE(resting(plank) && resting(block));
  const float angle = plank.transform().rotation();
  ASSERT_GT(std::fabs(angle), 30) << "leaning";
  block.get<CastleBlock>()->wake_from_rest();
  block.get<Rigidbody>()->set_velocity({6, 0});
  seconds(2);
  EXPECT_LT(std::fabs(plank.transform().rotation()), std::fabs(angle) - 20) << "fell flat";
}

TEST_F(Rest, BlowsShotsAndHardKnocksWakeABlockAtRestGentleTouchesDoNot) {
  struct Case {
    const char* what;
    Vec2 velocity;  // of a ball struck from the left (0: a blow to the hit points instead)
    const char* tag;
    bool wakes;
  };
  const Case cases[] = {
      {"a blow of 1 hit point", {0, 0}, "", true},
      {"a slow shot", {1, 0}, tags::kProjectil, true},
      {"a knock above the lowest threshold (rel2 25 > 16.3)", {5, 0}, "", true},
      {"a touch below it (rel2 9)", {3, 0}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open();
    GameObject& p = piece("stone", {5, 0.25f}, {1, 0.5f}, false);
    seconds(1.5);
    ASSERT_TRUE(resting(p));
    if (c.velocity == Vec2{}) {
      p.get<CastleBlock>()->hit_points -= 1;
    } else {
      GameObject& ball = striker({5 - 0.5f - 0.1f - 0.03f, 0.25f}, c.velocity, c.tag);
      ball.get<Rigidbody>()->mass = 0.05f;  // too light to shift the block by itself
    }
    frames(4);
    EXPECT_EQ(!resting(p), c.wakes);
    EXPECT_EQ(!frozen(p), c.wakes);
  }
}

TEST_F(Rest, BelowItsReleaseABlockAtRestStaysFrozenAndCreaksOnlyOnce) {
  GameObject& p = piece("wood", {5, 0.2f}, {2, 0.4f}, false);
  auto* plank = p.get<CastleBlock>();
  frames(1);
  plank->hit_points = 10;  // below the plank's release at 15
  seconds(2);
  EXPECT_TRUE(resting(p));
  EXPECT_TRUE(frozen(p)) << "not freed again every frame";
  EXPECT_EQ(played("wood_creak"), 1);
}

TEST_F(Rest, ABlastThrowsDebrisAtRestAsItThrowsLooseDebris) {
  // This blast only damages planks; it pushes those already free to move.
  GameObject& p = piece("wood", {11, 0.2f}, {0.4f, 0.4f}, false);
  seconds(1.5);
  ASSERT_TRUE(resting(p));
  GameObject& o = w().create_object("Explosion");
  o.transform().set_position({10, 0.2f});
  auto& circle = o.add<CircleCollider>();
  circle.is_trigger = true;
  circle.radius = 0.05f;
  auto& b = o.add<bombaimpactointerior>();
  b.rules = blast_rules("bombaimpactointerior");
  frames(1);
  b.arm(3.0f);
  frames(2);
  EXPECT_FALSE(frozen(p));
  EXPECT_GT(p.get<Rigidbody>()->velocity().x, 1.0f);
}

TEST_F(Rest, DebrisAtRestOnAFallenSoldierFallsWhenTheBodyGoes) {
  enemy_castle();  // counts the death, so the body goes
  GameObject* o = w().spawn("soldier_enemy", {5, 0.4f});
  Ref<GameObject> body = o;
  auto& s = *o->get<destruirsoldado>();
  seconds(0.3);
  s.avisadorsuelo();
  seconds(3);
  ASSERT_TRUE(s.at_rest());
  GameObject& p = piece("wood", {5, 0.6f}, {1.2f, 0.2f}, false);
  seconds(2);
  ASSERT_TRUE(resting(p));
  EXPECT_GT(p.transform().position().y, 0.18f) << "lying on the soldier";
  s.hit_points = 0;  // it dies, and its body goes 3 s later
  seconds(4);
  EXPECT_FALSE(body.get()) << "the body went";
  EXPECT_LT(p.transform().position().y, 0.13f) << "fell to the ground";
}

TEST_F(Rest, AFallenSoldierFreezesWhereItLiesAndFallsAgainWhenItsFloorGoes) {
  GameObject& floor = piece("stone", {5, 2}, {3, 0.4f});
  GameObject* o = w().spawn("soldier_player", {5, 2.6f});
  auto& s = *o->get<destruirnuestrosodado>();
  seconds(0.3);
  s.avisadorsuelo();  // it loses its footing and falls apart on the floor
  seconds(4);
  ASSERT_TRUE(s.at_rest());
  EXPECT_TRUE(o->get<Rigidbody>()->is_kinematic());
  for (auto& part : s.partes) EXPECT_TRUE(part.get()->is_kinematic());
  const float lying = o->transform().position().y;
  EXPECT_GT(lying, 2.2f) << "on the floor";

  floor.get<CastleBlock>()->hit_points = 0;
  frames(3);
  EXPECT_FALSE(s.at_rest()) << "its floor broke";
  for (auto& part : s.partes) EXPECT_FALSE(part.get()->is_kinematic());
  seconds(3);
  EXPECT_LT(o->transform().position().y, 1.0f) << "fell to the ground";
  EXPECT_TRUE(s.at_rest()) << "and rests there";

  // A knock wakes it; only a hard one hurts.
  const float hp = s.hit_points;
  striker(o->transform().position() + Vec2{-0.6f, 0}, {2, 0});
  seconds(0.3);
  EXPECT_FALSE(s.at_rest());
  EXPECT_EQ(s.hit_points, hp);
}

}  // namespace
}  // namespace kb::test

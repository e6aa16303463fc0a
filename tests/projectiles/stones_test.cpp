// Slingshot stones once let go: what they knock by their own speed, what they free, their
// impact area's short life and how they vanish once at rest.
#include "../damage/field_fixture.h"
#include "damage/destruirelcanonenemigo.h"
#include "damage/quitarvida_objetos.h"
#include "platform/physics/spring_joint.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/choquedepiedras.h"
#include "projectiles/explota.h"
#include "weapons/lanzartirachinas.h"

namespace kb::test {
namespace {

class Stones : public FieldTest {
 protected:
  // A stone as the slingshot lets it go: free, solid, flying at `velocity` without gravity (so
  // the speed it strikes with is exactly the test's).
  GameObject& throw_stone(Vec2 at, Vec2 velocity) {
    GameObject* root = w().spawn("sling_stone_1", at);
    EXPECT_NE(root, nullptr);
    GameObject& stone = root->get_in_children<choquedepiedras>()->game_object();
    stone.get<lanzartirachinas>()->enabled = false;
    w().destroy(*stone.get<SpringJoint>());
    stone.transform().set_parent(nullptr);
    w().destroy(*root);
    auto* rb = stone.get<Rigidbody>();
    rb->set_kinematic(false);
    rb->gravity_scale = 0;
    rb->set_velocity(velocity);
    stone.get<CircleCollider>()->is_trigger = false;
    return stone;
  }
};

TEST_F(Stones, APlankIsKnockedByTheStonesOwnSpeedAndFreedAtAnySpeed) {
  struct Case {
    float stone_speed, plank_speed;
    bool knocked;
  };
  // 5 (25) knocks, also a plank going away at 3 (closing at 2); 4 (16) does not.
  for (const Case& c : {Case{5, 0, true}, Case{4, 0, false}, Case{5, 3, true}}) {
    SCOPED_TRACE(std::to_string(c.stone_speed) + " against " + std::to_string(c.plank_speed));
    open();
    GameObject& plank = piece("wood", {0, 10}, {0.4f, 2.0f});
    plank.get<Rigidbody>()->set_velocity({c.plank_speed, 0});
    throw_stone({-0.6f, 10}, {c.stone_speed, 0});
    seconds(0.2);
    auto& hp = block<QuitarvidaObjetos>(plank);
    EXPECT_FALSE(plank.get<Rigidbody>()->is_kinematic()) << "a stone frees what it touches";
    // The impact area armed at the contact takes its own 8 (resta) from a plank inside it; a
    // knock takes 12 more (the plank's own bruise from a hard knock may add one).
    if (c.knocked)
      EXPECT_NEAR(hp.currenthitpointstablacorte, 25 - 8 - 12, 1.0f);
    else
      EXPECT_FLOAT_EQ(hp.currenthitpointstablacorte, 25 - 8);
  }
}

TEST_F(Stones, TheGroundBurstsOnlyUnderAHardLandingAndTntGoesOffAtAnyKnock) {
  for (float speed : {5.0f, 6.1f}) {
    open();
    throw_stone({0, 0.6f}, {0, -speed});
    seconds(0.2);
    EXPECT_EQ(count("fx_ground_small"), speed >= 6 ? 1 : 0) << speed;
  }
  open();
  GameObject* barrel = w().spawn("tnt", {5, 0.4f});
  seconds(0.5);
  throw_stone({4.4f, 0.4f}, {0.5f, 0});
  seconds(0.5);
  EXPECT_GT(barrel->get<explota>()->times_set_off(), 0);
}

TEST_F(Stones, AnEnemyCannonLosesTwentyAtAnyKnock) {
  GameObject* cannon = w().spawn("cannon_enemy", {6, 0.35f});
  seconds(0.5);
  auto& gun = *cannon->get<Destruirelcanonenemigo>();
  const float before = gun.currenthitpointsgto;
  // A knock at 1 unit a second: too soft for the cannon's own damage rule, never for a stone's.
  throw_stone({6 - 0.9f, 0.35f}, {1, 0});
  seconds(0.6);
  EXPECT_FLOAT_EQ(gun.currenthitpointsgto, before - 20);
}

TEST_F(Stones, TheImpactAreaActsFor13SecondsAfterTheFirstContact) {
  GameObject& inside = piece("wood", {1.2f, 0.2f}, {0.4f, 0.4f});
  throw_stone({0, 0.6f}, {0, -3});
  seconds(0.2);
  EXPECT_FLOAT_EQ(block<QuitarvidaObjetos>(inside).currenthitpointstablacorte, 25 - 8);
  EXPECT_FALSE(inside.get<Rigidbody>()->is_kinematic());
  // A plank that comes into reach after 1.3 s is left alone (the stone touched down about 0.15 s
  // after it was thrown).
  GameObject& late = piece("wood", {20, 5}, {0.4f, 0.4f});
  seconds(1.3);
  late.transform().set_position({-1.0f, 0.3f});
  frames(3);
  EXPECT_FLOAT_EQ(block<QuitarvidaObjetos>(late).currenthitpointstablacorte, 25);
}

TEST_F(Stones, AStoneAtRestShowsItsWaveHidesAndGoes) {
  GameObject& stone = throw_stone({0, 0.6f}, {0, -1});
  stone.get<Rigidbody>()->gravity_scale = 1;
  const Ref<GameObject> alive(stone);
  seconds(1.0);
  EXPECT_GT(count("fx_stone_wave"), 1) << "a wave every frame while it lies still";
  EXPECT_FALSE(stone.get<SpriteRenderer>()->enabled);
  seconds(1.0);
  EXPECT_FALSE(alive) << "removed 1.5 s after it first lay still";
  // One that keeps creeping stays.
  GameObject& creeping = throw_stone({10, 0.28f}, {3, 0});
  const Ref<GameObject> still(creeping);
  seconds(2.0);
  EXPECT_TRUE(still);
  EXPECT_TRUE(creeping.get<SpriteRenderer>()->enabled);
}

}  // namespace
}  // namespace kb::test

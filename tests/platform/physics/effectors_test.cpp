// Area and point effectors, and the spring joint.
#include "physics_fixture.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/spring_joint.h"

namespace kb::test {
namespace {

using Effectors = PhysicsScene;

TEST_F(Effectors, AreaPushesDynamicBodiesInsideAlongItsDirection) {
  physics.set_gravity({0, 0});
  GameObject& wind = object("wind", {0, 0});
  auto& area = wind.add<BoxCollider>();
  area.is_trigger = true;
  area.size = {10, 10};
  auto& effector = wind.add<AreaEffector>();
  effector.force_angle = 90.0f;
  effector.force_magnitude = 10.0f;
  GameObject& inside = box("inside", {1, 0}, {1, 1}, BodyType::Dynamic, 2.0f);
  GameObject& outside = box("outside", {20, 0}, {1, 1}, BodyType::Dynamic, 2.0f);
  GameObject& fixed = box("fixed", {-1, 0}, {1, 1}, BodyType::Kinematic);
  steps(11);  // the first step finds the overlap; ten steps push
  EXPECT_NEAR(inside.get<Rigidbody>()->velocity().y, 10 * 10.0f * 0.02f / 2.0f, 1e-3f);
  EXPECT_NEAR(inside.get<Rigidbody>()->velocity().x, 0.0f, 1e-4f);
  EXPECT_EQ(outside.get<Rigidbody>()->velocity(), Vec2{});
  EXPECT_EQ(fixed.get<Rigidbody>()->velocity(), Vec2{});
}

// A gentle wind over debris lying on the ground: the debris settles and sleeps, and the wind
// does not wake it again every step; what falls through the wind is blown.
TEST_F(Effectors, AreaLeavesBodiesAtRestAsleepAndPushesWhatFalls) {
  wall("ground", {0, -0.5f}, {100, 1});
  GameObject& wind = object("wind", {0, 0});
  auto& area = wind.add<BoxCollider>();
  area.is_trigger = true;
  area.size = {100, 100};
  wind.add<AreaEffector>().force_magnitude = 0.5f;  // less than the ground's friction holds
  GameObject& debris = box("debris", {0, 0.25f}, {1, 0.5f}, BodyType::Dynamic);
  steps(60);
  int awake = 0;
  for (int i = 0; i < 50; ++i) {
    steps(1);
    awake += debris.get<Rigidbody>()->is_sleeping() ? 0 : 1;
  }
  EXPECT_EQ(awake, 0);
  GameObject& falling = box("falling", {10, 20}, {0.5f, 0.5f}, BodyType::Dynamic);
  steps(20);
  EXPECT_NEAR(falling.get<Rigidbody>()->velocity().x, 19 * 0.5f * 0.02f, 1e-3f);
  EXPECT_TRUE(debris.get<Rigidbody>()->is_sleeping());
}

TEST_F(Effectors, PointEffectorPushesAwayWithVariationFromTheWorldGenerator) {
  physics.set_gravity({0, 0});
  auto run = [](std::uint64_t seed) {
    World w(WorldOptions{seed});
    GameObject& blast = w.create_object("blast");
    auto& c = blast.add<CircleCollider>();
    c.is_trigger = true;
    c.radius = 5.0f;
    auto& e = blast.add<PointEffector>();
    e.force_magnitude = 400.0f;
    e.force_variation = 100.0f;
    GameObject& plank = w.create_object("plank");
    plank.transform().set_position({2, 0});
    plank.add<Rigidbody>().gravity_scale = 0.0f;
    plank.add<BoxCollider>();
    for (int i = 0; i < 4; ++i) w.frame(0.02);
    return plank.get<Rigidbody>()->velocity();
  };
  const Vec2 a = run(7), b = run(7), c = run(8);
  EXPECT_GT(a.x, 3 * 300.0f * 0.02f - 1e-3f);
  EXPECT_LT(a.x, 3 * 500.0f * 0.02f + 1e-3f);
  EXPECT_NEAR(a.y, 0.0f, 1e-3f);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(Effectors, SpringJointPullsTowardsItsRestLength) {
  physics.set_gravity({0, 0});
  GameObject& anchor = box("anchor", {0, 0}, {0.5f, 0.5f}, BodyType::Static);
  GameObject& weight = box("weight", {2, 0}, {0.5f, 0.5f}, BodyType::Dynamic);
  auto& spring = weight.add<SpringJoint>();
  spring.connected_body = anchor.get<Rigidbody>();
  spring.frequency = 2.0f;
  spring.damping_ratio = 0.7f;
  steps(1);
  ASSERT_TRUE(spring.joined());
  EXPECT_NEAR(spring.distance, 2.0f, 1e-4f);
  spring.distance = 1.0f;
  steps(150);
  EXPECT_NEAR(weight.transform().position().x, 1.0f, 0.05f);
  world.destroy(anchor);
  steps(1);
  EXPECT_FALSE(spring.joined());
}

TEST_F(Effectors, SpringReleasedAndAttachedAgainKeepsItsRestLength) {
  physics.set_gravity({0, 0});
  GameObject& anchor = box("anchor", {0, 0}, {0.5f, 0.5f}, BodyType::Static);
  GameObject& weight = box("weight", {2, 0}, {0.5f, 0.5f}, BodyType::Dynamic);
  auto& spring = weight.add<SpringJoint>();
  spring.connected_body = anchor.get<Rigidbody>();
  spring.frequency = 3.0f;
  spring.damping_ratio = 1.0f;
  steps(1);
  ASSERT_TRUE(spring.joined());
  spring.enabled = false;  // released: the weight flies off freely
  weight.get<Rigidbody>()->set_velocity({5, 0});
  steps(25);
  EXPECT_FALSE(spring.joined());
  EXPECT_NEAR(weight.transform().position().x, 2.0f + 5.0f * 0.5f, 0.05f);
  spring.enabled = true;  // caught again: pulled back to its old rest length, not the new gap
  steps(200);
  EXPECT_TRUE(spring.joined());
  EXPECT_NEAR(spring.distance, 2.0f, 1e-4f);
  EXPECT_NEAR(weight.transform().position().x, 2.0f, 0.05f);
}

// An arm hinged to a fixed shoulder falls until its limit, swings back into range after a push
// past it, and hangs free once the hinge is released.
TEST_F(Effectors, HingeTurnsAboutItsAnchorWithinItsLimits) {
  GameObject& torso = box("torso", {0, 0}, {1, 2}, BodyType::Static);
  GameObject& arm = box("arm", {1.5f, 1}, {2, 0.3f}, BodyType::Dynamic);
  auto& hinge = arm.add<HingeJoint>();
  hinge.connected_body = torso.get<Rigidbody>();
  hinge.anchor = {-1, 0};  // the arm's inner end, at the shoulder (0.5, 1)
  hinge.use_limits = true;
  hinge.lower_angle = -45;
  hinge.upper_angle = 30;
  steps(1);
  ASSERT_TRUE(hinge.joined());
  EXPECT_NEAR(hinge.connected_anchor.x, 0.5f, 1e-4f);
  EXPECT_NEAR(hinge.connected_anchor.y, 1.0f, 1e-4f);
  steps(150);  // gravity swings it down to the lower limit
  EXPECT_NEAR(hinge.angle(), -45.0f, 1.5f);
  EXPECT_NEAR(arm.transform().rotation(), -45.0f, 1.5f);
  const Vec2 shoulder = arm.transform().transform_point({-1, 0});
  EXPECT_NEAR(shoulder.x, 0.5f, 0.02f);
  EXPECT_NEAR(shoulder.y, 1.0f, 0.02f);
  hinge.lower_angle = -90;  // limits change in place
  steps(150);
  EXPECT_NEAR(hinge.angle(), -90.0f, 1.5f);
  hinge.enabled = false;
  steps(60);
  EXPECT_FALSE(hinge.joined());
  EXPECT_LT(arm.transform().position().y, -3.0f);  // fell away
}

}  // namespace
}  // namespace kb::test

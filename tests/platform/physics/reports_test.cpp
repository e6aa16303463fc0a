// Collision reports: who hears them, what they carry, and the batch rules.
#include <cmath>

#include "physics_fixture.h"
#include "platform/physics/capsule_collider.h"

namespace kb::test {
namespace {

using Reports = PhysicsScene;

TEST_F(Reports, BallStrikingTheGroundReportsItsSpeedBeforeTheSolverOnBothSides) {
  GameObject& ground = wall("ground", {0, -0.5f}, {20, 1});
  auto& ground_rec = ground.add<Recorder>();
  // Thrown down at 30 units/s from 0.8 above the ground: it lands within the first steps, when
  // gravity has added little; the solver then stops it dead.
  GameObject& b = ball("ball", {0, 1.3f}, 0.5f, BodyType::Dynamic);
  auto& rec = b.add<Recorder>();
  b.get<Rigidbody>()->set_velocity({0.0f, -30.0f});
  steps(5);
  ASSERT_EQ(rec.begins.size(), 1u);
  ASSERT_EQ(ground_rec.begins.size(), 1u);
  const Collision& hit = rec.begins[0];
  EXPECT_NEAR(hit.relative_velocity.y, 30.0f, 0.5f);  // ground's velocity minus the ball's
  EXPECT_NEAR(hit.relative_velocity.x, 0.0f, 1e-4f);
  EXPECT_NEAR(hit.own_velocity.y, -30.0f, 0.5f);  // the ball's own speed, before the solver
  EXPECT_EQ(hit.other_velocity, Vec2{});          // the ground does not move
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);         // from the ground towards the ball
  EXPECT_EQ(hit.game_object.get(), &ground);
  EXPECT_EQ(hit.collider.get(), ground.get<BoxCollider>());
  EXPECT_EQ(hit.rigidbody.get(), nullptr);  // plain static collider
  EXPECT_GE(hit.point_count, 1);
  EXPECT_NEAR(hit.point().y, 0.0f, 0.05f);
  const Collision& seen = ground_rec.begins[0];
  EXPECT_NEAR(seen.relative_velocity.y, -30.0f, 0.5f);
  EXPECT_EQ(seen.own_velocity, Vec2{});
  EXPECT_NEAR(seen.other_velocity.y, -30.0f, 0.5f);
  EXPECT_NEAR(seen.normal.y, -1.0f, 1e-4f);
  EXPECT_EQ(seen.rigidbody.get(), b.get<Rigidbody>());
  EXPECT_GT(rec.stays, 0);
}

// A stone's own speed decides its damage, whatever the target was doing.
TEST_F(Reports, EachSideHearsItsOwnVelocityBesideTheRelativeOne) {
  physics.set_gravity({0, 0});
  GameObject& stone = ball("stone", {-2, 0}, 0.25f, BodyType::Dynamic);
  GameObject& crate = box("crate", {1, 0}, {1, 1}, BodyType::Dynamic);
  auto& hit = stone.add<Recorder>();
  auto& struck = crate.add<Recorder>();
  stone.get<Rigidbody>()->set_velocity({10, 0});
  crate.get<Rigidbody>()->set_velocity({-4, 0});
  steps(20);
  ASSERT_EQ(hit.begins.size(), 1u);
  ASSERT_EQ(struck.begins.size(), 1u);
  const Collision& s = hit.begins[0];
  const Collision& c = struck.begins[0];
  EXPECT_NEAR(s.own_velocity.x, 10.0f, 1e-3f);
  EXPECT_NEAR(s.other_velocity.x, -4.0f, 1e-3f);
  EXPECT_NEAR(s.relative_velocity.x, -14.0f, 1e-3f);
  EXPECT_NEAR(c.own_velocity.x, -4.0f, 1e-3f);
  EXPECT_NEAR(c.other_velocity.x, 10.0f, 1e-3f);
  EXPECT_NEAR(c.relative_velocity.x, 14.0f, 1e-3f);
}

TEST_F(Reports, FastShotCaughtByContinuousCollisionStillReportsItsSpeed) {
  wall("wall", {0, 0}, {0.2f, 10});
  GameObject& shot = ball("shot", {-3, 0}, 0.1f, BodyType::Dynamic);
  auto& rec = shot.add<Recorder>();
  shot.get<Rigidbody>()->gravity_scale = 0.0f;
  shot.get<Rigidbody>()->continuous = true;
  shot.get<Rigidbody>()->set_velocity({90.0f, 0.0f});  // 1.8 units a step: tunnels unswept
  steps(5);
  ASSERT_EQ(rec.begins.size(), 1u);
  EXPECT_NEAR(rec.begins[0].relative_velocity.x, -90.0f, 1e-3f);
  EXPECT_LT(shot.transform().position().x, 0.0f);
}

TEST_F(Reports, EndIsReportedWhenTheBodiesPartAndWhenOneSideIsDestroyed) {
  wall("ground", {0, -0.5f}, {20, 1});
  GameObject& a = box("a", {0, 0.5f}, {1, 1}, BodyType::Dynamic);
  GameObject& b = box("b", {5, 0.5f}, {1, 1}, BodyType::Dynamic);
  auto& ra = a.add<Recorder>();
  auto& rb = b.add<Recorder>();
  steps(10);
  a.get<Rigidbody>()->set_velocity({0.0f, 10.0f});
  steps(5);
  EXPECT_EQ(ra.events, (std::vector<std::string>{"begin:ground", "end:ground"}));
  GameObject* ground = world.find("ground");
  world.destroy(*ground);
  steps(1);
  EXPECT_EQ(rb.events, (std::vector<std::string>{"begin:ground", "end:<gone>"}));
}

TEST_F(Reports, CollidersOfOneBodyNeverReportEachOther) {
  GameObject& bomb = box("bomb", {0, 0}, {1, 1}, BodyType::Dynamic);
  auto& rec = bomb.add<Recorder>();
  GameObject& rim = object("rim", {0.4f, 0}, &bomb);
  rim.add<BoxCollider>().size = {1, 1};
  auto& rim_rec = rim.add<Recorder>();
  steps(5);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_TRUE(rim_rec.events.empty());
}

TEST_F(Reports, ChildColliderReportsToItsOwnObject) {
  wall("ground", {0, -0.5f}, {20, 1});
  GameObject& cart = box("cart", {0, 2}, {1, 1}, BodyType::Dynamic);
  auto& cart_rec = cart.add<Recorder>();
  GameObject& wheel = object("wheel", {3, 1.2f}, &cart);
  wheel.add<CircleCollider>().radius = 0.5f;
  auto& wheel_rec = wheel.add<Recorder>();
  steps(60);
  ASSERT_EQ(wheel_rec.count("begin:ground"), 1);
  EXPECT_EQ(wheel_rec.begins[0].own_collider.get(), wheel.get<CircleCollider>());
  // Whatever the cart's own box hears is about the box.
  for (const Collision& c : cart_rec.begins)
    EXPECT_EQ(c.own_collider.get(), cart.get<BoxCollider>());
}

TEST_F(Reports, ColliderMadeOfSeveralFixturesReportsOncePerPair) {
  wall("ground", {0, -0.5f}, {20, 1});
  GameObject& soldier = object("soldier", {0, 0.3f});
  soldier.add<Rigidbody>();
  auto& capsule = soldier.add<CapsuleCollider>();
  capsule.size = {2.0f, 0.5f};
  capsule.direction = CapsuleDirection::Horizontal;  // lies with both ends and its body down
  auto& rec = soldier.add<Recorder>();
  steps(30);
  EXPECT_EQ(rec.events, std::vector<std::string>{"begin:ground"});
  const int stays = rec.stays;
  steps(10);
  EXPECT_LE(rec.stays - stays, 10);  // at most one stay a step
  soldier.get<Rigidbody>()->set_velocity({0, 8});
  steps(10);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"begin:ground", "end:ground"}));
}

TEST_F(Reports, ListenerAddedLaterHearsTheContactFromThen) {
  wall("ground", {0, -0.5f}, {20, 1});
  GameObject& crate = box("crate", {0, 0.5f}, {1, 1}, BodyType::Dynamic);
  steps(5);  // touching, with nobody to hear it
  auto& rec = crate.add<Recorder>();
  steps(2);
  EXPECT_GT(rec.stays, 0);
  crate.get<Rigidbody>()->set_velocity({0, 8});
  steps(10);
  EXPECT_EQ(rec.events, std::vector<std::string>{"end:ground"});
}

// The object's set of components changed back to the same count (a physics part went, a listener
// came): the listener still hears what happens from then on.
TEST_F(Reports, ListenerAddedAfterAPhysicsPartWasRemovedHearsCollisions) {
  wall("ground", {0, -0.5f}, {20, 1});
  GameObject& crate = box("crate", {0, 0.5f}, {1, 1}, BodyType::Dynamic);
  crate.add<CircleCollider>().radius = 0.3f;
  steps(5);  // landed with nobody to hear it
  world.destroy(*crate.get<CircleCollider>());
  steps(1);
  auto& rec = crate.add<Recorder>();
  ball("ball", {0, 3}, 0.3f, BodyType::Dynamic);
  steps(60);
  EXPECT_EQ(rec.count("begin:ball"), 1);
}

// Notes its landing, then destroys the other ball.
class DestroyOther : public Component {
 public:
  std::string victim;
  std::vector<std::string>* heard = nullptr;
  void on_collision_begin(const Collision&) override {
    heard->push_back(game_object().name());
    if (GameObject* o = world().find(victim)) world().destroy(*o);
  }
};

TEST_F(Reports, ReportForAReceiverDestroyedEarlierInTheBatchIsDropped) {
  wall("ground", {0, -0.5f}, {20, 1});
  // Both land in the same step.
  GameObject& first = ball("first", {0, 0.52f}, 0.5f, BodyType::Dynamic);
  GameObject& second = ball("second", {3, 0.52f}, 0.5f, BodyType::Dynamic);
  std::vector<std::string> heard;
  auto& d1 = first.add<DestroyOther>();
  d1.victim = "second";
  d1.heard = &heard;
  auto& d2 = second.add<DestroyOther>();
  d2.victim = "first";
  d2.heard = &heard;
  for (int i = 0; i < 30 && heard.empty(); ++i) world.frame(0.02);
  // Exactly one of them heard its landing; the other was gone before its turn.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NE(world.find(heard[0]), nullptr);
  EXPECT_EQ(world.find(heard[0] == "first" ? "second" : "first"), nullptr);
}

}  // namespace
}  // namespace kb::test

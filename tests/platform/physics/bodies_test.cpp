// Bodies: forces, masses, body types, poses, guards.
#include <box2d/box2d.h>

#include <cmath>
#include <limits>

#include "physics_fixture.h"
#include "platform/core/log.h"

namespace kb::test {
namespace {

// Pushes from inside the physics step, so the force is renewed for each step it should act in. It
// needs a Rigidbody on the same object, since the pointer is used without a check.
class ForceEveryStep : public Component {
 public:
  Vec2 force{};
  int steps_left = 0;
  void on_physics_step() override {
    // The test comes before the decrement: with steps_left = 1 the first call pushes and the
    // second does not. The count then runs on below zero, which still means no push.
    if (steps_left-- > 0) game_object().get<Rigidbody>()->add_force(force);
  }
};

using Bodies = PhysicsScene;

TEST_F(Bodies, ForceForOneStepGivesForceTimesStepOverMass) {
  physics.set_gravity({0.0f, 0.0f});
  GameObject& o = box("crate", {0, 0}, {1, 1}, BodyType::Dynamic, 4.0f);
  auto& push = o.add<ForceEveryStep>();
  push.force = {100.0f, 0.0f};
  push.steps_left = 1;
  // Two steps more than the push lasts: a force that stayed on the body would give 1.5 here
  // instead of 0.5.
  steps(3);
  // 100 N for 0.02 s on 4 kg, once; later steps add nothing.
  EXPECT_NEAR(o.get<Rigidbody>()->velocity().x, 100.0f * 0.02f / 4.0f, 1e-5f);
}

// Code outside the step callback may add a force at any time; it must be held, act in one step and
// then be dropped.
TEST_F(Bodies, ForceAddedOutsideAStepWaitsForTheNextStepOnly) {
  physics.set_gravity({0.0f, 0.0f});
  GameObject& o = box("crate", {0, 0}, {1, 1}, BodyType::Dynamic, 2.0f);
  steps(1);
  auto* rb = o.get<Rigidbody>();
  rb->add_force({0.0f, 10.0f});
  EXPECT_FLOAT_EQ(rb->velocity().y, 0.0f);
  // Two steps, one push: 10 * 0.02 / 2 = 0.1. A force kept for both steps would give 0.2.
  steps(2);
  EXPECT_NEAR(rb->velocity().y, 10.0f * 0.02f / 2.0f, 1e-5f);
}

TEST_F(Bodies, ImpulseIsSeparateFromForce) {
  physics.set_gravity({0.0f, 0.0f});
  GameObject& o = box("crate", {0, 0}, {1, 1}, BodyType::Dynamic, 2.0f);
  steps(1);
  o.get<Rigidbody>()->add_impulse({6.0f, 0.0f});
  // Read with no step in between: an impulse changes velocity at once, by 6 / 2 = 3. Treated as a
  // force it would show nothing yet, and only 0.06 after a step.
  EXPECT_NEAR(o.get<Rigidbody>()->velocity().x, 3.0f, 1e-5f);
  steps(5);
  EXPECT_NEAR(o.get<Rigidbody>()->velocity().x, 3.0f, 1e-5f);
}

// The mass field must outlive the types that do not use it: a kinematic body reports 0, yet the 5
// set at creation has to return each time the body becomes dynamic.
TEST_F(Bodies, ExplicitMassSurvivesTypeSwitches) {
  physics.set_gravity({0.0f, 0.0f});
  GameObject& o = box("beam", {0, 0}, {4, 1}, BodyType::Kinematic, 5.0f);
  auto* rb = o.get<Rigidbody>();
  steps(1);
  EXPECT_FLOAT_EQ(rb->current_mass(), 0.0f);
  rb->body_type = BodyType::Dynamic;
  steps(1);
  EXPECT_FLOAT_EQ(rb->current_mass(), 5.0f);
  rb->body_type = BodyType::Static;
  steps(1);
  rb->body_type = BodyType::Dynamic;
  // Added after the type is written but before a step has run, so the switch to dynamic must take
  // effect without losing the force: 50 * 0.02 / 5 = 0.2.
  rb->add_force({50.0f, 0.0f});
  steps(1);
  EXPECT_FLOAT_EQ(rb->current_mass(), 5.0f);
  EXPECT_NEAR(rb->velocity().x, 50.0f * 0.02f / 5.0f, 1e-5f);
}

TEST_F(Bodies, TriggerCollidersAddNoMass) {
  GameObject& o = box("bomb", {0, 0}, {1, 1}, BodyType::Dynamic);
  // Automatic mass comes from collider area times density, so the box gives 1 * 1 * 2 = 2 and the
  // mass of 1 from the fixture is not used. The trigger circle covers about 78.5 square units, so
  // counting it at any ordinary density would show clearly.
  o.get<Rigidbody>()->use_auto_mass = true;
  o.get<BoxCollider>()->density = 2.0f;
  auto& area = o.add<CircleCollider>();
  area.is_trigger = true;
  area.radius = 5.0f;
  steps(1);
  EXPECT_NEAR(o.get<Rigidbody>()->current_mass(), 2.0f, 1e-4f);
}

// Gravity is left on here, so an unchanged height and a zero vertical speed show that neither it
// nor the upward force gets through.
TEST_F(Bodies, KinematicBodiesKeepVelocityAndIgnoreGravityAndForces) {
  GameObject& o = box("piece", {0, 5}, {1, 1}, BodyType::Kinematic);
  auto* rb = o.get<Rigidbody>();
  rb->set_velocity({1.0f, 0.0f});
  // Fifty steps of 0.02 s make one second, so a speed of 1 moves the piece from x = 0 to x = 1.
  // The force is added again before each step because it lasts for one step only.
  for (int i = 0; i < 50; ++i) {
    rb->add_force({0.0f, 1000.0f});
    steps(1);
  }
  EXPECT_FLOAT_EQ(rb->velocity().x, 1.0f);
  EXPECT_FLOAT_EQ(rb->velocity().y, 0.0f);
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 5.0f, 1e-4f);
}

TEST_F(Bodies, TypeFlippedAndBackWithinAFrameLeavesContactsAlone) {
  GameObject& shelf = box("shelf", {0, 0}, {4, 0.5f}, BodyType::Kinematic);
  // The shelf's top is at 0.25 and the crate's half height is 0.5, so at 0.75 the crate starts
  // just touching and settles without a bounce.
  GameObject& crate = box("crate", {0, 0.75f}, {1, 1}, BodyType::Dynamic);
  auto& rec = crate.add<Recorder>();
  steps(20);
  ASSERT_EQ(rec.events, std::vector<std::string>{"begin:shelf"});
  const Vec2 before = crate.transform().position();
  auto* rb = shelf.get<Rigidbody>();
  // Kinematic -> dynamic -> kinematic inside one frame: no net change, nothing to report.
  rb->body_type = BodyType::Dynamic;
  // Undoes the field write above through the other way of setting the type. If either write
  // rebuilt the contact at once, the recorder would show an end and a second begin.
  rb->set_kinematic(true);
  steps(5);
  EXPECT_EQ(rec.events, std::vector<std::string>{"begin:shelf"});
  EXPECT_NEAR(crate.transform().position().y, before.y, 1e-3f);
  EXPECT_EQ(shelf.transform().position(), Vec2(0, 0));
  // A real change is applied once, before the next step: the shelf falls away.
  rb->set_kinematic(false);
  // The shelf has no support of its own, so once it is really dynamic both it and the crate on it
  // fall.
  steps(30);
  EXPECT_LT(shelf.transform().position().y, -0.5f);
}

TEST_F(Bodies, TransformWriteTeleportsTheBodyAndStepsWriteTheTransform) {
  GameObject& o = box("crate", {0, 10}, {1, 1}, BodyType::Dynamic);
  steps(10);
  EXPECT_LT(o.transform().position().y, 10.0f);  // fell
  // The write comes after ten steps of falling, so the body already has a pose of its own that the
  // new one must replace.
  o.transform().set_pose({5.0f, 20.0f}, 90.0f);
  steps(1);
  EXPECT_NEAR(o.get<Rigidbody>()->position().x, 5.0f, 1e-4f);
  // The body goes on falling in the step after the teleport, so the height is only bounded: one
  // step's fall is far less than a metre.
  EXPECT_GT(o.get<Rigidbody>()->position().y, 19.0f);
  EXPECT_NEAR(o.get<Rigidbody>()->rotation(), 90.0f, 1e-3f);
  // The other direction: after the step the transform holds the pose the body reached, not the one
  // written to it.
  EXPECT_NEAR(o.transform().position().y, o.get<Rigidbody>()->position().y, 1e-5f);
}

TEST_F(Bodies, ChildColliderMovesWithItsAncestorsBody) {
  GameObject& bomb = ball("bomb", {0, 10}, 0.5f, BodyType::Dynamic);
  GameObject& rim = object("rim", {2, 10}, &bomb);
  rim.add<BoxCollider>().size = {0.5f, 0.5f};
  steps(1);
  EXPECT_EQ(rim.get<BoxCollider>()->attached_rigidbody(), bomb.get<Rigidbody>());
  // The rim has no Rigidbody, so its box becomes a shape on the bomb's body and adds no body to
  // the count.
  EXPECT_EQ(physics.body_count(), 1u);
  steps(20);
  Vec2 lo, hi;
  ASSERT_TRUE(rim.get<BoxCollider>()->bounds(lo, hi));
  // Nothing touches the pair, so it falls without turning and the rim keeps its offset: the centre
  // of its bounds stays at x = 2 while its height follows the bomb.
  EXPECT_NEAR((lo.x + hi.x) * 0.5f, 2.0f, 1e-3f);
  EXPECT_NEAR((lo.y + hi.y) * 0.5f, bomb.transform().position().y, 1e-3f);
}

TEST_F(Bodies, DetachedChildColliderStaysWhereItWasAndANewBodyTakesItsColliders) {
  GameObject& bomb = ball("bomb", {0, 10}, 0.5f, BodyType::Dynamic);
  GameObject& rim = object("rim", {2, 10}, &bomb);
  rim.add<BoxCollider>().size = {0.5f, 0.5f};
  steps(1);
  // Leaving the parent keeps the world position, and with no body above it the collider must stop
  // following the bomb. It still has to be found by queries, as the overlap check shows.
  rim.transform().set_parent(nullptr);
  steps(20);
  EXPECT_EQ(rim.get<BoxCollider>()->attached_rigidbody(), nullptr);
  EXPECT_EQ(physics.overlap_point(rim.transform().position()), rim.get<BoxCollider>());
  EXPECT_LT(bomb.transform().position().y, 9.5f);
  EXPECT_GT(rim.transform().position().y, 9.9f);
  // Given a body of its own, it falls too.
  rim.add<Rigidbody>();
  // Adding the Rigidbody must move the existing collider onto the new body, although the collider
  // itself was not touched.
  steps(20);
  EXPECT_EQ(rim.get<BoxCollider>()->attached_rigidbody(), rim.get<Rigidbody>());
  EXPECT_LT(rim.transform().position().y, 9.5f);
  EXPECT_EQ(physics.body_count(), 2u);
}

// Bodies asleep still see every change made to them, through the fields or a parent's pose: a
// castle piece released, a resting box losing its collider, a body carried by a plain parent.
TEST_F(Bodies, ChangesReachBodiesAsleepAndBodiesUnderAMovedParent) {
  wall("ground", {0, -0.5f}, {40, 1});
  GameObject& held = box("held", {-6, 3}, {1, 1}, BodyType::Kinematic);
  GameObject& resting = box("resting", {0, 0.5f}, {1, 1}, BodyType::Dynamic);
  GameObject& heavy = box("heavy", {3, 0.5f}, {1, 1}, BodyType::Dynamic);
  GameObject& holder = object("holder", {6, 3});
  // Created without a position of its own, so it sits at the holder's origin and its expected x is
  // simply the holder's.
  GameObject& carried = world.create_object("carried", &holder);
  carried.add<Rigidbody>().body_type = BodyType::Kinematic;
  carried.add<BoxCollider>();
  // Two seconds at rest let all four fall asleep. The check that follows is a precondition: on
  // bodies still awake, the later changes would prove nothing.
  steps(100);
  for (GameObject* o : {&held, &resting, &heavy, &carried})
    ASSERT_TRUE(o->get<Rigidbody>()->is_sleeping()) << o->name();
  // Four changes by four routes: body type, collider switched off, mass, and a parent's pose. None
  // of them calls anything to wake the body.
  held.get<Rigidbody>()->body_type = BodyType::Dynamic;
  resting.get<BoxCollider>()->enabled = false;
  heavy.get<Rigidbody>()->mass = 5.0f;
  holder.transform().set_position({9, 3});
  steps(30);
  EXPECT_LT(held.transform().position().y, 2.0f);
  // Without its only collider the box drops through the ground, whose top is at 0.
  EXPECT_LT(resting.transform().position().y, -0.5f);
  EXPECT_FLOAT_EQ(heavy.get<Rigidbody>()->current_mass(), 5.0f);
  EXPECT_NEAR(carried.get<Rigidbody>()->position().x, 9.0f, 1e-4f);
  EXPECT_NEAR(carried.transform().position().x, 9.0f, 1e-4f);
}

// Writing a field hands the change to physics, with nothing comparing fields each step: on a
// castle at rest, a piece moved to a layer its load does not meet and a piece made a trigger
// both let their crates through; a flag flipped and put back within a frame disturbs nothing.
TEST_F(Bodies, WrittenFieldsReachARestingCastleAndAWriteUndoneDisturbsNothing) {
  // Set before the scene is built; crates and ground stay on the layer they were created with, so
  // only a piece moved to layer 5 stops meeting the crates.
  physics.set_layer_collision(0, 5, false);
  wall("ground", {0, -0.5f}, {60, 1});
  GameObject* pieces[3];
  GameObject* crates[3];
  for (int i = 0; i < 3; ++i) {
    // Three separate stacks at x = -10, 0 and 10. Each piece spans 0.5 to 1.5 in height, so its
    // crate rests at 2.0, or at 0.5 on the ground once let through.
    const float x = -10.0f + 10.0f * static_cast<float>(i);
    pieces[i] = &box("piece", {x, 1.0f}, {4, 1}, BodyType::Kinematic);
    crates[i] = &box("crate", {x, 2.0f}, {1, 1}, BodyType::Dynamic);
  }
  steps(100);
  for (GameObject* c : crates) ASSERT_TRUE(c->get<Rigidbody>()->is_sleeping());
  pieces[0]->layer = 5;
  pieces[1]->get<BoxCollider>()->is_trigger = true;
  // The third stack is the control: the trigger flag ends the frame as it began, so its crate must
  // stay both in place and asleep.
  auto* undone = pieces[2]->get<BoxCollider>();
  undone->is_trigger = true;
  undone->is_trigger = false;
  steps(60);
  EXPECT_NEAR(crates[0]->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(crates[1]->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(crates[2]->transform().position().y, 2.0f, 0.05f);
  EXPECT_TRUE(crates[2]->get<Rigidbody>()->is_sleeping());
}

TEST_F(Bodies, NonFiniteBodyIsTakenOutAndNeverReachesItsTransform) {
  GameObject& o = box("crate", {1, 2}, {1, 1}, BodyType::Dynamic);
  GameObject& other = box("other", {5, 2}, {1, 1}, BodyType::Dynamic);
  steps(1);
  const Vec2 last = o.transform().position();
  // Goes straight to the Box2D body, since the Rigidbody's own setters refuse such values. The
  // step before is needed so that the native body exists.
  o.get<Rigidbody>()->native_body()->SetLinearVelocity(
      b2Vec2(std::numeric_limits<float>::quiet_NaN(), 0.0f));
  std::vector<std::string> lines;
  // The sink holds a reference to the local list, so the old sink is put back before the test
  // ends.
  LogSink old = set_log_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  steps(3);
  set_log_sink(old);
  EXPECT_FALSE(o.get<Rigidbody>()->simulated());
  // Exact equality, not a tolerance: the transform must still hold the last pose written before
  // the bad velocity. The second crate shows that the rest of the world goes on.
  EXPECT_EQ(o.transform().position(), last);
  EXPECT_TRUE(other.get<Rigidbody>()->simulated());
  EXPECT_LT(other.transform().position().y, 2.0f);
  // Three steps, one message: the body is reported when it is taken out and not again.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("crate"), std::string::npos);
  // Non-finite input is refused at the door.
  set_log_sink([](LogLevel, std::string_view) {});
  // Force, velocity and position each get a bad value while the body is live; it must stay
  // simulated with a finite pose.
  other.get<Rigidbody>()->add_force({std::numeric_limits<float>::infinity(), 0.0f});
  other.get<Rigidbody>()->set_velocity({0.0f, std::numeric_limits<float>::quiet_NaN()});
  other.transform().set_position({std::numeric_limits<float>::quiet_NaN(), 0.0f});
  steps(2);
  set_log_sink(old);
  EXPECT_TRUE(other.get<Rigidbody>()->simulated());
  EXPECT_TRUE(other.transform().position().finite());
}

TEST_F(Bodies, NanMassIsReplacedAndLoggedOnce) {
  std::vector<std::string> lines;
  // Installed before the crate is made, so a message from any moment of its life is counted. Fifty
  // steps must still give just one.
  LogSink old = set_log_sink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
  GameObject& o =
      box("crate", {0, 2}, {1, 1}, BodyType::Dynamic, std::numeric_limits<float>::quiet_NaN());
  steps(50);
  set_log_sink(old);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_NEAR(o.get<Rigidbody>()->native_body()->GetMass(), 1.0f, 1e-5f);
  EXPECT_LT(o.transform().position().y, 2.0f);  // falls like a body of mass 1
}

TEST_F(Bodies, LayerMatrixBlocksAPair) {
  // Blocks the pair 8 and 9 and nothing else. The crate on layer 10 lands on the same floor, which
  // shows that the floor is still solid for others.
  physics.set_layer_collision(8, 9, false);
  GameObject& floor = wall("floor", {0, -0.5f}, {20, 1});
  floor.layer = 8;
  GameObject& ghost = box("fragment", {0, 0.6f}, {1, 1}, BodyType::Dynamic);
  ghost.layer = 9;
  GameObject& solid = box("crate", {3, 0.6f}, {1, 1}, BodyType::Dynamic);
  solid.layer = 10;
  steps(50);
  EXPECT_LT(ghost.transform().position().y, -2.0f);  // fell through
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
}

TEST_F(Bodies, StateHashFollowsTheSimulation) {
  box("crate", {0, 3}, {1, 1}, BodyType::Dynamic);
  steps(1);
  const std::uint64_t a = physics.state_hash();
  steps(1);
  // One more step of falling changes the body's state, so the hash has to change with it.
  EXPECT_NE(physics.state_hash(), a);
  EXPECT_EQ(physics.body_count(), 1u);
}

// Debris lying on a frozen castle piece falls asleep by itself, however long something else on
// the same piece keeps moving; the frozen piece still moves when set moving.
TEST_F(Bodies, DebrisRestingOnAFrozenPieceSleepsWhileOtherDebrisThereMoves) {
  GameObject& shelf = box("shelf", {0, 0}, {20, 0.5f}, BodyType::Kinematic);
  GameObject& resting = box("resting", {-8, 0.75f}, {1, 1}, BodyType::Dynamic);
  GameObject& sliding = box("sliding", {-4, 0.75f}, {1, 1}, BodyType::Dynamic);
  // The push lasts 1000 steps and the test runs 150, so the sliding box never gets the chance to
  // settle.
  auto& push = sliding.add<ForceEveryStep>();
  push.force = {15.0f, 0.0f};
  push.steps_left = 1000;
  steps(100);
  EXPECT_TRUE(resting.get<Rigidbody>()->is_sleeping());
  EXPECT_FALSE(sliding.get<Rigidbody>()->is_sleeping());
  EXPECT_GT(sliding.transform().position().x, -3.0f);
  EXPECT_NEAR(resting.transform().position().y, 0.75f, 0.02f);

  // Moving the shelf has to reach the sleeping box as well: 50 steps at speed 1 lift both by 1,
  // taking the box from 0.75 to 1.75.
  shelf.get<Rigidbody>()->set_velocity({0.0f, 1.0f});
  steps(50);
  EXPECT_NEAR(shelf.transform().position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(resting.transform().position().y, 1.75f, 0.05f);  // lifted, not passed through
}

// A static body given a velocity (set before it was made, or kept from a body that fell before it
// was switched off and made static) stays where it stands when something lands on it, and a
// trigger under it keeps its answer.
TEST_F(Bodies, StaticBodyGivenAVelocityStaysPut) {
  GameObject& base = box("base", {0, 0}, {4, 0.5f}, BodyType::Static);
  // Ten steps at this speed would carry the base down by 10 * 0.02 * 6 = 1.2, right onto the place
  // where the sensor is put later.
  base.get<Rigidbody>()->set_velocity({0.0f, -6.0f});
  GameObject& falling = box("falling", {6, 3}, {4, 0.5f}, BodyType::Dynamic);
  steps(10);
  // The type changes while the object is off, so the speed gained in the fall is still there when
  // the body comes back as static.
  falling.set_active(false);
  falling.get<Rigidbody>()->body_type = BodyType::Static;
  falling.set_active(true);
  box("dropped", {0, 2}, {1, 1}, BodyType::Dynamic);
  box("dropped too", {6, 4}, {1, 1}, BodyType::Dynamic);
  GameObject& sensor = object("sensor", {0, -1.2f});
  auto& area = sensor.add<BoxCollider>();
  area.is_trigger = true;
  area.size = {1, 1};
  auto& heard = sensor.add<Recorder>();
  // Taken after the switch to static and compared exactly later, so even a small drift under the
  // landing box fails the test.
  const float fell_to = falling.transform().position().y;
  steps(100);
  EXPECT_EQ(base.transform().position(), Vec2(0, 0));
  EXPECT_EQ(falling.transform().position().y, fell_to);
  EXPECT_EQ(heard.count("enter:base"), 0);
}

}  // namespace
}  // namespace kb::test

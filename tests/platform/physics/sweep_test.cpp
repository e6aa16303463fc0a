// Continuous collision: shots and fast bodies are swept through each step; slow ones are not.
#include "physics_fixture.h"

namespace kb::test {
namespace {

using Sweep = PhysicsScene;

struct FastCase {
  const char* what;
  BodyType plank;
  bool continuous;
  float speed;  // towards the plank, along x
};

// A castle plank (0.25 thick) in the path of something that crosses it within one step.
TEST_F(Sweep, FastBodiesStopAtAThinPlankInsteadOfPassingThrough) {
  const FastCase cases[] = {
      {"shot at a frozen plank", BodyType::Kinematic, true, 90.0f},
      {"shot at a loose plank", BodyType::Dynamic, true, 90.0f},
      {"shot at the ground", BodyType::Static, true, 90.0f},
      {"flung piece at a frozen plank", BodyType::Kinematic, false, 40.0f},
  };
  for (const FastCase& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    GameObject& plank = w.create_object("plank");
    auto& prb = plank.add<Rigidbody>();
    prb.body_type = c.plank;
    prb.gravity_scale = 0.0f;
    prb.mass = 5.0f;
    plank.add<BoxCollider>().size = {0.25f, 4.0f};
    GameObject& shot = w.create_object("shot");
    shot.transform().set_position({-2.1f, 0.0f});
    auto& rb = shot.add<Rigidbody>();
    rb.gravity_scale = 0.0f;
    rb.continuous = c.continuous;
    shot.add<BoxCollider>().size = {0.3f, 0.3f};
    auto& rec = shot.add<Recorder>();
    w.frame(0.02);
    rb.set_velocity({c.speed, 0.0f});
    for (int i = 0; i < 10 && rec.begins.empty(); ++i) w.frame(0.02);
    ASSERT_EQ(rec.begins.size(), 1u);
    EXPECT_NEAR(rec.begins[0].relative_velocity.x, -c.speed, 1e-2f);  // its speed before the hit
    EXPECT_LT(shot.transform().position().x, plank.transform().position().x);
  }
}

// Debris falling from a tall castle onto the ground, then lying there: it lands and stays on
// top, though only Box2D's step-by-step collision holds it.
TEST_F(Sweep, FallingDebrisLandsOnTheGroundAndStaysThere) {
  wall("ground", {0, -0.5f}, {40, 1});
  GameObject& piece = box("piece", {0, 20}, {0.5f, 0.25f}, BodyType::Dynamic);
  steps(200);
  EXPECT_NEAR(piece.transform().position().y, 0.125f, 0.05f);
}

// A shot rolling along the ground touches it every step: the sweep must not hold it back.
TEST_F(Sweep, ContinuousShotRollingAlongTheGroundKeepsGoing) {
  wall("ground", {0, -0.5f}, {40, 1});
  GameObject& shot = ball("shot", {0, 0.2f}, 0.2f, BodyType::Dynamic);
  auto* rb = shot.get<Rigidbody>();
  rb->continuous = true;
  steps(10);
  rb->set_velocity({5.0f, 0.0f});
  steps(50);
  EXPECT_GT(shot.transform().position().x, 3.0f);
  EXPECT_NEAR(shot.transform().position().y, 0.2f, 0.05f);
}

}  // namespace
}  // namespace kb::test

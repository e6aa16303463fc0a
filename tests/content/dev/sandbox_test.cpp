// The physics sandbox scene runs headless and does what it shows.
#include "content/dev/sandbox.h"
#include <gtest/gtest.h>
#include "content/register.h"

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace kb {
namespace {

TEST(Sandbox, TowerStandsBallLandsAndTheGrowingAreaCountsEachPieceOnce) {
  register_all_content();
  World world;
  ASSERT_TRUE(world.open_scene("sandbox"));
  for (int i = 0; i < 300; ++i) world.frame(1.0 / 60.0);
  auto* counter = world.find_component<SandboxTriggerCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->enters, 7);  // six kinematic pieces and the ground
  EXPECT_EQ(counter->exits, 0);
  GameObject* ball = world.find("ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_LT(ball->transform().position().y, 11.0f);
  auto& physics = world.system<PhysicsWorld>();
  EXPECT_EQ(physics.body_count(), 1u + 30u + 1u + 6u + 1u);
  // The same run gives the same world.
  World again;
  again.open_scene("sandbox");
  for (int i = 0; i < 300; ++i) again.frame(1.0 / 60.0);
  EXPECT_EQ(again.system<PhysicsWorld>().state_hash(), physics.state_hash());
}

}  // namespace
}  // namespace kb

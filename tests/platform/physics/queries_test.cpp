// Ray casts, overlap tests and tap picking.
#include "physics_fixture.h"
#include "platform/physics/tap_shape.h"

namespace kb::test {
namespace {

using Queries = PhysicsScene;

// Each thing the ray must skip stands nearer than what it should hit, so a filter that failed
// would show up as the wrong name: sensor at x = 2, off at 4, area at 6, target at 8.
TEST_F(Queries, RayHitsTheFirstColliderSkippingIgnoreRaysLayerAndDisabledOnes) {
  GameObject& sensor = wall("sensor", {2, 0}, {1, 1});
  sensor.layer = kIgnoreRaysLayer;
  GameObject& off = wall("off", {4, 0}, {1, 1});
  off.get<BoxCollider>()->enabled = false;
  trigger_circle("area", {6, 0}, 0.5f);  // triggers are hit
  wall("target", {8, 0}, {1, 1});

  // The circle's near edge lies at 6 - 0.5 = 5.5, and the normal points back towards the ray's
  // origin, hence x = -1.
  auto hit = physics.raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->get()->game_object().name(), "area");
  EXPECT_NEAR(hit->point.x, 5.5f, 1e-3f);
  EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

  // The indexed checks need the hits sorted nearest first, and the same two colliders stay
  // filtered out.
  std::vector<RaycastHit> all = physics.raycast_all({0, 0}, {1, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].get()->game_object().name(), "area");
  EXPECT_EQ(all[1].get()->game_object().name(), "target");

  // The layer mask narrows further; a short ray reaches nothing.
  auto masked = physics.raycast({0, 0}, {1, 0}, PhysicsWorld::kNoLimit, 1u << 0);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->get()->game_object().name(), "area");
  // One unit ends well short of the area's edge at 5.5.
  EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 1.0f));
  EXPECT_FALSE(physics.raycast({0, 0}, {0, 0}));  // no direction, no ray

  // Enabled again, it is hit again.
  off.get<BoxCollider>()->enabled = true;
  // The near face of "off" is at 3.5, in front of the area. The flag is a plain field and no step
  // runs in between, so the query itself must pick the change up.
  EXPECT_EQ(physics.raycast({0, 0}, {1, 0})->get()->game_object().name(), "off");
}

// The origin lies inside both cannon and wind, and neither may be reported, not even where the ray
// leaves cannon at x = 1. The target sits within wind too and is still found, at its near face: 5
// - 0.5 = 4.5.
TEST_F(Queries, RayStartingInsideAColliderPassesOutOfIt) {
  wall("cannon", {0, 0}, {2, 2});
  trigger_circle("wind", {0, 0}, 50.0f);
  wall("target", {5, 0}, {1, 1});
  auto hit = physics.raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->get()->game_object().name(), "target");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(Queries, OverlapPointAndCircleSeeNewAndMovedColliders) {
  GameObject& a = wall("a", {0, 0}, {1, 1});
  wall("b", {3, 0}, {1, 1});
  // No step yet: queries apply pending changes themselves.
  EXPECT_EQ(physics.overlap_point({0.2f, 0.2f}), a.get<BoxCollider>());
  EXPECT_EQ(physics.overlap_point({1.5f, 0}), nullptr);
  // The circle spans x from 0.4 to 2.6, so it reaches 0.1 into each wall, whose facing sides are
  // at 0.5 and 2.5.
  EXPECT_EQ(physics.overlap_circle({1.5f, 0}, 1.1f).size(), 2u);
  a.transform().set_position({10, 0});
  EXPECT_EQ(physics.overlap_point({0.2f, 0.2f}), nullptr);
  EXPECT_EQ(physics.overlap_point({10, 0}), a.get<BoxCollider>());
}

TEST_F(Queries, TapPickReturnsTheNearestShapeOnAMaskedLayer) {
  auto tap = [&](const std::string& name, Vec2 at, int layer, float radius) -> GameObject& {
    GameObject& o = object(name, at);
    o.layer = layer;
    o.add<TapShape>().radius = radius;
    return o;
  };
  tap("far", {0, 0}, 2, 3.0f);
  tap("near", {1, 0}, 2, 1.0f);
  tap("other layer", {1.2f, 0}, 5, 1.0f);
  GameObject& panel = object("panel", {-2, 0});
  panel.layer = 2;
  auto& box = panel.add<TapShape>();
  box.shape = TapShapeKind::Box;
  box.size = {1, 4};
  panel.transform().set_rotation(90.0f);  // now 4 wide, 1 high

  // Where shapes overlap, the nearest centre wins: the tap is 0.16 from near, 1.16 from far and
  // 0.04 from "other layer", which wins once the mask admits layer 5 or is left out.
  EXPECT_EQ(TapShape::pick(world, {1.16f, 0}, 1u << 2)->game_object().name(), "near");
  EXPECT_EQ(TapShape::pick(world, {1.16f, 0}, 1u << 5)->game_object().name(), "other layer");
  EXPECT_EQ(TapShape::pick(world, {1.16f, 0})->game_object().name(), "other layer");
  EXPECT_EQ(TapShape::pick(world, {-0.5f, 2.5f}, 1u << 2)->game_object().name(), "far");
  // Only the turned panel, x from -4 to 0, covers this point; far's centre is about 3.8 away,
  // beyond its radius of 3.
  EXPECT_EQ(TapShape::pick(world, {-3.8f, 0.2f}, 1u << 2)->game_object().name(), "panel");
  // Above the turned panel's top at 0.5, so far gets it. Without the rotation the panel would
  // cover this point and win by its nearer centre.
  EXPECT_EQ(TapShape::pick(world, {-2.0f, 1.0f}, 1u << 2)->game_object().name(), "far");
  EXPECT_EQ(TapShape::pick(world, {9, 9}), nullptr);
  // Tap shapes are not physics: rays pass them by.
  EXPECT_FALSE(physics.raycast({-10, 0}, {1, 0}));
}

}  // namespace
}  // namespace kb::test

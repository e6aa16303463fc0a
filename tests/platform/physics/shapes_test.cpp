// Collider shapes: decomposition, chains, capsules, size changes at run time.
#include "physics_fixture.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/chain_collider.h"
#include "platform/physics/geometry.h"
#include "platform/physics/polygon_collider.h"

namespace kb::test {
namespace {

using Shapes = PhysicsScene;

// Signed areas are summed, so a piece wound the wrong way would subtract. Comparing the total with
// the outline's area therefore checks winding as well as coverage.
float area_of(const std::vector<std::vector<Vec2>>& pieces) {
  float a = 0.0f;
  for (auto& p : pieces) a += geometry::signed_area(p);
  return a;
}

// Expected areas follow from the outlines: the L is a 2 by 2 square less a 1 by 1 corner, 3, and
// the comb is 5 by 2 less two unit notches, 8. The clockwise L must still yield a positive total.
TEST(Geometry, ConvexPiecesCoverTheOutlineWithinBox2DLimits) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    float area;
  };
  std::vector<Vec2> circle;
  // Twenty corners, 18 degrees apart, are more than the eight Box2D allows in one polygon, so even
  // this convex outline has to be split.
  for (int i = 0; i < 20; ++i) circle.push_back(rotate_deg({1, 0}, i * 18.0f));
  const std::vector<Case> cases = {
      {"L, clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3.0f},
      {"twenty-gon", circle, geometry::signed_area(circle)},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 2},
        {4, 2},
        {4, 1},
        {3, 1},
        {3, 2},
        {2, 2},
        {2, 1},
        {1, 1},
        {1, 2},
        {0, 2}},
       8.0f},
      {"repeated points", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}}, 1.0f},
  };
  for (const Case& c : cases) {
    // Starts false, so the check passes only if the call sets it.
    bool simple = false;
    auto pieces = geometry::convex_pieces(c.outline, &simple);
    EXPECT_TRUE(simple) << c.name;
    EXPECT_NEAR(area_of(pieces), c.area, 1e-3f) << c.name;
    for (auto& p : pieces) EXPECT_TRUE(geometry::valid_piece(p)) << c.name;
  }
  // Degenerate outlines give nothing rather than a Box2D assertion.
  EXPECT_TRUE(geometry::convex_pieces({{0, 0}, {1, 0}, {2, 0}}).empty());
  // Not collinear, but its corners are only 0.0001 apart, far too close for a Box2D polygon.
  EXPECT_TRUE(geometry::convex_pieces({{0, 0}, {1e-4f, 0}, {0, 1e-4f}}).empty());
  bool simple = true;
  // The edges (0,0)-(1,1) and (1,0)-(0,1) cross at (0.5, 0.5). The outline is flagged as not
  // simple, yet pieces still come back.
  auto bow = geometry::convex_pieces({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, &simple);
  EXPECT_FALSE(simple);
  EXPECT_FALSE(bow.empty());
}

TEST_F(Shapes, ConcaveTerrainHoldsABallInItsDent) {
  GameObject& land = object("land", {0, 0});
  land.add<PolygonCollider>().points = {{-6, -1},  {6, -1}, {6, 2}, {1, 2},
                                        {0, 0.5f}, {-1, 2}, {-6, 2}};
  GameObject& b = ball("ball", {0.0f, 4.0f}, 0.3f, BodyType::Dynamic);
  steps(150);
  EXPECT_NEAR(b.transform().position().x, 0.0f, 0.3f);
  EXPECT_LT(b.transform().position().y, 1.5f);
  EXPECT_GT(b.transform().position().y, 0.5f);
}

// Points running left to right make the chain face up. Both balls are over flat stretches at y =
// 0, so each should come to rest with its centre one radius above, at 0.5.
TEST_F(Shapes, OneSidedChainIsSolidFromTheSideItFaces) {
  GameObject& land = object("land", {0, 0});
  land.add<ChainCollider>().points = {{-10, 0}, {-2, 0}, {0, 0.5f}, {2, 0}, {10, 0}};
  GameObject& above = ball("above", {-5, 2}, 0.5f, BodyType::Dynamic);
  GameObject& below = ball("below", {5, -1}, 0.5f, BodyType::Dynamic);
  below.get<Rigidbody>()->set_velocity({0, 12});  // rises through the underside, then lands
  steps(120);
  EXPECT_NEAR(above.transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(below.transform().position().y, 0.5f, 0.05f);

  GameObject& ring = object("ring", {30, 0});
  auto& loop = ring.add<ChainCollider>();
  // The top edge is at y = 2 and also runs left to right, so a ball of radius 0.5 rests on it at
  // 2.5.
  loop.loop = true;
  loop.points = {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}};  // clockwise: still solid from outside
  GameObject& on_ring = ball("on ring", {30, 4}, 0.5f, BodyType::Dynamic);
  steps(100);
  EXPECT_NEAR(on_ring.transform().position().y, 2.5f, 0.05f);
}

TEST_F(Shapes, CapsuleIsTwoCirclesAndABoxOnOneBody) {
  wall("ground", {0, -0.5f}, {20, 1});
  GameObject& soldier = object("soldier", {0, 3});
  soldier.add<Rigidbody>();
  auto& capsule = soldier.add<CapsuleCollider>();
  capsule.size = {0.5f, 2.0f};
  steps(100);
  EXPECT_NEAR(soldier.transform().position().y, 1.0f, 0.05f);  // stands on its lower end
  // Whichever fixture the ray strikes, the hit must name the one collider that owns them all.
  EXPECT_EQ(physics.raycast({-5, 1.0f}, {1, 0})->get(), &capsule);
  // The standing capsule ends at 1 + 2 / 2 = 2, so this ray goes over its top.
  EXPECT_FALSE(physics.raycast({-5, 2.1f}, {1, 0}));
}

TEST_F(Shapes, SizeAndScaleChangesRebuildBeforeTheNextStep) {
  GameObject& crate = wall("crate", {0, 0}, {1, 1});
  steps(1);
  EXPECT_EQ(physics.overlap_point({1.2f, 0}), nullptr);
  // A width of 3 reaches x = 1.5 and takes in the probe at 1.2, which the old half width of 0.5
  // did not.
  crate.get<BoxCollider>()->size = {3, 1};
  steps(1);
  EXPECT_EQ(physics.overlap_point({1.2f, 0}), crate.get<BoxCollider>());
  // Scale multiplies the collider's size: height 1 times 3 reaches y = 1.5, past the probe at 1.2.
  crate.transform().set_local_scale({1, 3});
  steps(1);
  EXPECT_EQ(physics.overlap_point({0, 1.2f}), crate.get<BoxCollider>());
}

}  // namespace
}  // namespace kb::test

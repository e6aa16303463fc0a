// The force slider's range, measured with shots: from every cannon of the biggest owned castle,
// an ordinary bomb at full force carries past the farthest piece of every enemy castle of the
// individual battle, at 45 degrees or, where the castle's own towers stand in the way, a steeper
// one (up to 65), in still air and even against the strongest wind. At sensible angles (35 to 60
// degrees) the nearest enemy soldiers are reached well inside the range.
#include <algorithm>
#include <cmath>

#include "cannon_fixture.h"
#include "content/catalogue.h"
#include "data/vocabulary.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/rigidbody.h"

namespace kb::test {
namespace {

class Reach : public CannonTest {
 protected:
  // Where a shot of cannon i at that angle and force first comes down, with the wind held at
  // `wind` (negative: against the shot).
  float landing_x(int i, float angle_deg, float force_value, float wind) {
    auto& p = panel(i);
    angle().set_value(angle_deg);  // the panel of cannon i is not open: set through its refs
    p.sliderAngulocanon1.get()->set_value(angle_deg);
    p.sliderfuerzadisparocanon1.get()->set_value(force_value);
    frames(1);
    const int before = p.launcher()->shots_fired;
    p.launcher()->CrearBolas(force_value);
    EXPECT_EQ(p.launcher()->shots_fired, before + 1);
    GameObject* shot = p.launcher()->last_shot.get();
    if (!shot) return -1e9f;
    auto* body = shot->get<Rigidbody>();
    Vec2 last_v{};
    float x = shot->transform().position().x;
    for (int f = 0; f < 1200; ++f) {
      for (auto* e : world_->find_components<AreaEffector>()) e->force_magnitude = wind;
      frames(1);
      if (!shot->active()) break;
      x = shot->transform().position().x;
      const Vec2 v = body->velocity();
      if (f > 4 && (v - last_v).length() > 2.5f) break;  // it hit something
      last_v = v;
    }
    world_->destroy(*shot);
    return x;
  }
  // The farthest piece of the enemy castles of the individual battle.
  static float farthest_enemy_piece() {
    float far = -1e9f;
    for (const auto& [name, layout] : content().castles) {
      if (layout.is_player() || name.rfind("enemy_sample", 0) == 0) continue;
      for (const auto& piece : layout.pieces)
        far = std::max(far, piece.position.x + 0.5f * std::max(piece.size.x, piece.size.y));
    }
    return far;
  }
  // The farthest a cannon carries at full force at the first of the angles that clears its
  // own castle.
  float best_reach(int i, float wind) {
    const float max = force(i).max_value;
    float best = -1e9f;
    for (float a : {45.0f, 55.0f, 65.0f}) {
      best = std::max(best, landing_x(i, a, max, wind));
      if (best > 0) break;
    }
    return best;
  }
};

TEST_F(Reach, FullForceCarriesPastTheFarthestEnemyPiece) {
  const float far = farthest_enemy_piece();
  ASSERT_GT(far, 50.0f);
  // The landscapes' ground is level where shots come down (each of the five gives the same
  // figures), and where the enemy castle stands matters only through its farthest piece, so one
  // field with a small enemy castle keeps this light.
  start_field({.player = "cannon_8", .enemy = "enemy_easy_1", .landscape = "hills"});
  for (int i = 0; i < static_cast<int>(panels().size()); ++i) {
    const float calm = best_reach(i, 0);
    EXPECT_GT(calm, far + 10.0f) << "cannon " << i << " in still air";
    const float headwind = best_reach(i, -24);
    EXPECT_GT(headwind, far) << "cannon " << i << " against the strongest wind";
  }
}

TEST_F(Reach, TheNearestSoldiersAreReachedWellInsideTheRangeAtSensibleAngles) {
  start_field({.player = "cannon_1", .enemy = "enemy_easy_1", .landscape = "hills"});
  const float max = force(0).max_value;
  for (float a : {35.0f, 45.0f, 60.0f}) {
    SCOPED_TRACE(a);
    // Two thirds of the range already carries past the enemy's front.
    EXPECT_GT(landing_x(1, a, max * 0.66f, 0), 20.0f);
    EXPECT_LT(landing_x(1, a, max * 0.2f, 0), 0.0f) << "a fifth of it stays on this side";
  }
}

}  // namespace
}  // namespace kb::test

// The wind area through the real template: what the player is shown, the force the effector
// applies to what flies through it, and the intervals an individual battle's builder sets.
#include <cmath>
#include <map>
#include <string>

#include "../scenery/scenery_fixture.h"
#include "content/scenery/wind_area.h"
#include "data/vocabulary.h"
#include "levels/controladordaire.h"
#include "levels/game_maneger_crearbatalla.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kb::test {
namespace {

class WindTest : public SceneryTest {
 protected:
  // An empty scene with the wind area at the field's middle; `builder` adds an individual
  // battle's builder with those limits.
  controladordaire& start(float shortest, float longest, bool builder = false) {
    SceneRegistry::instance().add("test wind", [=](World& w) {
      if (builder) {
        GameObject& b = w.create_object("Constructor");
        b.set_tag(tags::kIndividibata);
        auto& m = b.add<gameManegerCrearbatalla>();
        m.ellimitemenotiemaire = shortest;
        m.ellimitemayortiemaire = longest;
      }
      GameObject& area =
          w.spawn(*TemplateRegistry::instance().find(wind_area::kTemplate), {10.0f, 0.0f});
      auto* wind = area.get<controladordaire>();
      wind->limitemenortiempo = builder ? 1.0f : shortest;
      wind->limitemayortiempo = builder ? 2.0f : longest;
    });
    open("test wind");
    auto* wind = world().find_component<controladordaire>();
    EXPECT_NE(wind, nullptr);
    return *wind;
  }
};

TEST_F(WindTest, OnlyLevelsOneToFourAreShownWithTheArrowOfTheForcesDirection) {
  controladordaire& wind = start(0.001f, 0.01f);  // a new wind every frame
  const std::map<std::string, std::pair<int, int>> ranges = {
      {"1", {1, 4}}, {"2", {5, 9}}, {"3", {10, 17}}, {"4", {18, 24}}};
  std::map<std::string, int> levels;
  int strong = 0, right = 0, changes = 0;
  for (int i = 0; i < 4000; ++i) {
    frames(1);
    const std::string level = wind.fuerzaviento->text;
    const float force = wind.este->force_magnitude;
    ASSERT_EQ(ranges.count(level), 1u) << level;
    const auto [lo, hi] = ranges.at(level);
    ASSERT_EQ(force, std::round(force));
    ASSERT_GE(std::fabs(force), lo);
    ASSERT_LE(std::fabs(force), hi);
    ASSERT_EQ(wind.vientoizqyerda->game_object().active(), force < 0);
    ASSERT_EQ(wind.vientoDERECHA->game_object().active(), force > 0);
    ASSERT_EQ(wind.gt < 50, level == "3" || level == "4");
    ++changes;
    ++levels[level];
    strong += wind.gt < 50;
    right += force > 0;
  }
  EXPECT_EQ(levels.size(), 4u);
  // Strong as likely as weak (49 of 99 draws), right as likely as left, the upper level of each
  // strength 51 times in 100.
  EXPECT_NEAR(strong / double(changes), 49.0 / 99, 0.03);
  EXPECT_NEAR(right / double(changes), 49.0 / 99, 0.03);
  EXPECT_NEAR((levels["2"] + levels["4"]) / double(changes), 0.51, 0.03);
}

TEST_F(WindTest, TheEffectorPushesWhatIsInsideTheAreaByTheWindsForce) {
  controladordaire& wind = start(1000.0f, 2000.0f);
  auto body = [&](const char* name, Vec2 at) -> Rigidbody& {
    GameObject& o = world().create_object(name);
    o.transform().set_position(at);
    auto& rb = o.add<Rigidbody>();
    rb.mass = 2.0f;
    rb.gravity_scale = 0.0f;
    o.add<CircleCollider>().radius = 0.2f;
    return rb;
  };
  Rigidbody& inside = body("Bomba", {0.0f, 40.0f});
  Rigidbody& outside = body("Lejos", {400.0f, 40.0f});
  frames(2);  // the bodies join the world and the area sees them
  const Vec2 v0 = inside.velocity();
  const double t0 = world().time().fixed_time;
  frames(30);
  const double steps = std::round((world().time().fixed_time - t0) / Time::kFixedStep);
  const float force = wind.este->force_magnitude;
  ASSERT_NE(force, 0.0f);
  EXPECT_NEAR(inside.velocity().x - v0.x, steps * force * 0.02f / 2.0f, 1e-3f);
  EXPECT_NEAR(inside.velocity().y, 0.0f, 1e-5f);
  EXPECT_EQ(outside.velocity(), Vec2(0, 0));
  // A new wind takes effect on the next steps, the way it points.
  wind.este->force_magnitude = -force;
  const float vx = inside.velocity().x;
  frames(30);
  EXPECT_LT(force > 0 ? inside.velocity().x - vx : vx - inside.velocity().x, 0.0f);
}

TEST_F(WindTest, AnIndividualBattlesBuilderSetsTheIntervalsWhateverTheirOrder) {
  for (auto [shortest, longest] : {std::pair{25.0f, 84.0f}, std::pair{84.0f, 25.0f}}) {
    controladordaire& wind = start(shortest, longest, true);
    EXPECT_EQ(wind.una.get(), world().find_component<gameManegerCrearbatalla>());
    EXPECT_EQ(wind.limitemenortiempo, shortest);
    EXPECT_EQ(wind.limitemayortiempo, longest);
    // Run three minutes of battle in large frames and time each change.
    double last = 0, shortest_seen = 1e9, longest_seen = 0;
    float timer = wind.timer;
    int seen = 0;
    for (int i = 0; i < 3 * 180; ++i) {
      world().frame(1.0 / 3.0);
      if (wind.timer > timer) {  // a new interval was drawn
        const double now = world().time().game_time;
        if (seen++ > 0) {
          shortest_seen = std::min(shortest_seen, now - last);
          longest_seen = std::max(longest_seen, now - last);
        }
        last = now;
      }
      timer = wind.timer;
    }
    EXPECT_GE(seen, 2);
    EXPECT_GE(shortest_seen, 25.0 - 1e-6);
    EXPECT_LE(longest_seen, 84.0 + 1.0 / 3.0 + 1e-6);
  }
}

TEST_F(WindTest, LimitsThatAreNotNumbersFallBackInsteadOfStoppingTheWind) {
  controladordaire& wind = start(NAN, 30.0f);
  EXPECT_TRUE(std::isfinite(wind.timer));
  EXPECT_GE(wind.timer, 25.0f);
  EXPECT_LE(wind.timer, 89.0f);
}

}  // namespace
}  // namespace kb::test

// Several worlds in one process: each one, stepped interleaved with another, gives exactly what
// it gives alone (random draws, timed calls, spawns and destructions, references, contacts, the
// layer matrix).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace kb {
namespace {

// Counts the hits of the ball it rides on and remembers what it hit last (through a Ref).
class Bump : public Component {
 public:
  int hits = 0;
  Ref<GameObject> last;
  void on_collision_begin(const Collision& c) override {
    ++hits;
    last = c.game_object;
  }
};

// Drops a ball of random size at a random place every 0.1 s; each lives a random while.
class Rain : public Component {
 public:
  int layer = 0;
  std::vector<Ref<Bump>> balls;
  void on_start() override { invoke_repeating<&Rain::drop>(0.0, 0.1); }
  void drop() {
    Random& r = world().random();
    GameObject& o = world().create_object("ball");
    o.layer = r.range_int(0, 1) == 1 ? layer : 0;
    o.transform().set_position({r.range_float(-4, 4), r.range_float(4, 8)});
    auto& rb = o.add<Rigidbody>();
    rb.mass = r.range_float(0.5f, 2.0f);
    o.add<CircleCollider>().radius = r.range_float(0.1f, 0.4f);
    balls.push_back(o.add<Bump>());
    world().destroy(o, r.range_float(0.5f, 3.0f));
  }
  KB_METHODS(Rain, {"drop", &Rain::drop})
};

struct RainRun {
  std::unique_ptr<World> world;
  Rain* rain = nullptr;
  std::vector<std::uint64_t> trace;

  RainRun(std::uint64_t seed, bool split_layers) {
    WorldOptions options(seed);
    if (split_layers) options.layer_matrix.set(0, 5, false);
    world = std::make_unique<World>(std::move(options));
    GameObject& ground = world->create_object("ground");
    ground.add<BoxCollider>().size = {40, 1};
    GameObject& cloud = world->create_object("cloud");
    rain = &cloud.add<Rain>();
    rain->layer = 5;
  }
  void frame() {
    world->frame(1.0 / 60);
    std::uint64_t h = world->find_system<PhysicsWorld>()->state_hash();
    int hits = 0, alive = 0, ground_hits = 0;
    for (auto& b : rain->balls)
      if (Bump* bump = b.get()) {
        ++alive;
        hits += bump->hits;
        if (GameObject* other = bump->last.get(); other && other->name() == "ground") ++ground_hits;
      }
    h = h * 31 + static_cast<std::uint64_t>(hits) * 1009 + alive * 17 + ground_hits;
    h = h * 31 + world->random().next_u64() % 1000;  // the draws stay in step too
    trace.push_back(h);
  }
};

TEST(TwoWorlds, InterleavedRunsGiveExactlyWhatEachGivesAlone) {
  constexpr int kFrames = 240;
  RainRun a_alone(11, false), b_alone(12, true);
  for (int i = 0; i < kFrames; ++i) a_alone.frame();
  for (int i = 0; i < kFrames; ++i) b_alone.frame();
  ASSERT_NE(a_alone.trace, b_alone.trace);  // the two runs really differ

  // Interleaved unevenly: a few frames of one, then of the other, both alive all along.
  RainRun a(11, false), b(12, true);
  for (int i = 0, j = 0; i < kFrames || j < kFrames;) {
    for (int k = 0; k < 3 && i < kFrames; ++k, ++i) a.frame();
    for (int k = 0; k < 2 && j < kFrames; ++k, ++j) b.frame();
  }
  EXPECT_EQ(a.trace, a_alone.trace);
  EXPECT_EQ(b.trace, b_alone.trace);

  // A reference made in one world never reads an object of the other, even at the same slot.
  ASSERT_FALSE(a.rain->balls.empty());
  Ref<Bump> from_a = a.rain->balls.back();
  Ref<Bump> from_b = b.rain->balls.back();
  EXPECT_FALSE(from_a == from_b);
  if (Bump* x = from_a.get()) {
    EXPECT_EQ(&x->world(), a.world.get());
  }
}

}  // namespace
}  // namespace kb

// The physics room's cost over plain Box2D on a falling tower, and the cost of tracking trigger
// areas among a castle's worth of colliders.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace kb {
namespace {

constexpr int kColumns = 20, kRows = 25;  // 500 boxes
constexpr int kSteps = 600;

Vec2 tower_slot(int col, int row) {
  return {-12.0f + col * 1.2f, 0.5f + row * 1.0f};
}

// Stands for a castle piece's game component: it hears every report of its box.
class Listener : public Component {
 public:
  int heard = 0;
  void on_collision_begin(const Collision&) override { ++heard; }
  void on_collision_stay(const Collision&) override { ++heard; }
};

void engine_tower(World& w, bool listeners) {
  GameObject& ground = w.create_object("ground");
  ground.transform().set_position({0, -0.5f});
  ground.add<BoxCollider>().size = {100, 1};
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      GameObject& o = w.create_object("box");
      o.transform().set_position(tower_slot(c, r));
      o.add<Rigidbody>().mass = 1.0f;
      o.add<BoxCollider>();
      if (listeners) o.add<Listener>();
    }
}

// The same scene made the way the engine makes it (the joint anchor first, the bodies, then the
// colliders in the order they were added), so both worlds run the same simulation.
std::unique_ptr<b2World> raw_tower() {
  auto w = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
  b2BodyDef anchor;
  w->CreateBody(&anchor);
  std::vector<b2Body*> boxes;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      b2BodyDef d;
      d.type = b2_dynamicBody;
      d.angularDamping = 0.05f;  // the Rigidbody default
      d.position.Set(tower_slot(c, r).x, tower_slot(c, r).y);
      boxes.push_back(w->CreateBody(&d));
    }
  b2BodyDef gd;
  gd.position.Set(0, -0.5f);
  const b2Vec2 ground_corners[4] = {{-50, -0.5f}, {50, -0.5f}, {50, 0.5f}, {-50, 0.5f}};
  b2PolygonShape gs;
  gs.Set(ground_corners, 4);
  b2FixtureDef gf;
  gf.shape = &gs;
  gf.friction = 0.4f;
  w->CreateBody(&gd)->CreateFixture(&gf);
  const b2Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  b2PolygonShape bs;
  bs.Set(corners, 4);
  b2FixtureDef bf;
  bf.shape = &bs;
  bf.density = 1.0f;
  bf.friction = 0.4f;
  for (b2Body* b : boxes) b->CreateFixture(&bf);
  return w;
}

// Where the dynamic boxes ended up, to tell whether both worlds ran the same simulation.
double checksum(b2World& w) {
  double sum = 0.0;
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) sum += b->GetPosition().x * 3.0 + b->GetPosition().y;
  return sum;
}

double g_engine_sum = 0.0, g_raw_sum = 0.0;

double run_engine(bool listeners) {
  World w;
  engine_tower(w, listeners);
  w.run_pending_starts();
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) w.frame(0.02);
  const auto t1 = std::chrono::steady_clock::now();
  g_engine_sum = checksum(w.system<PhysicsWorld>().native());
  return std::chrono::duration<double>(t1 - t0).count();
}

double run_raw() {
  auto w = raw_tower();
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i)
    w->Step(0.02f, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
  const auto t1 = std::chrono::steady_clock::now();
  g_raw_sum = checksum(*w);
  return std::chrono::duration<double>(t1 - t0).count();
}

// 600 steps of a 500-box tower falling and settling, through the engine (frames of 0.02 s with
// every report delivered and every pose written) against the same scene on Box2D alone.
// With state.range(0) = 1 every box also carries a component that hears its reports, as castle
// pieces do, so every begin and stay report is built and delivered.
void BM_TowerEngineOverRaw(benchmark::State& state) {
  double engine = 0.0, raw = 0.0;
  for (auto _ : state) {
    engine += run_engine(state.range(0) != 0);
    raw += run_raw();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engine / n * 1e3;
  state.counters["raw_ms"] = raw / n * 1e3;
  state.counters["ratio"] = engine / raw;
  state.counters["same_motion"] = g_engine_sum == g_raw_sum ? 1.0 : 0.0;
}
BENCHMARK(BM_TowerEngineOverRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// 2,000 kinematic castle pieces standing still in a 50-wide grid.
void add_resting_castle(World& w) {
  for (int i = 0; i < 2000; ++i) {
    GameObject& o = w.create_object("piece");
    o.transform().set_position({(i % 50) * 1.1f, (i / 50) * 1.1f});
    o.add<Rigidbody>().body_type = BodyType::Kinematic;
    o.add<BoxCollider>();
  }
}

// Moves its kinematic trigger back and forth through the castle.
class Sweep : public Component {
 public:
  float phase = 0.0f;
  void on_physics_step() override {
    phase += 0.02f;
    game_object().get<Rigidbody>()->set_velocity(
        {phase - static_cast<int>(phase) < 0.5f ? 3.0f : -3.0f, 0.0f});
  }
};

// One physics step of a scene with 2,000 kinematic castle pieces and `triggers` moving blast
// areas among them (the step includes Box2D's own work and the reports).
void BM_TriggerTracking(benchmark::State& state) {
  World w;
  const int triggers = static_cast<int>(state.range(0));
  add_resting_castle(w);
  for (int i = 0; i < triggers; ++i) {
    GameObject& o = w.create_object("blast");
    o.transform().set_position({(i % 10) * 5.0f + 2.0f, (i / 10) * 9.0f + 2.0f});
    o.add<Rigidbody>().body_type = BodyType::Kinematic;
    auto& c = o.add<CircleCollider>();
    c.is_trigger = true;
    c.radius = 1.5f;
    o.add<Sweep>().phase = i * 0.1f;
  }
  w.frame(0.02);
  for (auto _ : state) w.frame(0.02);
  state.counters["bodies"] = static_cast<double>(w.system<PhysicsWorld>().body_count());
}
BENCHMARK(BM_TriggerTracking)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// The tracking alone, on the same scene: 50 trigger areas, 2,000 castle pieces, after a step.
void BM_TriggerTrackingOnly(benchmark::State& state) {
  World w;
  add_resting_castle(w);
  for (int i = 0; i < 50; ++i) {
    GameObject& o = w.create_object("blast");
    o.transform().set_position({(i % 10) * 5.0f + 2.0f, (i / 10) * 9.0f + 2.0f});
    auto& c = o.add<CircleCollider>();
    c.is_trigger = true;
    c.radius = 1.5f;
  }
  w.frame(0.02);
  auto& impl = w.system<PhysicsWorld>().impl();
  for (auto _ : state) impl.track_triggers();
  std::vector<Collider*> inside;
  for (auto* c : w.find_components<CircleCollider>())
    w.system<PhysicsWorld>().trigger_overlaps(*c, inside);
  state.counters["pairs"] = static_cast<double>(inside.size());
}
BENCHMARK(BM_TriggerTrackingOnly)->Unit(benchmark::kMicrosecond);

// A battlefield-wide wind area over a castle of 2,000 resting kinematic pieces and ten shots
// flying through it: one whole step.
void BM_WindOverCastle(benchmark::State& state) {
  World w;
  add_resting_castle(w);
  GameObject& wind = w.create_object("wind");
  auto& area = wind.add<BoxCollider>();
  area.is_trigger = true;
  area.size = {400, 400};
  for (int i = 0; i < 10; ++i) {
    GameObject& o = w.create_object("shot");
    o.transform().set_position({-20.0f + i, 60.0f});
    auto& rb = o.add<Rigidbody>();
    rb.gravity_scale = 0.0f;
    rb.set_velocity({5.0f, 0.0f});
    o.add<CircleCollider>().radius = 0.2f;
  }
  for (int i = 0; i < 40; ++i) w.frame(0.02);  // the castle falls asleep
  for (auto _ : state) w.frame(0.02);
  std::vector<Collider*> inside;
  w.system<PhysicsWorld>().trigger_overlaps(area, inside);
  state.counters["inside"] = static_cast<double>(inside.size());
}
BENCHMARK(BM_WindOverCastle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb

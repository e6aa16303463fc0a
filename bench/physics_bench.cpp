// The physics room's cost over plain Box2D, side by side in one binary: a falling tower whose
// boxes all hear their reports (as castle pieces do) and a resting castle, kinematic or asleep;
// and the cost of tracking trigger areas among a castle's worth of colliders.
//
// Ratios time the engine and plain Box2D in turn on the same scene, in CPU time of this process,
// so that a busy machine slows both alike.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <ctime>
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

double cpu_seconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Stands for a castle piece's game component: it hears its box's impacts.
class Listener : public Component {
 public:
  int heard = 0;
  void on_collision_begin(const Collision&) override { ++heard; }
};

// A component that also hears every step its box keeps touching something.
class StayListener : public Listener {
 public:
  void on_collision_stay(const Collision&) override { ++heard; }
};

// Boxes in columns of `rows`, `gap` apart side by side, standing on a ground wide enough.
struct Layout {
  int columns, rows;
  float pitch_x, pitch_y;
  int count() const { return columns * rows; }
  Vec2 slot(int i) const {
    const int col = i / rows, row = i % rows;
    return {(col - columns * 0.5f) * pitch_x, 0.5f + row * pitch_y};
  }
  float ground_width() const { return columns * pitch_x + 40.0f; }
};

// A tower of `bodies` boxes, 25 high, 1.2 apart (they fall and settle).
Layout tower(int bodies) {
  return {bodies / 25, 25, 1.2f, 1.0f};
}
// A castle: walls of 10 touching boxes, 1.1 apart, resting where they stand.
Layout castle(int bodies) {
  return {bodies / 10, 10, 1.1f, 1.0f};
}

enum class Kind { Dynamic, Kinematic };

enum class Listeners { None, Impacts, Stays };

void engine_scene(World& w, const Layout& l, Kind kind, Listeners listeners) {
  GameObject& ground = w.create_object("ground");
  ground.transform().set_position({0, -0.5f});
  ground.add<BoxCollider>().size = {l.ground_width(), 1};
  for (int i = 0; i < l.count(); ++i) {
    GameObject& o = w.create_object("box");
    o.transform().set_position(l.slot(i));
    auto& rb = o.add<Rigidbody>();
    rb.mass = 1.0f;
    if (kind == Kind::Kinematic) rb.body_type = BodyType::Kinematic;
    o.add<BoxCollider>();
    if (listeners == Listeners::Impacts) o.add<Listener>();
    if (listeners == Listeners::Stays) o.add<StayListener>();
  }
}

// The same scene made the way the engine makes it (the joint anchor first, the bodies, then the
// colliders in the order they were added), so both worlds run the same simulation.
std::unique_ptr<b2World> raw_scene(const Layout& l, Kind kind) {
  auto w = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
  // As the engine runs Box2D: its own sweep for fast bodies instead of Box2D's continuous pass,
  // and a kinematic body at rest held as a static one.
  w->SetContinuousPhysics(false);
  b2BodyDef anchor;
  w->CreateBody(&anchor);
  std::vector<b2Body*> boxes;
  for (int i = 0; i < l.count(); ++i) {
    b2BodyDef d;
    d.type = kind == Kind::Kinematic ? b2_staticBody : b2_dynamicBody;
    d.angularDamping = 0.05f;  // the Rigidbody default
    d.position.Set(l.slot(i).x, l.slot(i).y);
    boxes.push_back(w->CreateBody(&d));
  }
  b2BodyDef gd;
  gd.position.Set(0, -0.5f);
  const float hw = l.ground_width() * 0.5f;
  const b2Vec2 ground_corners[4] = {{-hw, -0.5f}, {hw, -0.5f}, {hw, 0.5f}, {-hw, 0.5f}};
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
  for (b2Body* b : boxes) b->CreateFixture(&bf);  // density 1: the engine's mass of 1
  return w;
}

// Where the boxes ended up, to tell whether both worlds ran the same simulation.
double checksum(b2World& w) {
  double sum = 0.0;
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody) sum += b->GetPosition().x * 3.0 + b->GetPosition().y;
  return sum;
}

int awake(b2World& w) {
  int n = 0;
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
    n += b->GetType() != b2_staticBody && b->IsAwake() ? 1 : 0;
  return n;
}

void step_raw(b2World& w) {
  w.Step(0.02f, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
}

constexpr int kTowerSteps = 600;

// 600 steps of a tower falling and settling, through the engine (frames of 0.02 s with every
// report delivered and every pose written) against the same scene on Box2D alone. With
// listeners = 1 every box carries a component that hears its impacts, as castle pieces do; with
// 2 it also hears every step of every contact (stay reports), which nothing in the game needs.
void BM_TowerEngineOverRaw(benchmark::State& state) {
  const Layout l = tower(static_cast<int>(state.range(0)));
  const auto listeners = static_cast<Listeners>(state.range(1));
  double engine = 0.0, raw = 0.0, engine_sum = 0.0, raw_sum = 0.0;
  for (auto _ : state) {
    {
      World w;
      engine_scene(w, l, Kind::Dynamic, listeners);
      w.run_pending_starts();
      const double t0 = cpu_seconds();
      for (int i = 0; i < kTowerSteps; ++i) w.frame(0.02);
      engine += cpu_seconds() - t0;
      engine_sum = checksum(w.system<PhysicsWorld>().native());
    }
    {
      auto w = raw_scene(l, Kind::Dynamic);
      const double t0 = cpu_seconds();
      for (int i = 0; i < kTowerSteps; ++i) step_raw(*w);
      raw += cpu_seconds() - t0;
      raw_sum = checksum(*w);
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = engine / n * 1e3;
  state.counters["raw_ms"] = raw / n * 1e3;
  state.counters["ratio"] = engine / raw;
  state.counters["same_motion"] = engine_sum == raw_sum ? 1.0 : 0.0;
}
BENCHMARK(BM_TowerEngineOverRaw)
    ->ArgNames({"bodies", "listeners"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({2000, 1})
    ->Args({5000, 1})
    ->Args({500, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// A resting castle of 2,000 pieces whose game components hear their impacts: kinematic pieces
// standing still (range 0 = 0), or dynamic pieces that have fallen asleep (range 0 = 1). Frames
// of one step each through the engine against steps of the same scene on Box2D alone.
void BM_RestingCastleEngineOverRaw(benchmark::State& state) {
  const Kind kind = state.range(0) == 0 ? Kind::Kinematic : Kind::Dynamic;
  const Layout l = castle(2000);
  World w;
  engine_scene(w, l, kind, Listeners::Impacts);
  auto raw = raw_scene(l, kind);
  for (int i = 0; i < 400; ++i) {  // everything settles and falls asleep
    w.frame(0.02);
    step_raw(*raw);
  }
  constexpr int kBatch = 50;
  double engine = 0.0, plain = 0.0;
  long steps = 0;
  for (auto _ : state) {
    double t0 = cpu_seconds();
    for (int i = 0; i < kBatch; ++i) w.frame(0.02);
    engine += cpu_seconds() - t0;
    t0 = cpu_seconds();
    for (int i = 0; i < kBatch; ++i) step_raw(*raw);
    plain += cpu_seconds() - t0;
    steps += kBatch;
  }
  b2World& native = w.system<PhysicsWorld>().native();
  state.counters["engine_us"] = engine / static_cast<double>(steps) * 1e6;
  state.counters["raw_us"] = plain / static_cast<double>(steps) * 1e6;
  state.counters["ratio"] = engine / plain;
  state.counters["awake"] = awake(native);
  state.counters["same_motion"] = checksum(native) == checksum(*raw) ? 1.0 : 0.0;
}
BENCHMARK(BM_RestingCastleEngineOverRaw)
    ->ArgName("asleep")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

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

void add_blast_areas(World& w, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject& o = w.create_object("blast");
    o.transform().set_position({(i % 20) * 2.7f + 1.0f, (i / 20) * 4.4f + 1.0f});
    o.add<Rigidbody>().body_type = BodyType::Kinematic;
    auto& c = o.add<CircleCollider>();
    c.is_trigger = true;
    c.radius = 1.5f;
    o.add<Sweep>().phase = i * 0.1f;
  }
}

// One whole frame of one physics step of a scene with 2,000 resting kinematic castle pieces and
// `triggers` blast areas moving among them: Box2D's own step, the tracking and the reports.
void BM_TriggerTracking(benchmark::State& state) {
  World w;
  const int triggers = static_cast<int>(state.range(0));
  add_resting_castle(w);
  add_blast_areas(w, triggers);
  for (int i = 0; i < 50; ++i) w.frame(0.02);
  for (auto _ : state) w.frame(0.02);
  std::vector<Collider*> inside;
  std::size_t pairs = 0;
  for (auto* c : w.find_components<CircleCollider>()) {
    w.system<PhysicsWorld>().trigger_overlaps(*c, inside);
    pairs += inside.size();
    inside.clear();
  }
  state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_TriggerTracking)
    ->ArgName("areas")
    ->Arg(0)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

// The tracking alone in the steps of the scene above (200 areas moving among 2,000 resting
// pieces): each step is run as the physics room runs it, and only its trigger tracking is timed.
void BM_TriggerTrackingOnly(benchmark::State& state) {
  World w;
  add_resting_castle(w);
  add_blast_areas(w, 200);
  for (int i = 0; i < 50; ++i) w.frame(0.02);
  auto& impl = w.system<PhysicsWorld>().impl();
  std::vector<Sweep*> sweeps = w.find_components<Sweep>();
  for (auto _ : state) {
    for (Sweep* s : sweeps) s->on_physics_step();
    impl.begin_step();
    impl.solve(0.02f);
    impl.write_poses();
    impl.add_stays();
    const auto t0 = std::chrono::steady_clock::now();
    impl.track_triggers();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    impl.deliver();
  }
  state.counters["pairs"] = static_cast<double>(impl.pairs.size());
}
BENCHMARK(BM_TriggerTrackingOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

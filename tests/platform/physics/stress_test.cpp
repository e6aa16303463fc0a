// Random changes of every kind over many frames: nothing breaks, and every trigger pair is
// announced and ended in turn (never two entries, never an exit without an entry), and so is
// every collision, for as long as the receiver stays active. Handlers meddle too: they destroy,
// deactivate, disable, grow, spawn and query while reports are going out. (Hundreds of seeds
// were run clean under the sanitizers; a few are kept.)
#include <map>
#include <utility>

#include "physics_fixture.h"
#include "platform/core/random.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/polygon_collider.h"

namespace kb::test {
namespace {

struct Ledger {
  // (receiver object, other collider) -> entries minus exits
  std::map<std::pair<std::uint64_t, std::uint64_t>, int> open;
  // (receiver object, other collider) -> collision begins minus ends
  std::map<std::pair<std::uint64_t, std::uint64_t>, int> touching;
  int touches = 0;
  int faults = 0;
  int entries = 0;
};

class Balance : public Component {
 public:
  Ledger* ledger = nullptr;
  void on_trigger_enter(Collider& other) override {
    change(other, +1);
    meddle(&other.game_object());
  }
  void on_trigger_exit(Collider& other) override { change(other, -1); }
  void on_collision_begin(const Collision& c) override {
    touch(c, +1);
    meddle(c.game_object.get());
  }
  void on_collision_end(const Collision& c) override { touch(c, -1); }
  // An inactive object hears nothing, its own leaving included: it forgets what it held.
  void on_disable() override {
    const std::uint64_t me = key(game_object().handle());
    std::erase_if(ledger->open, [me](const auto& e) { return e.first.first == me; });
    std::erase_if(ledger->touching, [me](const auto& e) { return e.first.first == me; });
  }

  static std::uint64_t key(HandleId h) {
    return (static_cast<std::uint64_t>(h.generation) << 32) | h.index;
  }

 private:
  // Now and then a handler changes the world while reports are going out.
  void meddle(GameObject* other) {
    Random& rnd = world().random();
    if (rnd.value() > 0.08f) return;
    auto& physics = world().system<PhysicsWorld>();
    switch (rnd.range_int(0, 4)) {
      case 0:
        if (other && other->name() != "ground") world().destroy(*other);
        break;
      case 1:
        if (auto* c = game_object().get<Collider>()) c->enabled = !c->enabled;
        physics.raycast(transform().position(), {1, 0});
        break;
      case 2:
        if (auto* c = game_object().get<CircleCollider>()) c->radius += 0.5f;
        physics.overlap_circle(transform().position(), 2.0f);
        break;
      case 3:
        if (other && other->name() != "ground") other->set_active(false);
        break;
      case 4: {
        GameObject& o = world().create_object("thing");
        o.transform().set_position(transform().position());
        auto& c = o.add<CircleCollider>();
        c.is_trigger = rnd.value() < 0.5f;
        o.add<Balance>().ledger = ledger;
        break;
      }
    }
  }
  void touch(const Collision& c, int d) {
    int& n = ledger->touching[{key(game_object().handle()), key(c.collider.id())}];
    n += d;
    if (n < 0 || n > 1) ++ledger->faults;
    if (d > 0) ++ledger->touches;
  }
  void change(Collider& other, int d) {
    int& n = ledger->open[{key(game_object().handle()), key(other.handle())}];
    n += d;
    if (n < 0 || n > 1) ++ledger->faults;
    if (d > 0) ++ledger->entries;
  }
};

class PhysicsStress : public ::testing::TestWithParam<int> {};

TEST_P(PhysicsStress, RandomChangesKeepTriggerAndCollisionPairsBalanced) {
  Ledger ledger;  // outlives the world: components write to it while they go
  World world(WorldOptions{static_cast<std::uint64_t>(GetParam())});
  world.system<PhysicsWorld>().impl().check_tracking = true;
  Random& rnd = world.random();
  GameObject& ground = world.create_object("ground");
  ground.transform().set_position({0, -1});
  ground.add<BoxCollider>().size = {60, 2};
  ground.add<Balance>().ledger = &ledger;
  std::vector<Ref<GameObject>> live;
  auto spawn = [&] {
    GameObject* parent = nullptr;
    if (!live.empty() && rnd.value() < 0.3f)
      parent = live[static_cast<std::size_t>(rnd.range_int_excl(0, static_cast<int>(live.size())))]
                   .get();
    GameObject& o = world.create_object("thing", parent);
    o.transform().set_position({rnd.range_float(-10, 10), rnd.range_float(0, 8)});
    if (rnd.value() < 0.7f) {
      auto& rb = o.add<Rigidbody>();
      rb.body_type = rnd.value() < 0.5f ? BodyType::Kinematic : BodyType::Dynamic;
    }
    const int kind = rnd.range_int(0, 3);
    Collider* c = nullptr;
    if (kind == 0) c = &o.add<BoxCollider>();
    if (kind == 1) c = &o.add<CircleCollider>();
    if (kind == 2) c = &o.add<CapsuleCollider>();
    if (kind == 3) {
      auto& p = o.add<PolygonCollider>();
      p.points = {{0, 0}, {2, 0}, {2, 1}, {1, 0.5f}, {0, 1}};
      c = &p;
    }
    c->is_trigger = rnd.value() < 0.4f;
    o.add<Balance>().ledger = &ledger;
    live.push_back(Ref<GameObject>(o));
  };
  for (int i = 0; i < 30; ++i) spawn();
  for (int frame = 0; frame < 900; ++frame) {
    std::erase_if(live, [](const Ref<GameObject>& r) { return !r.get(); });
    for (int k = 0; k < 2; ++k) {
      if (live.empty()) break;
      GameObject* o =
          live[static_cast<std::size_t>(rnd.range_int_excl(0, static_cast<int>(live.size())))]
              .get();
      if (!o) continue;
      Collider* c = o->get<Collider>();
      Rigidbody* rb = o->get<Rigidbody>();
      switch (rnd.range_int(0, 9)) {
        case 0:
          world.destroy(*o);
          break;
        case 1:
          o->set_active(!o->active_self());
          break;
        case 2:
          if (c) c->enabled = !c->enabled;
          break;
        case 3:
          if (c) c->is_trigger = !c->is_trigger;
          break;
        case 4:
          if (auto* circle = dynamic_cast<CircleCollider*>(c))
            circle->radius = rnd.range_float(0, 3);
          if (auto* box = dynamic_cast<BoxCollider*>(c)) box->size = {rnd.range_float(0, 3), 1};
          break;
        case 5:
          if (rb) rb->body_type = static_cast<BodyType>(rnd.range_int(0, 2));
          break;
        case 6:
          o->transform().set_position({rnd.range_float(-10, 10), rnd.range_float(0, 8)});
          break;
        case 7:
          o->transform().set_parent(nullptr);
          break;
        case 8:
          if (rb) world.destroy(*rb);
          break;
        case 9:
          o->layer = rnd.range_int(0, 3);
          break;
      }
    }
    if (frame % 2 == 0 && live.size() < 40) spawn();
    world.frame(1.0 / 60.0);
  }
  EXPECT_EQ(ledger.faults, 0);
  EXPECT_EQ(world.system<PhysicsWorld>().impl().tracking_faults, 0u);
  EXPECT_GT(ledger.entries, 20);
  EXPECT_GT(ledger.touches, 20);
  EXPECT_TRUE(std::isfinite(static_cast<double>(world.system<PhysicsWorld>().state_hash())));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PhysicsStress, ::testing::Range(1, 9));

}  // namespace
}  // namespace kb::test

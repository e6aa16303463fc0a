#pragma once
// Small scenes for the physics tests: objects with bodies and colliders, a component that records
// every report it gets, and stepping through the real frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace kb::test {

// Keeps every report: "begin:other", "end:other", "enter:other", "exit:other" (stays apart).
class Recorder : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Collision> begins;
  int stays = 0;
  void on_collision_begin(const Collision& c) override {
    begins.push_back(c);
    events.push_back("begin:" + name_of(c));
  }
  void on_collision_stay(const Collision&) override { ++stays; }
  void on_collision_end(const Collision& c) override { events.push_back("end:" + name_of(c)); }
  void on_trigger_enter(Collider& other) override {
    events.push_back("enter:" + other.game_object().name());
  }
  void on_trigger_exit(Collider& other) override {
    events.push_back("exit:" + other.game_object().name());
  }
  int count(const std::string& e) const {
    int n = 0;
    for (auto& x : events) n += x == e ? 1 : 0;
    return n;
  }

 private:
  static std::string name_of(const Collision& c) {
    GameObject* o = c.game_object.get();
    return o ? o->name() : "<gone>";
  }
};

struct PhysicsScene : ::testing::Test {
  World world;
  PhysicsWorld& physics = world.system<PhysicsWorld>();

  // After every step the tracked trigger pairs are compared with every trigger tested against
  // every collider.
  PhysicsScene() { physics.impl().check_tracking = true; }
  void TearDown() override { EXPECT_EQ(physics.impl().tracking_faults, 0u); }

  GameObject& object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& o = world.create_object(name, parent);
    o.transform().set_position(at);
    return o;
  }
  // A body with a box collider; mass 1 unless told.
  GameObject& box(const std::string& name, Vec2 at, Vec2 size, BodyType type, float mass = 1.0f) {
    GameObject& o = object(name, at);
    auto& rb = o.add<Rigidbody>();
    rb.body_type = type;
    rb.mass = mass;
    o.add<BoxCollider>().size = size;
    return o;
  }
  GameObject& ball(const std::string& name, Vec2 at, float radius, BodyType type,
                   float mass = 1.0f) {
    GameObject& o = object(name, at);
    auto& rb = o.add<Rigidbody>();
    rb.body_type = type;
    rb.mass = mass;
    o.add<CircleCollider>().radius = radius;
    return o;
  }
  // A plain static box (no Rigidbody anywhere).
  GameObject& wall(const std::string& name, Vec2 at, Vec2 size) {
    GameObject& o = object(name, at);
    o.add<BoxCollider>().size = size;
    return o;
  }
  GameObject& trigger_circle(const std::string& name, Vec2 at, float radius) {
    GameObject& o = object(name, at);
    auto& c = o.add<CircleCollider>();
    c.is_trigger = true;
    c.radius = radius;
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(0.02);
  }
};

}  // namespace kb::test

// The physics sandbox: a development scene with ground, a tower of boxes, a ball dropped on it
// and a trigger area that grows over a row of kinematic boxes.
#include "content/dev/sandbox.h"
#include "data/vocabulary.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"

namespace kb {

void SandboxTriggerCounter::on_trigger_enter(Collider& other) {
  ++enters;
  log_info("sandbox: \"", other.game_object().name(), "\" entered \"", game_object().name(), "\" (",
           enters, " in, ", exits, " out)");
}

void SandboxTriggerCounter::on_trigger_exit(Collider& other) {
  ++exits;
  log_info("sandbox: \"", other.game_object().name(), "\" left \"", game_object().name(), "\" (",
           enters, " in, ", exits, " out)");
}

void SandboxGrowingArea::on_physics_step() {
  if (auto* circle = game_object().get<CircleCollider>())
    circle->radius = std::min(max_radius, circle->radius + growth * world().time().delta_time());
}

namespace {

GameObject& box(World& world, const char* name, Vec2 at, Vec2 size, BodyType type) {
  GameObject& o = world.create_object(name);
  o.transform().set_position(at);
  auto& rb = o.add<Rigidbody>();
  rb.body_type = type;
  rb.mass = size.x * size.y;
  o.add<BoxCollider>().size = size;
  return o;
}

void build_sandbox(World& world) {
  GameObject& ground = world.create_object("ground");
  ground.set_tag(tags::kSuelo);
  ground.transform().set_position({0.0f, -0.5f});
  ground.add<BoxCollider>().size = {60.0f, 1.0f};

  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 3; ++col)
      box(world, "tower box", {-6.0f + col * 1.02f, 0.5f + row * 1.0f}, {1.0f, 1.0f},
          BodyType::Dynamic);

  GameObject& ball = world.create_object("ball");
  ball.transform().set_position({-5.0f, 14.0f});
  auto& rb = ball.add<Rigidbody>();
  rb.mass = 2.0f;
  ball.add<CircleCollider>().radius = 0.5f;

  for (int i = 0; i < 6; ++i)
    box(world, "castle piece", {4.0f + i * 1.1f, 0.5f}, {1.0f, 1.0f}, BodyType::Kinematic);

  GameObject& area = world.create_object("growing area");
  area.transform().set_position({6.75f, 0.5f});
  auto& circle = area.add<CircleCollider>();
  circle.is_trigger = true;
  circle.radius = 0.1f;
  area.add<SandboxGrowingArea>();
  area.add<SandboxTriggerCounter>();
}

}  // namespace

void register_dev_scenes() {
  SceneRegistry::instance().add(escenas::kSandbox, build_sandbox);
}

}  // namespace kb

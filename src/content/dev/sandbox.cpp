// The physics sandbox: a development scene with ground, a tower of boxes, a ball dropped on it
// and a trigger area that grows over a row of kinematic boxes; each drawn with the game's art
// (the area as a ring the size of its radius), so a headless screenshot shows what happens.
#include "content/dev/sandbox.h"
#include "data/vocabulary.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace kb {

// Counts every entry, so an object that leaves and comes back is counted twice; enters minus exits
// gives how many are inside.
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
  // Growth is in units per second, scaled by the time step, and the radius stops exactly at
  // max_radius.
  if (auto* circle = game_object().get<CircleCollider>())
    circle->radius = std::min(max_radius, circle->radius + growth * world().time().delta_time());
}

void SandboxGrowingArea::on_frame() {
  auto* circle = game_object().get<CircleCollider>();
  auto* ring = game_object().get<SpriteRenderer>();
  // The sprite's size is a diameter, hence twice the radius; the ring then shows the collider's
  // true reach.
  if (circle && ring) ring->size = {circle->radius * 2.0f, circle->radius * 2.0f};
}

namespace {

SpriteRenderer& look(GameObject& o, const char* sprite, Vec2 size, int order = 0) {
  auto& s = o.add<SpriteRenderer>();
  s.sprite = sprite;
  s.size = size;
  s.sorting_order = order;
  return s;
}

// Mass equals area, so boxes of different sizes share one density; a 1 by 1 box weighs 1.
GameObject& box(World& world, const char* name, Vec2 at, Vec2 size, BodyType type,
                const char* sprite) {
  GameObject& o = world.create_object(name);
  o.transform().set_position(at);
  auto& rb = o.add<Rigidbody>();
  rb.body_type = type;
  rb.mass = size.x * size.y;
  o.add<BoxCollider>().size = size;
  look(o, sprite, size);
  return o;
}

void build_sandbox(World& world) {
  GameObject& cam = world.create_object("Main Camera");
  cam.set_tag(tags::kMainCamera);
  cam.transform().set_position({1.0f, 6.0f});
  cam.add<Camera>().orthographic_size = 8.0f;

  GameObject& ground = world.create_object("ground");
  ground.set_tag(tags::kSuelo);
  // Half the ground's height below zero, which puts its surface at y 0; boxes one unit high
  // therefore stand at 0.5.
  ground.transform().set_position({0.0f, -0.5f});
  ground.add<BoxCollider>().size = {60.0f, 1.0f};
  look(ground, "ground_grass", {60.0f, 1.0f}, -10).tiled = true;
  GameObject& earth = world.create_object("earth");
  earth.transform().set_position({0.0f, -2.5f});
  look(earth, "ground_earth", {60.0f, 3.0f}, -11).tiled = true;

  // Columns are 1.02 apart, leaving a gap of 0.02 so neighbours don't start in contact, while rows
  // touch. The top is at y 10, and the ball's underside starts 3.5 above it.
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 3; ++col)
      box(world, "tower box", {-6.0f + col * 1.02f, 0.5f + row * 1.0f}, {1.0f, 1.0f},
          BodyType::Dynamic, "wood_plank");

  GameObject& ball = world.create_object("ball");
  ball.transform().set_position({-5.0f, 14.0f});
  auto& rb = ball.add<Rigidbody>();
  rb.mass = 2.0f;
  ball.add<CircleCollider>().radius = 0.5f;
  look(ball, "bomb", {1.0f, 1.0f}, 2);

  for (int i = 0; i < 6; ++i)
    box(world, "castle piece", {4.0f + i * 1.1f, 0.5f}, {1.0f, 1.0f}, BodyType::Kinematic,
        "stone_column");

  GameObject& area = world.create_object("growing area");
  // The middle of the row, whose centres run from 4.0 to 9.5. This point lies in the 0.1 gap
  // between the third and fourth boxes, so the area reaches those two first and the outer ones in
  // pairs.
  area.transform().set_position({6.75f, 0.5f});
  auto& circle = area.add<CircleCollider>();
  // A trigger reports overlaps without pushing the boxes.
  circle.is_trigger = true;
  circle.radius = 0.1f;
  look(area, "shock_ring", {0.2f, 0.2f}, 5).color = Color::hex(0xF2B705, 0.8f);
  // Works on the circle and the ring of its own object, so both are added above.
  area.add<SandboxGrowingArea>();
  area.add<SandboxTriggerCounter>();
}

}  // namespace

void register_dev_scenes() {
  SceneRegistry::instance().add(escenas::kSandbox, build_sandbox);
}

}  // namespace kb

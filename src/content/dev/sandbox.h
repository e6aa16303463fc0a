#pragma once
// Small components of the physics sandbox scene.
#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace kb {

// Counts the colliders entering and leaving its object's trigger area, with a log line each.
class SandboxTriggerCounter : public Component {
 public:
  int enters = 0;
  int exits = 0;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

// Grows the circle collider of its object by `growth` units a second, up to `max_radius`, and
// keeps the object's ring sprite as wide as the area.
class SandboxGrowingArea : public Component {
 public:
  float growth = 1.5f;
  float max_radius = 4.0f;
  void on_physics_step() override;
  void on_frame() override;
};

}  // namespace kb

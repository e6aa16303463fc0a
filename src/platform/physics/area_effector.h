#pragma once
// Pushes every awake dynamic body inside the trigger area of its object along one direction,
// every physics step (wind). A body at rest stays asleep: the wind blows what flies and falls, and
// a push that only presses debris against the ground would keep the whole field awake.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/physics/physics_world.h"

namespace kb {

class AreaEffector : public Component {
 public:
  float force_angle = 0.0f;      // degrees; 0 pushes towards +x
  bool use_global_angle = true;  // false: the angle turns with the object
  float force_magnitude = 0.0f;
  float force_variation = 0.0f;  // the magnitude varies by up to this much either way, per step
  std::uint32_t collider_mask = kAllLayers;
  bool push_sleeping = false;  // true: wakes and pushes bodies at rest as well

  Vec2 force_direction() const;
  void on_physics_step() override;
};

}  // namespace kb

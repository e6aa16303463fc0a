#pragma once
// Pushes every dynamic body inside the trigger area of its object away from the area's centre
// (a negative magnitude pulls), every physics step.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/physics/physics_world.h"

namespace kb {

enum class EffectorFalloff { Constant, InverseLinear, InverseSquared };

class PointEffector : public Component {
 public:
  float force_magnitude = 0.0f;
  float force_variation = 0.0f;  // the magnitude varies by up to this much either way, per step
  float distance_scale = 1.0f;   // scales the distance used by the falloff
  EffectorFalloff falloff = EffectorFalloff::Constant;
  std::uint32_t collider_mask = kAllLayers;

  void on_physics_step() override;
};

}  // namespace kb

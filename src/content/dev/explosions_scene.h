#pragma once
// The development fields where the ammunition kinds strike an enemy castle ("explosions", all
// nine in turn, and "explosion_KIND", one each, framed for a screenshot).
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace kb {

struct ExplosionScene {
  static constexpr double kLaunchAt = 0.5;  // seconds after the scene opens
  static constexpr float kFlight = 2.0f;    // seconds from launch to the target

  std::string kind;  // "ordinary", "big", ...
  std::string shot;  // the projectile template
  Vec2 target;       // where it strikes
  Vec2 view;         // the camera's centre
  float view_size;   // and its orthographic size
};

const std::vector<ExplosionScene>& explosion_scenes();
void register_explosion_scenes();

}  // namespace kb

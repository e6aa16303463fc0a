#pragma once
// The battle camera: the main camera with its pinch zoom and pan, and the two objects whose x
// bound the pan. The battle controller's travel aims at x = -15 (the player's side) and x = 27
// (the enemy's) at y = 15.31 and size 36; the bounds must hold both.
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kb {

class PinchZoom;

struct BattleCameraSettings {
  Vec2 start{-15.0f, 15.31f};
  float size = 36.0f;
  float far_left = -35.0f;
  float far_right = 55.0f;
};

PinchZoom& make_battle_camera(World& world, const BattleCameraSettings& settings = {});

}  // namespace kb

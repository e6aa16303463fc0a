#pragma once
// A backdrop layer of a league map that travels part of the way with the camera, so the far
// mountains drift slowly past while the road and its nodes move at the finger's pace.
#include "platform/core/component.h"

namespace kb {

class MapParallax : public Component {
 public:
  float follow = 0.5f;  // 0: fixed in the world, 1: fixed on the screen

  void on_start() override;
  void on_frame() override;

 private:
  float base_x_ = 0.0f;  // the layer's x when the camera stands at x = 0
  bool placed_ = false;
};

}  // namespace kb

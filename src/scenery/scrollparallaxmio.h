#pragma once
// A background layer that shifts with the player's pinches and pans, slower than the field, so
// the scenery feels deep. While the battle camera travels on its own (manual moves locked), the
// layer follows the camera instead. It stays within 15 units of where it started.
//
// The pan divisor's sign decides the feel. A layer at the scene's root with a negative divisor d
// follows the camera by 12 / |d| of its travel (the camera pans by the finger / 12), so it drifts
// past at 1 - 12 / |d| of the ground's speed: far hills. A layer riding on the camera takes a
// positive divisor and is held back by the same share. The follow divisor takes the same sign.
#include "platform/core/component.h"

namespace kb {

class Camera;
class PinchZoom;

class scrollparallaxmio : public Component {
 public:
  float topeizquier = 0.0f, topedere = 0.0f;  // x bounds, set from the start position
  float velocidaddemoverse = 100.0f;          // divides the pinch movement
  float velocidaddemoverse2 = 40.0f;          // divides the pan movement
  float orthoZoomSpeed = 0.1f;
  Ref<Camera> camera;                    // the main camera, found at the start
  Ref<PinchZoom> scriptzoom;             // its zoom-and-pan controls, if it has them
  float divisordevelociscroll = 100.0f;  // divides the camera x while following the camera

  void on_start() override;
  void on_frame() override;

 private:
  void move_to(float x);
};

}  // namespace kb

#pragma once
// A scenery layer that sways to and fro: waves rolling on the sea, heat shimmering over the
// desert. It moves by what its sway changes each frame, so it adds to whatever else moves it.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class WaveDrift : public Component {
 public:
  float reach = 1.0f;   // how far it sways along x, each way (world units)
  float bob = 0.0f;     // how far it rises and sinks
  float period = 6.0f;  // seconds for one sway there and back

  void on_frame() override;

 private:
  double time_ = 0.0;
  Vec2 offset_{};  // the sway applied so far
};

}  // namespace kb

#pragma once
// A cloud that drifts to the right at a steady speed. Once past `despawn_x` it has left every
// screen and removes itself, so a menu left open for hours does not fill up with clouds.
#include <limits>

#include "platform/core/component.h"

namespace kb {

class Movernubesmenu : public Component {
 public:
  int speed = 3;  // units per second, along the cloud's own x axis
  float despawn_x = std::numeric_limits<float>::infinity();  // world x

  void on_frame() override;
};

}  // namespace kb

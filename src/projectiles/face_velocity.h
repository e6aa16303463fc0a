#pragma once
// Turns an elongated shell (the penetrating and the nuclear bomb) to point where it flies, until
// it stops.
#include "platform/core/component.h"

namespace kb {

class FaceVelocity : public Component {
 public:
  float min_speed = 1.0f;  // slower than this, it keeps its last heading

  void on_frame() override;
};

}  // namespace kb

#pragma once
// A menu object that one finger scrolls sideways, up to 30 units either side of where it started.
#include "platform/core/component.h"

namespace kb {

class scrollautomatico : public Component {
 public:
  float topeizquier = 0.0f, topedere = 0.0f;  // x bounds, set from the start position

  void on_start() override;
  void on_frame() override;
};

}  // namespace kb

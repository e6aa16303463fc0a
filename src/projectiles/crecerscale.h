#pragma once
// Makes an effect object (a puff of smoke, a wave sprite) grow by 2 scale units per second on
// both axes and rise 1 unit per second.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class crecerscale : public Component {
 public:
  Vec2 yh{};   // current scale
  Vec2 jui{};  // current position

  void on_start() override;
  void on_frame() override;
};

}  // namespace kb

#pragma once
// A picture that pops into view each time it is shown: it grows from a small share of its size
// past its full size and settles back, optionally shaking sideways while it grows, and can then
// keep breathing gently (a glow behind a prize). Real time, so it plays whatever the time scale.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class PopIn : public Component {
 public:
  float seconds = 0.45f;    // to full size
  float delay = 0.0f;       // hidden (at the small size) this long first
  float from = 0.2f;        // share of the size it starts at
  float overshoot = 1.15f;  // share it grows to before settling
  float shake = 0.0f;       // sideways shake while it grows, reference pixels
  float pulse = 0.0f;       // afterwards: share the size breathes by (0: still)
  float pulse_seconds = 1.2f;

  // The share of its size at `t` seconds after it was shown.
  float share_at(float t) const;
  bool settled() const { return t_ >= delay + seconds && pulse == 0.0f; }

  void on_enable() override;
  void on_disable() override;
  void on_frame() override;

 private:
  void apply();
  bool measured_ = false;
  Vec2 size_{}, position_{};
  float t_ = 0.0f;
};

}  // namespace kb

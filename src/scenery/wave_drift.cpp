#include "scenery/wave_drift.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kb {

void WaveDrift::on_frame() {
  if (!(period > 0.01f) || !std::isfinite(period) || !std::isfinite(reach) || !std::isfinite(bob))
    return;
  time_ = std::fmod(time_ + world().time().delta_time(), static_cast<double>(period));
  const double phase = 2.0 * kPi * time_ / period;
  // The rise and sink runs at twice the sway, so a wave crest bobs as it rolls.
  const Vec2 offset{reach * static_cast<float>(std::sin(phase)),
                    bob * static_cast<float>(std::sin(2.0 * phase))};
  transform().set_position(transform().position() + (offset - offset_));
  offset_ = offset;
}

}  // namespace kb

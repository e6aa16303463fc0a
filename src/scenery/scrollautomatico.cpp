/*
 * Moves its object sideways against a one-finger drag, within bounds that on_start fixes around
 * the starting x.
 */
#include "scenery/scrollautomatico.h"

#include "platform/core/game_object.h"
#include "scenery/scenery_input.h"

namespace kb {

namespace {
constexpr float kReach = 30.0f;
constexpr float kPanDivisor = 40.0f;
}  // namespace

void scrollautomatico::on_start() {
  const float x = transform().position().x;
  topedere = x + kReach;
  topeizquier = x - kReach;
}

void scrollautomatico::on_frame() {
  auto drag = scenery::one_finger_drag(world(), scenery::FromInterface::Scroll);
  if (!drag) return;
  const Vec2 p = transform().position();
  // A drag of 80 reference pixels to the right moves x by -80 / 40 = -2 units.
  transform().set_position(
      {scenery::clamp_between(p.x - drag->x / kPanDivisor, topeizquier, topedere), p.y});
}

}  // namespace kb

/*
 * Turns raw touches into movement in reference pixels and guards the arithmetic of the components
 * that move objects by it. The touch readers return nothing unless the touch count fits, so a
 * pinch and a one-finger drag never both report for the same touches. Callers scale the movement,
 * then clamp the new position, with bound_x supplying the ends where objects mark them.
 */
#include "scenery/scenery_input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"

namespace kb::scenery {

namespace {
constexpr float kReferenceHeight = 1080.0f;
}

float reference_scale(World& world) {
  const int h = world.system<RenderSystem>().screen_height();
  return h > 0 ? kReferenceHeight / static_cast<float>(h) : 1.0f;
}

std::optional<float> pinch_closing(World& world) {
  auto& input = world.system<InputSystem>();
  if (input.touch_count() != 2) return std::nullopt;
  const Touch& a = input.touch(0);
  const Touch& b = input.touch(1);
  const float previous = distance(a.position - a.delta_position, b.position - b.delta_position);
  const float current = distance(a.position, b.position);
  // Fingers that go from 300 to 200 pixels apart on a 540-pixel-high screen give (300 - 200) * 2 =
  // 200.
  return (previous - current) * reference_scale(world);
}

bool wheel_pinch(const InputSystem& input) {
  if (input.touch_count() != 2) return false;
  for (int i = 0; i < 2; ++i)
    if (!InputSystem::is_pinch_finger(input.touch(i).finger_id)) return false;
  return true;
}

std::optional<Vec2> one_finger_drag(World& world, FromInterface from_interface) {
  auto& input = world.system<InputSystem>();
  if (input.touch_count() != 1) return std::nullopt;
  const Touch& t = input.touch(0);
  if (t.phase != TouchPhase::Moved) return std::nullopt;
  if (t.over_ui && from_interface == FromInterface::Ignore) return std::nullopt;
  return t.delta_position * reference_scale(world);
}

float clamp_between(float v, float a, float b) {
  if (std::isnan(a)) a = b;
  if (std::isnan(b)) b = a;
  const float lo = std::min(a, b), hi = std::max(a, b);
  // An open side arrives as an infinite end, so a NaN value takes the lower end only if that is
  // finite: between -infinity and 8 it gives 8.
  if (std::isnan(v)) {
    if (std::isfinite(lo)) return lo;
    return std::isfinite(hi) ? hi : 0.0f;
  }
  if (std::isnan(lo)) return v;  // no bounds at all
  return v < lo ? lo : (hi < v ? hi : v);
}

float bound_x(const Ref<GameObject>& bound, float missing) {
  if (auto* g = bound.get()) return g->transform().position().x;
  return missing;
}

std::optional<float> safe_divide(float a, float b) {
  if (b == 0.0f || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
  // Finite operands can still overflow a float, as 1e30 / 1e-30 does, so the quotient is checked
  // too.
  const float q = a / b;
  if (!std::isfinite(q)) return std::nullopt;
  return q;
}

}  // namespace kb::scenery

/*
 * Turns touches into camera zoom and pan, and moves the camera without them through travel_step.
 * on_frame tries the pinch first and pans only when there is none and seguromoverca is true.
 * on_start must run before either, because it stores posicioninicialcamara, the middle of the
 * vertical range they clamp to. The caller of travel_step keeps the time left, and panning is
 * handed back through seguromoverca when that runs out.
 */
#include "scenery/pinch_zoom.h"

#include <cmath>
#include <limits>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "scenery/scenery_input.h"

namespace kb {

namespace {
constexpr float kZoomPerPixel = 0.125f;
constexpr float kPanDivisorX = 12.0f;
constexpr float kPanDivisorY = 10.0f;
constexpr float kTravelRate = 3.0f;      // fraction of the way per second
constexpr float kTravelSizeRate = 6.0f;  // orthographic size per second

}  // namespace

// Interpolates angle and length separately about the world origin, so the path is a curve. Halfway
// from (2, 0) to (0, 4) the angle is 45 degrees and the length 3, which gives about (2.12, 2.12).
Vec2 slerp_position(Vec2 from, Vec2 to, float t) {
  t = clamp_value(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
  const float la = from.length(), lb = to.length();
  // A vector of almost no length has no usable angle, so the path is a straight line instead.
  if (la < 1e-6f || lb < 1e-6f) return from + (to - from) * t;
  float turn = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
  // Picks the shorter way round: from 170 to -170 degrees the raw difference of -340 becomes 20.
  if (turn > kPi) turn -= 2.0f * kPi;
  if (turn <= -kPi) turn += 2.0f * kPi;
  const float angle = std::atan2(from.y, from.x) + turn * t;
  const float length = lerp(la, lb, t);
  return {std::cos(angle) * length, std::sin(angle) * length};
}

Camera* PinchZoom::camera() const {
  return game_object().get<Camera>();
}

void PinchZoom::on_start() {
  posicioninicialcamara = transform().position();
  seguromoverca = true;
  // Art is rasterised sharp enough for the closest zoom the player can reach.
  world().system<RenderSystem>().set_closest_view_height(2.0f * kMinSize);
}

void PinchZoom::on_frame() {
  Camera* cam = camera();
  if (!cam) return;
  if (auto closing = scenery::pinch_closing(world())) {
    zoom(*closing, *cam);
    return;  // two fingers never pan
  }
  if (!seguromoverca) return;
  if (auto drag = scenery::one_finger_drag(world(), scenery::FromInterface::Ignore)) pan(*drag);
}

void PinchZoom::zoom(float closing, Camera& cam) {
  const float before = cam.orthographic_size;
  // A positive closing widens the view: 8 at an orthoZoomSpeed of 1 adds 1 to the size.
  float size = before + closing * kZoomPerPixel * orthoZoomSpeed;
  if (!std::isfinite(size)) size = before;
  size = scenery::clamp_between(size, kMinSize, kMaxSize);
  cam.orthographic_size = size;

  auto& input = world().system<InputSystem>();
  // The wheel zooms about the pointer, a hand pinch does not.
  if (!scenery::wheel_pinch(input) || size == before) return;
  // The world point under the pointer stays put (within the bounds).
  const Vec2 screen = cam.screen_size();
  if (screen.y <= 0.0f) return;
  const Vec2 pointer = (input.touch(0).position + input.touch(1).position) * 0.5f;
  const Vec2 from_centre = pointer - screen * 0.5f;
  // The view is twice the size in height, which gives the units per pixel. On a screen 1000 pixels
  // high, going from size 10 to 8 with the pointer 250 pixels off centre shifts the camera 1 unit
  // towards it.
  const Vec2 shift = from_centre * (2.0f * (before - size) / screen.y);
  const Vec2 p = transform().position();
  const float inf = std::numeric_limits<float>::infinity();
  transform().set_position(
      {scenery::clamp_between(p.x + shift.x, scenery::bound_x(farLeft, -inf),
                              scenery::bound_x(farRight, inf)),
       scenery::clamp_between(p.y + shift.y, posicioninicialcamara.y - kVerticalRange,
                              posicioninicialcamara.y + kVerticalRange)});
}

void PinchZoom::pan(Vec2 drag) {
  const Vec2 p = transform().position();
  const float inf = std::numeric_limits<float>::infinity();
  const float x =
      scenery::clamp_between(p.x - drag.x / kPanDivisorX, scenery::bound_x(farLeft, -inf),
                             scenery::bound_x(farRight, inf));
  // Subtracted so that the scene follows the finger: a drag of 20 pixels moves the camera 2 units
  // the other way.
  const float y =
      scenery::clamp_between(p.y - drag.y / kPanDivisorY, posicioninicialcamara.y - kVerticalRange,
                             posicioninicialcamara.y + kVerticalRange);
  transform().set_position({x, y});
}

bool PinchZoom::travel_step(Vec2 target, float size, bool shrink_first, float& time_left) {
  // A touch returns false with the camera and time_left unchanged.
  if (world().system<InputSystem>().touch_count() > 0) return false;
  if (!(time_left > 0.0f)) return true;
  const float dt = world().time().delta_time();
  time_left -= dt;
  // Covers a share of the remaining way, 6 percent at a dt of 0.02, so the camera slows as it
  // nears the target and may stop short of it.
  transform().set_position(slerp_position(transform().position(), target, kTravelRate * dt));
  if (Camera* cam = camera()) {
    float& s = cam->orthographic_size;
    const float step = kTravelSizeRate * dt;
    // The second test undoes an overshoot of the first: with target 5 and step 0.12, 5.05 drops to
    // 4.93 and returns to 5.05. The size therefore settles within a step of the target, not below
    // it with shrink_first and not above it otherwise.
    if (shrink_first) {
      if (s > size) s -= step;
      if (s < size) s += step;
    } else {
      if (s < size) s += step;
      if (s > size) s -= step;
    }
  }
  if (time_left <= 0.0f) seguromoverca = true;
  return true;
}

}  // namespace kb

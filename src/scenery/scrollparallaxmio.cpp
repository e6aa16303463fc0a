#include "scenery/scrollparallaxmio.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "scenery/pinch_zoom.h"
#include "scenery/scenery_input.h"

namespace kb {

namespace {
constexpr float kReach = 15.0f;
// The layer follows pinches only between these sizes, and pans only while the camera is
// between these x values, so it never drifts once the camera has stopped at an end.
constexpr float kPinchSizeMin = 15.0f, kPinchSizeMax = 41.0f;
constexpr float kPanCameraMin = -35.0f, kPanCameraMax = 55.0f;
}  // namespace

void scrollparallaxmio::on_start() {
  // The bounds come from the local start but hold the world x (they agree for a layer at the
  // scene's root).
  const float x = transform().local_position().x;
  topedere = x + kReach;
  topeizquier = x - kReach;
  camera = world().system<RenderSystem>().main_camera();
  if (auto* cam = camera.get()) scriptzoom = cam->game_object().get<PinchZoom>();
}

void scrollparallaxmio::move_to(float x) {
  if (!std::isfinite(x)) return;
  const Vec2 p = transform().position();
  transform().set_position({scenery::clamp_between(x, topeizquier, topedere), p.y});
}

void scrollparallaxmio::on_frame() {
  Camera* cam = camera.get();
  if (!cam) return;
  if (auto closing = scenery::pinch_closing(world())) {
    const float size = cam->orthographic_size;
    if (size > kPinchSizeMin && size < kPinchSizeMax)
      if (auto step = scenery::safe_divide(*closing, velocidaddemoverse))
        move_to(transform().position().x + *step * orthoZoomSpeed);
  }
  PinchZoom* zoom = scriptzoom.get();
  if (!zoom) return;
  const float camera_x = cam->transform().position().x;
  if (zoom->seguromoverca) {
    if (camera_x > kPanCameraMin && camera_x < kPanCameraMax)
      if (auto drag = scenery::one_finger_drag(world(), scenery::FromInterface::Ignore))
        if (auto step = scenery::safe_divide(drag->x, velocidaddemoverse2))
          move_to(transform().position().x + *step);
  } else if (auto step = scenery::safe_divide(camera_x, divisordevelociscroll)) {
    move_to(transform().position().x - *step);
  }
}

}  // namespace kb

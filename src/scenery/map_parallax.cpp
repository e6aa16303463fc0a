/*
 * Sets the layer's x each frame to a fixed base plus a share of the camera's x, leaving its y
 * alone.
 */
#include "scenery/map_parallax.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"

namespace kb {

void MapParallax::on_start() {
  if (!std::isfinite(follow)) follow = 0.0f;
  Camera* camera = world().system<RenderSystem>().main_camera();
  const float cam_x = camera ? camera->transform().position().x : 0.0f;
  // Chosen so that the layer does not jump on the first frame: at x 10 with the camera at 4 and
  // follow 0.5 the base is 8, and a camera at 6 then puts the layer at 11.
  base_x_ = transform().position().x - cam_x * follow;
  placed_ = true;
}

void MapParallax::on_frame() {
  Camera* camera = world().system<RenderSystem>().main_camera();
  if (!placed_ || !camera) return;
  const float cam_x = camera->transform().position().x;
  if (!std::isfinite(cam_x)) return;
  const Vec2 p = transform().position();
  transform().set_position({base_x_ + cam_x * follow, p.y});
}

}  // namespace kb

/*
 * Grows and raises its object each frame: per second, 2 is added to both scale axes and 1 to the
 * height.
 */
#include "projectiles/crecerscale.h"

#include "platform/core/world.h"

namespace kb {

void crecerscale::on_start() {
  yh = transform().local_scale();
  jui = transform().position();
}

void crecerscale::on_frame() {
  const float dt = world().time().delta_time();
  yh += Vec2{2.0f, 2.0f} * dt;
  transform().set_local_scale(yh);
  jui.y += dt;
  // Written from the position kept since the start, so moves made by anything else are
  // overwritten.
  transform().set_position(jui);
}

}  // namespace kb

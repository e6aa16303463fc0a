/*
 * Moves the object along its own right axis each frame; with the default infinite despawn_x it is
 * never removed here.
 */
#include "scenery/movernubesmenu.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kb {

void Movernubesmenu::on_frame() {
  Transform& t = transform();
  t.set_position(t.position() +
                 t.right() * (static_cast<float>(speed) * world().time().delta_time()));
  if (t.position().x > despawn_x) world().destroy(game_object());
}

}  // namespace kb

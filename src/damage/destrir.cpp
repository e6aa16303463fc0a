#include "damage/destrir.h"

#include "platform/core/world.h"

namespace kb {

void Destrir::on_frame() {
  // Once: later schedules could only come later, and the first one wins anyway.
  if (scheduled_) return;
  scheduled_ = true;
  world().destroy(game_object(), tiempodedestrucion);
}

}  // namespace kb

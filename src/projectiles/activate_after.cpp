/*
 * Schedules a single delayed call at start, which activates the linked part if it still exists.
 */
#include "projectiles/activate_after.h"

namespace kb {

void ActivateAfter::on_start() {
  invoke<&ActivateAfter::activate>(delay);
}

void ActivateAfter::activate() {
  if (auto* p = part.get()) p->set_active(true);
}

}  // namespace kb

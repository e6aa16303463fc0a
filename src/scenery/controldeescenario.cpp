/*
 * Sets which of two scenery objects are active, once at start; an empty reference is skipped.
 */
#include "scenery/controldeescenario.h"

#include "platform/core/world.h"

namespace kb {

namespace {
void show(Ref<GameObject>& o, bool on) {
  if (auto* g = o.get()) g->set_active(on);
}
}  // namespace

void controldeescenario::on_start() {
  if (decidirrr > 10) {
    const bool first = world().random().range_int(1, 199) > 100;
    show(trozo1, first);
    // The opposite of the first, so exactly one is chosen.
    show(trozo2, !first);
  } else if (decidirrr <= 9) {
    show(trozo1, true);
    show(trozo2, true);
  }
}

}  // namespace kb

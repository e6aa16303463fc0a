/*
 * Switches the loading canvas off on creation and on again when `ponerloading` is called.
 */
#include "data/activarpanelloading.h"

namespace kb {

void Activarpanelloading::on_create() {
  if (GameObject* panel = estecanvasloading.get()) panel->set_active(false);
}

void Activarpanelloading::ponerloading() {
  if (GameObject* panel = estecanvasloading.get()) panel->set_active(true);
}

}  // namespace kb

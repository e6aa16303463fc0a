/*
 * Plays the click, then shows or hides the panel, skipping whichever reference is empty.
 */
#include "menus/dialog_panel.h"

namespace kb {

void DialogPanel::open() {
  if (auto* c = click.get()) c->play();
  if (auto* p = panel.get()) p->set_active(true);
}

void DialogPanel::close() {
  if (auto* c = click.get()) c->play();
  if (auto* p = panel.get()) p->set_active(false);
}

}  // namespace kb

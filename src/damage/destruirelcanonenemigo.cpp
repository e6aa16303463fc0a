#include "damage/destruirelcanonenemigo.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

void Destruirelcanonenemigo::mandardisparo23() {
  owes_answer_ = true;
  answer_turn();  // nothing here can fire yet
}

void Destruirelcanonenemigo::paradedispapordesgast() {
  owes_answer_ = false;
}

void Destruirelcanonenemigo::answer_turn() {
  if (!owes_answer_) return;
  owes_answer_ = false;
  // Found now if it was not known yet: a turn may come before the cannon's own look-up.
  if (!manejarcanvas) {
    objetocanvasprincipal = world().find_with_tag(tags::kCanvasbueno);
    if (auto* o = objetocanvasprincipal.get())
      manejarcanvas = o->get<manejarCanvasprincipalprimero>();
  }
  if (auto* c = manejarcanvas.get()) c->restardisparosenemigos();
}

void Destruirelcanonenemigo::on_destroy() {
  answer_turn();
}

}  // namespace kb

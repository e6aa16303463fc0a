/*
 * Fills the league page once, as it starts, from the store found by name: lock texts and pictures
 * are hidden according to entries of recorrer, then wins and losses are written for five leagues.
 * Nothing here shows a lock again, so the page has to begin with its locks visible, and progress
 * made later appears only at the next start.
 */
#include "economy/desbloqueadorligas.h"
#include "data/vocabulary.h"

#include <string>

#include "data/datos_sobre_juego.h"
#include "platform/core/world.h"

namespace kb {
namespace {
void hide(Ref<GameObject>& o) {
  if (auto* g = o.get()) g->set_active(false);
}
// A text is hidden through the object it sits on, so anything else on that object goes with it.
void hide(Ref<Text>& t) {
  if (auto* x = t.get()) x->game_object().set_active(false);
}
void write(Ref<Text>& t, std::int32_t v) {
  if (auto* x = t.get()) x->text = std::to_string(v);
}
}  // namespace

void Desbloqueadorligas::on_start() {
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  auto* d = datossobre.get();
  // Without a store the locks stay and the statistics keep their initial texts.
  if (!d) return;
  if (d->recorrer[9]) {
    hide(desbloquear22);
    hide(panel1);
  }
  // League 3's picture follows league 1 level 19; its map button tests league 2 level 19.
  if (d->recorrer[19]) {
    hide(desbloquear33);
    hide(panel2);
  }
  if (d->recorrer[0]) {
    hide(desbloquear4);
    hide(panel3);
  }
  write(gana1, d->facilnivelganar);
  write(pierde1, d->facilnivelperder);
  write(gana2, d->medionivelganar);
  write(pierde2, d->medionivelperder);
  write(gana3, d->dificilnivelganar);
  write(pierde3, d->dificilnivelperder);
  write(gana4, d->lasernganar);
  write(pierde4, d->lasernperder);
  write(gana5, d->misilnganar);
  write(pierde5, d->misilnperder);
}

}  // namespace kb

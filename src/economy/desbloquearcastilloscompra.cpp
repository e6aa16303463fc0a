/*
 * Tests entry 9 of recorrer3 and recorrer4 once, as the page starts; without a store both pictures
 * stay, and a level opened later counts only from the next start.
 */
#include "economy/desbloquearcastilloscompra.h"
#include "data/vocabulary.h"

#include "data/datos_sobre_juego.h"
#include "platform/core/world.h"

namespace kb {

void Desbloquearcastilloscompra::on_start() {
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  auto* d = datossobre.get();
  if (!d) return;
  if (d->recorrer3[9])
    if (auto* p = panel1.get()) p->set_active(false);
  if (d->recorrer4[9])
    if (auto* p = panel2.get()) p->set_active(false);
}

}  // namespace kb

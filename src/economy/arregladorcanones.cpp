/*
 * Runs a private purse for cannon repairs, filled by the frame hook and spent through mend(). The
 * store is looked up once, at creation. Without it the castle purchases do nothing, while repairs
 * still work.
 */
#include "economy/arregladorcanones.h"

#include "damage/destrccioncanon.h"
#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

void ArregladorCanones::on_create() {
  objetodatos = world().find(names::kGamemanager);
  if (auto* o = objetodatos.get()) datossobrejuego = o->get<DatosSobreJuego>();
  // The store hands the selected castle to the builder through the builder's receiver.
  if (auto* d = datossobrejuego.get()) d->actualizar();
}

void ArregladorCanones::on_start() {
  timer = 0.0f;
  monedas = 100;
}

void ArregladorCanones::on_frame() {
  timer += world().time().delta_time();
  // The timer restarts from zero, so a frame landing at 20.3 s drops the extra 0.3 s.
  if (timer >= kGrantEvery) {
    timer = 0.0f;
    monedas = sat_add(monedas, kGrant);
  }
}

void ArregladorCanones::mend(const Ref<DestrccionCanon>& cannon) {
  if (monedas < kRepairCost) return;
  // An unbound cannon mends nothing and costs nothing.
  auto* c = cannon.get();
  if (!c) return;
  c->restours();
  // From the starting 100 one repair leaves 0; the next has to wait for two grants (60, then 120).
  monedas = sat_sub(monedas, kRepairCost);
}

void ArregladorCanones::arreglarcanon1() {
  mend(destruccioncanon1);
}

void ArregladorCanones::arreglarcanon2() {
  mend(destruccioncanon2);
}

void ArregladorCanones::comprarcastillo2() {
  if (auto* d = datossobrejuego.get()) d->comprarcastillo2();
}

void ArregladorCanones::comprarcastillo3() {
  if (auto* d = datossobrejuego.get()) d->comprarcastillo3();
}

}  // namespace kb

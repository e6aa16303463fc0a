/*
 * Runs a castle shop screen from the table that familia() gives: the view's x decides which page
 * is shown, and buying goes through a store method of that table. on_create clears the owned
 * copies, finds the store and moves the view to the selected castle; on_start then uses that store
 * for the gold text and the first ownership check. comprar tests the copies, so
 * revisarsiestacomprado has to refresh them after each purchase.
 */
#include "economy/tienda_castillos.h"
#include "data/vocabulary.h"

#include "data/datos_sobre_juego.h"
#include "menus/paginas_menu.h"
#include "platform/core/world.h"

namespace kb {
namespace {
void set_active(Ref<GameObject>* o, bool active) {
  if (o)
    if (auto* g = o->get()) g->set_active(active);
}
}  // namespace

void TiendaCastillos::on_create() {
  Familia f = familia();
  for (int k = 0; k < f.cuantos; ++k)
    if (f.castillos[k].copia) *f.castillos[k].copia = false;
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  auto* d = datossobre.get();
  if (!d) return;
  oroaki12 = d->oro;
  const std::int32_t k = d->*f.seleccion;
  // A selection outside 1..cuantos leaves the view and the pages as they are.
  if (k >= 1 && k <= f.cuantos) {
    Vec2 p = transform().local_position();
    p.x = posicion(k);
    transform().set_local_position(p);
    for (int i = 0; i < f.cuantos; ++i) set_active(f.castillos[i].pagina, i == k - 1);
  }
}

void TiendaCastillos::on_start() {
  audiomio = game_object().get<AudioSource>();
  if (auto* d = datossobre.get()) {
    oroaki12 = d->oro;
    if (auto* t = textooro126.get()) t->text = texto_oro(world(), oroaki12);
  }
  revisarsiestacomprado();
}

void TiendaCastillos::click() {
  if (auto* a = audiomio.get()) a->play();
}

void TiendaCastillos::mostrar_pagina_de_la_posicion() {
  Familia f = familia();
  const float x = transform().local_position().x;
  for (int k = 1; k <= f.cuantos; ++k) {
    // The exact comparison works because the stops are whole multiples of 75, which a float holds
    // exactly; a view between two stops changes no page.
    if (x == posicion(k)) {
      for (int i = 0; i < f.cuantos; ++i) set_active(f.castillos[i].pagina, i == k - 1);
      return;
    }
  }
}

void TiendaCastillos::restar() {
  Vec2 p = transform().local_position();
  if (p.x > kPrimeraPosicion) {
    p.x -= kPaso;
    transform().set_local_position(p);
    click();
  }
  mostrar_pagina_de_la_posicion();
}

void TiendaCastillos::sumar() {
  Vec2 p = transform().local_position();
  // With four castles the last stop is -75 + 3 * 75 = 150, and a view there stays put without a
  // click.
  if (p.x < posicion(familia().cuantos)) {
    p.x += kPaso;
    transform().set_local_position(p);
    click();
  }
  mostrar_pagina_de_la_posicion();
}

void TiendaCastillos::revisarsiestacomprado() {
  auto* d = datossobre.get();
  if (!d) return;
  Familia f = familia();
  for (int k = 0; k < f.cuantos; ++k) {
    Castillo& c = f.castillos[k];
    if (!c.copia || !c.propiedad) continue;
    *c.copia = d->*c.propiedad;
    if (!*c.copia) continue;
    // Hidden only, never shown again.
    set_active(c.etiqueta, false);
    if (k + 1 < f.cuantos) set_active(f.castillos[k + 1].candado, false);
  }
}

void TiendaCastillos::comprar(int k) {
  Familia f = familia();
  if (k < 1 || k > f.cuantos) return;
  if (f.requiere_anterior && k >= 3) {
    // k counts from 1, so castle 3 reads castillos[1], which is castle 2; a missing copy counts as
    // not owned.
    const bool* anterior = f.castillos[k - 2].copia;
    if (!anterior || !*anterior) return;
  }
  auto* d = datossobre.get();
  if (!d) return;
  if (auto fn = f.castillos[k - 1].comprar) (d->*fn)();
  // The store method returns no result, so gold and ownership are read back whatever it did.
  oroaki12 = d->oro;
  if (auto* t = textooro126.get()) t->text = texto_oro(world(), oroaki12);
  revisarsiestacomprado();
  click();
}

}  // namespace kb

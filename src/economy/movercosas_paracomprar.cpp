/*
 * Describes the eight-castle shop as one table, so that the shared base class can work on it
 * without knowing this screen's fields. Each entry ties a page, a flag, a price tag and a lock
 * picture of this screen to the ownership field and the buy method of the store.
 */
#include "economy/movercosas_paracomprar.h"

namespace kb {

// Entries count from 0 and castles from 1, so castillos[4] is castle 5. The screen's fields go in
// as addresses inside this object, so the table must not be used after the object is gone; the
// store's go in as pointers to members, which need a store to act on.
TiendaCastillos::Familia MovercosasParacomprar::familia() {
  Familia f;
  f.cuantos = 8;
  f.seleccion = &DatosSobreJuego::numerocastillo;
  f.requiere_anterior = true;
  f.castillos[0].pagina = &menucastillo1;
  // Castle 1 has no ownership field, flag or price tag, and its store method is a different one
  // from the comprarcastilloN of the others.
  f.castillos[0].comprar = &DatosSobreJuego::ponercomprarcastillo1;
  f.castillos[1].pagina = &menucastillo2;
  f.castillos[1].copia = &estacomprado2;
  f.castillos[1].propiedad = &DatosSobreJuego::gcomprado2;
  f.castillos[1].etiqueta = &paga2;
  f.castillos[1].comprar = &DatosSobreJuego::comprarcastillo2;
  f.castillos[2].pagina = &menucastillo3;
  f.castillos[2].copia = &estacomprado3;
  f.castillos[2].propiedad = &DatosSobreJuego::gcomprado3;
  f.castillos[2].etiqueta = &paga3;
  // Locks start here: castle 2 follows castle 1, which has no ownership field to wait for.
  f.castillos[2].candado = &panelcvasti3;
  f.castillos[2].comprar = &DatosSobreJuego::comprarcastillo3;
  f.castillos[3].pagina = &menucastillo4;
  f.castillos[3].copia = &estacomprado4;
  f.castillos[3].propiedad = &DatosSobreJuego::gcomprado4;
  f.castillos[3].etiqueta = &paga4;
  f.castillos[3].candado = &panelcvasti4;
  f.castillos[3].comprar = &DatosSobreJuego::comprarcastillo4;
  f.castillos[4].pagina = &menucastillo5;
  f.castillos[4].copia = &estacomprado5;
  f.castillos[4].propiedad = &DatosSobreJuego::gcomprado5;
  f.castillos[4].etiqueta = &paga5;
  f.castillos[4].candado = &panelcvasti5;
  f.castillos[4].comprar = &DatosSobreJuego::comprarcastillo5;
  f.castillos[5].pagina = &menucastillo6;
  f.castillos[5].copia = &estacomprado6;
  f.castillos[5].propiedad = &DatosSobreJuego::gcomprado6;
  f.castillos[5].etiqueta = &paga6;
  f.castillos[5].candado = &panelcvasti6;
  f.castillos[5].comprar = &DatosSobreJuego::comprarcastillo6;
  f.castillos[6].pagina = &menucastillo7;
  f.castillos[6].copia = &estacomprado7;
  f.castillos[6].propiedad = &DatosSobreJuego::gcomprado7;
  f.castillos[6].etiqueta = &paga7;
  f.castillos[6].candado = &panelcvasti7;
  f.castillos[6].comprar = &DatosSobreJuego::comprarcastillo7;
  f.castillos[7].pagina = &menucastillo8;
  f.castillos[7].copia = &estacomprado8;
  f.castillos[7].propiedad = &DatosSobreJuego::gcomprado8;
  f.castillos[7].etiqueta = &paga8;
  f.castillos[7].candado = &panelcvasti8;
  f.castillos[7].comprar = &DatosSobreJuego::comprarcastillo8;

  return f;
}

}  // namespace kb

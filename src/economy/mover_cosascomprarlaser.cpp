/*
 * Describes the laser castle shop as a table of four castles for the shared TiendaCastillos code.
 * Page, copy and label entries are addresses of this object's own fields, so the table must not
 * outlive it; the store entries are pointers to members, bound to a store only when used.
 */
#include "economy/mover_cosascomprarlaser.h"

namespace kb {

TiendaCastillos::Familia MoverCosascomprarlaser::familia() {
  Familia f;
  f.cuantos = 4;
  f.seleccion = &DatosSobreJuego::numerocastillolaser;
  f.requiere_anterior = false;
  // Entry k buys with comprarcastillo number 9 + k, so entry 2 uses 11. This first entry sets only
  // a page and a purchase method; its other fields keep their defaults.
  f.castillos[0].pagina = &menucastillo1;
  f.castillos[0].comprar = &DatosSobreJuego::comprarcastillo9;
  f.castillos[1].pagina = &menucastillo2;
  f.castillos[1].copia = &estacomprado2;
  f.castillos[1].propiedad = &DatosSobreJuego::gcomprado10;
  f.castillos[1].etiqueta = &paga2;
  f.castillos[1].comprar = &DatosSobreJuego::comprarcastillo10;
  f.castillos[2].pagina = &menucastillo3;
  f.castillos[2].copia = &estacomprado3;
  f.castillos[2].propiedad = &DatosSobreJuego::gcomprado11;
  f.castillos[2].etiqueta = &paga3;
  f.castillos[2].comprar = &DatosSobreJuego::comprarcastillo11;
  f.castillos[3].pagina = &menucastillo4;
  f.castillos[3].copia = &estacomprado4;
  f.castillos[3].propiedad = &DatosSobreJuego::gcomprado12;
  f.castillos[3].etiqueta = &paga4;
  f.castillos[3].comprar = &DatosSobreJuego::comprarcastillo12;

  return f;
}

}  // namespace kb

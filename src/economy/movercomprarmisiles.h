/*
 * Declares what this family's screen adds to the shared castle shop base, and turns each buy call
 * into comprar with a position from 1 to 4.
 */
#pragma once
// The missile castle shop: four castles, each for sale on its own.
#include "economy/tienda_castillos.h"

namespace kb {

class Movercomprarmisiles : public TiendaCastillos {
 public:
  // Flags and price tags begin at castle 2; castle 1 has a page only.
  bool estacomprado2 = false, estacomprado3 = false, estacomprado4 = false;
  Ref<GameObject> menucastillo1, menucastillo2, menucastillo3, menucastillo4;  // pages
  Ref<GameObject> paga2, paga3, paga4;                                         // price tags
  // The position is the number in the method's name minus 12: comprarparacastillo15 passes 15 - 12
  // = 3.
  void comprarparacastillo13() { comprar(1); }
  void comprarparacastillo14() { comprar(2); }
  void comprarparacastillo15() { comprar(3); }
  void comprarparacastillo16() { comprar(4); }
  KB_METHODS(Movercomprarmisiles, {"restar", &Movercomprarmisiles::restar},
             {"sumar", &Movercomprarmisiles::sumar},
             {"comprarparacastillo13", &Movercomprarmisiles::comprarparacastillo13},
             {"comprarparacastillo14", &Movercomprarmisiles::comprarparacastillo14},
             {"comprarparacastillo15", &Movercomprarmisiles::comprarparacastillo15},
             {"comprarparacastillo16", &Movercomprarmisiles::comprarparacastillo16})

 protected:
  Familia familia() override;
};

}  // namespace kb

/*
 * Adds one family's pages, price tags and purchase flags to the shared castle shop base, and
 * forwards its four buy methods to comprar, which takes a castle's position in this shop.
 */
#pragma once
// The laser castle shop: four castles, each for sale on its own.
#include "economy/tienda_castillos.h"

namespace kb {

class MoverCosascomprarlaser : public TiendaCastillos {
 public:
  bool estacomprado2 = false, estacomprado3 = false, estacomprado4 = false;
  Ref<GameObject> menucastillo1, menucastillo2, menucastillo3, menucastillo4;  // pages
  Ref<GameObject> paga2, paga3, paga4;                                         // price tags
  // Method names count from 9 but comprar counts from 1, so comprarparacastillo11 passes 3.
  void comprarparacastillo9() { comprar(1); }
  void comprarparacastillo10() { comprar(2); }
  void comprarparacastillo11() { comprar(3); }
  void comprarparacastillo12() { comprar(4); }
  // Buy buttons hold a method name as text, so renaming one here means changing the button's
  // string as well.
  KB_METHODS(MoverCosascomprarlaser, {"restar", &MoverCosascomprarlaser::restar},
             {"sumar", &MoverCosascomprarlaser::sumar},
             {"comprarparacastillo9", &MoverCosascomprarlaser::comprarparacastillo9},
             {"comprarparacastillo10", &MoverCosascomprarlaser::comprarparacastillo10},
             {"comprarparacastillo11", &MoverCosascomprarlaser::comprarparacastillo11},
             {"comprarparacastillo12", &MoverCosascomprarlaser::comprarparacastillo12})

 protected:
  Familia familia() override;
};

}  // namespace kb

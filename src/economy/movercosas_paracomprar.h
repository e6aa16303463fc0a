/*
 * Holds the references and flags of the largest castle shop and forwards its buy methods to
 * comprar in the base class. The base class learns about these fields through familia(), which
 * pairs them with the store's own fields.
 */
#pragma once
// The cannon castle shop: eight castles; castles 3..8 can only be bought once the one before is
// owned, and a lock picture covers each of them until then.
#include "economy/tienda_castillos.h"

namespace kb {

class MovercosasParacomprar : public TiendaCastillos {
 public:
  // The screen's own flags, apart from the store's: familia() pairs estacomprado2 with gcomprado2,
  // and so on up to castle 8. Castle 1 has no flag because the table gives it no ownership field.
  bool estacomprado2 = false, estacomprado3 = false, estacomprado4 = false, estacomprado5 = false,
       estacomprado6 = false, estacomprado7 = false, estacomprado8 = false;
  Ref<GameObject> menucastillo1, menucastillo2, menucastillo3, menucastillo4, menucastillo5,
      menucastillo6, menucastillo7, menucastillo8;                  // pages
  Ref<GameObject> paga2, paga3, paga4, paga5, paga6, paga7, paga8;  // price tags
  Ref<GameObject> panelcvasti3, panelcvasti4, panelcvasti5, panelcvasti6, panelcvasti7,
      panelcvasti8;  // lock pictures
  // Here the number in the name is also the position passed on, which is not so in the laser and
  // missile shops, where the names go on from 9 and 13.
  void comprarparacastillo1() { comprar(1); }
  void comprarparacastillo2() { comprar(2); }
  void comprarparacastillo3() { comprar(3); }
  void comprarparacastillo4() { comprar(4); }
  void comprarparacastillo5() { comprar(5); }
  void comprarparacastillo6() { comprar(6); }
  void comprarparacastillo7() { comprar(7); }
  void comprarparacastillo8() { comprar(8); }
  // A buy button calls its shop method by this text, so the string and the button's method must
  // stay the same.
  KB_METHODS(MovercosasParacomprar, {"restar", &MovercosasParacomprar::restar},
             {"sumar", &MovercosasParacomprar::sumar},
             {"comprarparacastillo1", &MovercosasParacomprar::comprarparacastillo1},
             {"comprarparacastillo2", &MovercosasParacomprar::comprarparacastillo2},
             {"comprarparacastillo3", &MovercosasParacomprar::comprarparacastillo3},
             {"comprarparacastillo4", &MovercosasParacomprar::comprarparacastillo4},
             {"comprarparacastillo5", &MovercosasParacomprar::comprarparacastillo5},
             {"comprarparacastillo6", &MovercosasParacomprar::comprarparacastillo6},
             {"comprarparacastillo7", &MovercosasParacomprar::comprarparacastillo7},
             {"comprarparacastillo8", &MovercosasParacomprar::comprarparacastillo8})

 protected:
  // Builds a new table at each call, filled with addresses of the fields above.
  Familia familia() override;
};

}  // namespace kb

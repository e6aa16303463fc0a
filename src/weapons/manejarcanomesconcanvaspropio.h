#pragma once
// A player cannon's control panel. For now it carries only what the battle controller reads
// and writes: the right to fire in a turn battle and whether the cannon is in action. Aiming,
// firing and repairing come with the cannon itself.
#include "platform/core/component.h"

namespace kb {

class manejarcanomesconcanvaspropio : public Component {
 public:
  // Turn battles: this cannon still has its shot for the current turn (granted and withdrawn by
  // the battle controller).
  bool disparoturnomio = false;
  // The cannon is in action; the battle end takes the cannons out of action.
  bool arre1 = true;

  void arreglar1() { arre1 = true; }
  void desfer1() { arre1 = false; }
};

}  // namespace kb

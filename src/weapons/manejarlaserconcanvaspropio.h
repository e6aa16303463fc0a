#pragma once
// The player laser's control panel. For now it carries what the laser's damage component calls:
// out of action and back in action. The beam, its panel and the repair come with the laser.
#include "platform/core/component.h"

namespace kb {

class manejarlaserconcanvaspropio : public Component {
 public:
  bool arre1 = true;  // the laser is in action

  void desfer1laser() { arre1 = false; }
  void arreglar1laser() { arre1 = true; }
};

}  // namespace kb

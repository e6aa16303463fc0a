#pragma once
// The player missile launcher's control. For now it carries what the launcher's damage component
// calls when it is destroyed; the missiles, the ready picture and the repair come with the
// launcher.
#include "platform/core/component.h"

namespace kb {

class controladorlanzadormisiles : public Component {
 public:
  bool arre1misill = true;  // the launcher is in action

  void desfermisil() { arre1misill = false; }
};

}  // namespace kb

#pragma once
// An interceptor ball: it destroys any projectile it meets, of either side (the projectile
// simply disappears, it does not explode), with a small burst, and bursts harmlessly on the
// ground. Everything else passes through its trigger area.
#include <string>

#include "platform/core/component.h"

namespace kb {

class velocidaddisparpautomatico : public Component {
 public:
  std::string explo;  // the burst effect

  void on_trigger_enter(Collider& other) override;

 private:
  void burst();
};

}  // namespace kb

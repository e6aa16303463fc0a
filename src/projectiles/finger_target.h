#pragma once
// Where the player's finger last sent a manual missile: a ring on the field at the missile's
// steering point, shown from the first tap until the missile explodes or is gone.
#include "platform/core/component.h"

namespace kb {

class Movermisil;

class FingerTarget : public Component {
 public:
  Ref<Movermisil> missile;

  void on_start() override;
  void on_frame() override;
};

}  // namespace kb

#pragma once
// Shows a part of an effect some time after the rest (the cap of a mushroom cloud forms once its
// stem has risen).
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class ActivateAfter : public Component {
 public:
  Ref<GameObject> part;  // inactive until then
  float delay = 0.5f;

  void activate();
  void on_start() override;

  KB_METHODS(ActivateAfter, {"activate", &ActivateAfter::activate})
};

}  // namespace kb

#pragma once
// Shows one or both of two alternative pieces of scenery when the scene starts.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class controldeescenario : public Component {
 public:
  // Above 10: one of the two at random; 9 or less: both; exactly 10: left as the scene has them.
  int decidirrr = 0;
  Ref<GameObject> trozo1, trozo2;

  void on_start() override;
};

}  // namespace kb

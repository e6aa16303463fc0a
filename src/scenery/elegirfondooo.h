#pragma once
// Picks one of three alternative backgrounds at random, and sends a cloud across the sky every
// 35 s (the first after 20 s) from the left edge of the scenery.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class elegirfondooo : public Component {
 public:
  int segurito = 0;  // below 10 the background is chosen at random; otherwise left as it is
  Ref<GameObject> objetoocanvas1, objetoocanvas2, objetoocanvas3;  // the three backgrounds
  std::string nube1, nube2, nube3, nube4, nube5;                   // cloud template names
  Vec2 esto{};                                                     // where the next cloud appears

  void on_start() override;
  void segundallamada();  // chooses the background
  void ponerlooo();       // sends one cloud, then again after 35 s

  KB_METHODS(elegirfondooo, {"segundallamada", &elegirfondooo::segundallamada},
             {"ponerlooo", &elegirfondooo::ponerlooo})
};

}  // namespace kb

#pragma once
// The player's castle controller, on the object tagged "castillomio". For now it holds the
// player's battle gold at the start of a battle with this castle, which the battle controller
// takes over and writes back; the soldier count that loses the battle comes with the soldiers.
#include <cstdint>

#include "platform/core/component.h"

namespace kb {

class cabarnuetro : public Component {
 public:
  std::int32_t oronuestrobatallahora = 0;  // battle gold (set per castle)
};

}  // namespace kb

#pragma once
// What the castle builder leaves on a castle's root: which layout it was built from and what it
// holds, for the controller that comes to count it, for the battle builders and for the checks.
#include <string>

#include "platform/core/component.h"

namespace kb {

class CastleInfo : public Component {
 public:
  std::string layout;      // the layout's name
  std::string side;        // "player" or "enemy"
  std::string controller;  // the controller slot's component, empty for a secondary castle
  int pieces = 0;
  int soldiers = 0;
  int weapons = 0;
  int tnt = 0;
};

}  // namespace kb

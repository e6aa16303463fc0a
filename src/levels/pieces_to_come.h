#pragma once
// Castles stand up over a few frames once placed (the castle raising, in the content): what
// counts a castle's pieces as soon as it has placed it counts those still to come as well.
#include <string_view>

#include "platform/core/component.h"

namespace kb {

class World;

class PiecesToCome : public Component {
 public:
  // The pieces with that tag still to be placed at or beyond x.
  virtual int pieces_to_come(std::string_view tag, float from_x) const = 0;
};

// What every castle still being raised in the world will place there.
int pieces_to_come(const World& world, std::string_view tag, float from_x);

}  // namespace kb

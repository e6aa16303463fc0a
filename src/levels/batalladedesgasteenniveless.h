#pragma once
// A hand-laid attrition level's manager, on the object tagged "objetodesgastedeniveles". For now
// it carries what the enemy cannons read from it; the rounds come with the hand-laid levels.
#include <cstdint>

#include "platform/core/component.h"

namespace kb {

class batalladedesgasteenniveless : public Component {
 public:
  std::int32_t porcentagebombasgranennivele0a100 = 50;  // the enemy's bomb percentage
  std::int32_t tiemporecarganivel9a15 = 12;             // the enemy's reload, seconds
};

}  // namespace kb

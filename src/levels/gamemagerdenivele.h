#pragma once
// A hand-laid level's manager, on the object tagged "gamemanajerdenivlleparabombas". For now it
// carries what the enemy cannons read from it; the level itself comes with the hand-laid levels.
#include <cstdint>

#include "platform/core/component.h"

namespace kb {

class gamemagerdenivele : public Component {
 public:
  std::int32_t porcentajedifucultadbombasentr0y100 = 50;          // the enemy's bomb percentage
  std::int32_t segundosquetardaenrecargarelcanonentrew9y15 = 12;  // the enemy's reload, seconds
};

}  // namespace kb

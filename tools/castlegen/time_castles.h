#pragma once
#include <vector>

#include "castlegen/kit.h"

namespace kb::castlegen {

// The time battle's fifteen monuments (time_monument_1 ..), enemy castles shaped like the
// landmarks a clock race is fought over, standing on the ground from about x = 14.
std::vector<CastleLayout> time_monuments();
// The twelve small castles that stand in the hollows of mountains (time_mountain_castle_1 ..;
// 1..4 easy, 5..8 medium, 9..12 hard): secondary enemy castles measured from the hollow's floor
// at (0, 0), at most 6 units wide.
std::vector<CastleLayout> time_mountain_castles();

}  // namespace kb::castlegen

#pragma once
#include <vector>

#include "castlegen/kit.h"

namespace kb::castlegen {

// cannon_1 .. cannon_8, weakest first.
std::vector<CastleLayout> owned_cannon_castles();

}  // namespace kb::castlegen

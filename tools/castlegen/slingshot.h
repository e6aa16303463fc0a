#pragma once
#include <string>
#include <vector>

#include "content/data/castle_layout.h"

namespace kb::castlegen {

// The player's sixteen castles in the order of their slingshot variants (slingshot_1 ..): the
// eight cannon castles, the four laser castles, the four missile castles. A castle whose layout
// is not there yet gets no variant.
const std::vector<std::string>& slingshot_pairs();
// The shield generator, behind the castle's back wall on the ground.
void add_shield(CastleLayout& castle);
// The slingshot variant of a player castle: the castle as it is, with a slingshot standing on
// the ground before its front, the cradle's pull (9 units) clear of every piece and barrel.
CastleLayout slingshot_variant(const CastleLayout& castle, int number);

}  // namespace kb::castlegen

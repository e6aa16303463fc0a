#pragma once
// The league battles' secondary enemy castles: small outposts behind the round's main castle,
// with a soldier or two, a TNT barrel now and then and no weapons. They carry no controller (the
// round's castle counts their soldiers) and the tag the round cleaner clears.
#include <vector>

#include "content/data/castle_layout.h"

namespace kb::castlegen {

std::vector<CastleLayout> league_outposts();

}  // namespace kb::castlegen

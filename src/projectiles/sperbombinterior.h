#pragma once
// The blast of the super bomb, of the chain bomb's first strike and of TNT barrels.
#include "projectiles/blast_area.h"

namespace kb {

class Sperbombinterior : public BlastArea {
 public:
  bool& segurofuerzaexplosiongra = armed;
};

}  // namespace kb

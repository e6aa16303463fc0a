#pragma once
// The blast of the delayed and penetrating bombs, armed when they go off.
#include "projectiles/blast_area.h"

namespace kb {

class Explosion : public BlastArea {
 public:
  bool& seguro123n = armed;
};

}  // namespace kb

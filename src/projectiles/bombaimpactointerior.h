#pragma once
// The impact bomb's small blast: it pushes what can move whatever its age.
#include "projectiles/blast_area.h"

namespace kb {

class bombaimpactointerior : public BlastArea {
 public:
  bool& seguroexplosinpequena7 = armed;
};

}  // namespace kb

#pragma once
// The stone's blast: it frees what it reaches and acts for its life (1.3 s) after arming.
#include "projectiles/blast_area.h"

namespace kb {

class impactointeriorpiedra : public BlastArea {
 public:
  bool& seguroexplosinpequena7 = armed;
};

}  // namespace kb

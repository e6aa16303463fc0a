#pragma once
// One wave of the nuclear bomb: the first (radius 4.5) at once, the second and third (10 and 13)
// together a second later. Each wave's damage and push factors (fuerza1..3, dan1 of the blast
// table) are its rules, chosen by its wave number.
#include "projectiles/blast_area.h"

namespace kb {

class bombanucleinterior : public BlastArea {
 public:
  int onda1 = 1;  // which wave: 1, 2 or 3
  bool& segurofuerzaexplosiongra = armed;
};

}  // namespace kb

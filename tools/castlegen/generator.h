#pragma once
// The seeded generator of the large castle pools: from a seed and a few parameters it composes a
// castle of the kit's parts (a keep at the back, towers, gate walls and framed halls between
// them), with its soldiers, TNT and weapons. The same seed and parameters give the same castle
// on every machine (the engine's own random draws).
#include <cstdint>
#include <limits>
#include <string>

#include "castlegen/kit.h"

namespace kb::castlegen {

struct GeneratorParams {
  std::string name;
  std::uint64_t seed = 1;
  bool enemy = true;
  float x0 = 14;         // left edge
  float width = 24;      // along x
  int height_rows = 16;  // the keep's height in rows of 0.5 units
  int towers = 2;        // keep included
  int soldiers = 5;
  int weapons = 3;
  int tnt = 1;
  int spawners = 0;  // soldier-or-TNT spawner slots on the tops
  // Shares of the materials; iron goes to the footings and frames, wood to floors and halls.
  float wood = 1, stone = 2, iron = 0.5f;
  std::string landscape = "hills";
  // Cannons stand no nearer the enemy than this x (NaN: anywhere on the castle).
  float cannon_front = std::numeric_limits<float>::quiet_NaN();
  // The enemy's cannon template (its reload sets how hard the castle fights); empty: the
  // ordinary one.
  std::string cannon_template = "";
};

CastleLayout generate_castle(const GeneratorParams& p);

}  // namespace kb::castlegen

#include "castlegen/league_sets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "castlegen/generator.h"
#include "data/vocabulary.h"
#include "platform/core/random.h"

namespace kb::castlegen {

namespace {
// Behind the main castles (which end by x = 76), within every cannon's reach against the
// strongest wind, and in front of the back mountain (x = 97).
constexpr float kOutpostLeft = 77.0f;
constexpr float kOutpostRight = 85.5f;
constexpr int kOutposts = 25;
}  // namespace

std::vector<CastleLayout> league_outposts() {
  std::vector<CastleLayout> out;
  Random r(18022026);
  for (int i = 0; i < kOutposts; ++i) {
    const float t = static_cast<float>(i) / (kOutposts - 1);
    GeneratorParams p;
    p.name = "league_outpost_" + std::to_string(i + 1);
    p.enemy = true;
    p.width = std::round((4.5f + 3.5f * t + r.range_float(-0.5f, 0.5f)) * 2.0f) * 0.5f;
    p.height_rows = static_cast<int>(std::lround(7 + 7 * t + r.range_float(-1, 1)));
    p.towers = 1 + (t > 0.5f ? 1 : 0);
    p.soldiers = 1 + (t > 0.4f ? 1 : 0);
    p.weapons = 0;
    p.tnt = r.range_int(0, 99) < 40 ? 1 : 0;
    p.wood = 1.6f - t * 0.6f;
    p.stone = 1.0f + t;
    p.iron = t * 0.4f;
    p.x0 = std::min(kOutpostLeft + r.range_float(0.0f, 1.0f), kOutpostRight - p.width);
    CastleLayout layout;
    // A seed whose outpost leaves a soldier without a place gives way to the next.
    for (int tries = 0; tries < 200; ++tries) {
      p.seed = r.next_u64() % 1000000;
      layout = generate_castle(p);
      if (static_cast<int>(layout.soldiers.size()) == p.soldiers) break;
    }
    layout.tag = tags::kCanonenemigoinsta;
    layout.controller = {};
    out.push_back(std::move(layout));
  }
  return out;
}

}  // namespace kb::castlegen

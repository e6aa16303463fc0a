/*
 * Turns a table of castle sets into one parameter record per castle, and checks what was built
 * from such a record. A table row holds a range for each quantity; the castle's place in its set
 * picks a point of the range, jitter is added, and the result is rounded and fitted to its side of
 * the field. One random stream runs through the whole table, so an added draw, row or castle
 * changes what comes after it. The check compares a finished layout with its record, so that a
 * caller can reject a castle that came out short.
 */
#include "castlegen/battle_sets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/random.h"

namespace kb::castlegen {

namespace {

// The battlefield: the player's castles stand between x = -70 and -28 with the front on the
// right; the enemy's from about x = 10 (right of the centre mountain) to 110, cannons from x = 20.
constexpr float kPlayerRight = -28.5f;
constexpr float kPlayerLeft = -70.0f;
constexpr float kEnemyLeft = 10.0f;
constexpr float kEnemyRight = 110.0f;
constexpr float kEnemyCannonsFrom = 20.0f;

// The ends are the values for the first and the last castle of a set. The jitter is up to 12% of
// the span either way and the clamp keeps the result inside: {22, 26} at t = 0.5 gives 23.52 to
// 24.48, and at t = 0 nothing below 22.
struct Range {
  float lo, hi;
  float at(float t, Random& r) const {
    const float jitter = (hi - lo) * 0.12f;
    return std::clamp(lo + (hi - lo) * t + r.range_float(-jitter, jitter), lo, hi);
  }
};

struct SetShape {
  const char* stem;
  int first, count;
  bool enemy;
  Range width, height, towers, soldiers, weapons, tnt, wood, stone, iron;
};

int whole(float v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

std::vector<GeneratorParams> battle_set_params() {
  const SetShape sets[] = {
      // The player's: easy 9 and 10 sit between the owned castles 4 and 6; medium and hard grow.
      {"player_easy_",
       9,
       2,
       false,
       {22, 26},
       {14, 18},
       {2, 3},
       {6, 7},
       {4, 4},
       {1, 1},
       {1, 1},
       {2, 2},
       {0.3f, 0.6f}},
      {"player_medium_",
       1,
       10,
       false,
       {22, 34},
       {14, 22},
       {2, 4},
       {5, 8},
       {2, 4},
       {1, 2},
       {0.8f, 1.2f},
       {2, 2},
       {0.4f, 1.0f}},
      {"player_hard_",
       1,
       10,
       false,
       {30, 41},
       {20, 30},
       {3, 5},
       {7, 10},
       {4, 6},
       {1, 3},
       {0.6f, 1.0f},
       {2, 2},
       {1.0f, 2.0f}},
      // The enemy's.
      {"enemy_easy_",
       1,
       10,
       true,
       {8, 22},
       {8, 14},
       {1, 2},
       {3, 5},
       {1, 3},
       {0, 2},
       {1.2f, 2.0f},
       {1, 2},
       {0, 0.2f}},
      {"enemy_medium_",
       1,
       10,
       true,
       {18, 34},
       {12, 20},
       {2, 3},
       {5, 8},
       {3, 5},
       {1, 2},
       {0.8f, 1.2f},
       {2, 2},
       {0.3f, 0.8f}},
      {"enemy_hard_",
       1,
       20,
       true,
       {28, 62},
       {16, 30},
       {3, 6},
       {7, 12},
       {4, 7},
       {2, 4},
       {0.6f, 1.0f},
       {2, 2},
       {0.8f, 2.0f}},
  };
  std::vector<GeneratorParams> out;
  Random r(20261223);
  for (const SetShape& s : sets) {
    for (int i = 0; i < s.count; ++i) {
      // A set of one castle takes the middle of its ranges, which also avoids a division by zero.
      const float t = s.count > 1 ? static_cast<float>(i) / static_cast<float>(s.count - 1) : 0.5f;
      GeneratorParams p;
      p.name = s.stem + std::to_string(s.first + i);
      p.seed = r.next_u64() % 1000000;
      p.enemy = s.enemy;
      p.width = std::round(s.width.at(t, r) * 2.0f) * 0.5f;
      p.height_rows = whole(s.height.at(t, r));
      p.towers = whole(s.towers.at(t, r));
      p.soldiers = whole(s.soldiers.at(t, r));
      p.weapons = whole(s.weapons.at(t, r));
      // A turn battle gives its shots to up to three player cannons (two objects tagged
      // "canon1" each): the player's castles carry two or three.
      if (!s.enemy) p.weapons = std::clamp(whole(static_cast<float>(p.weapons) * 0.5f), 2, 3);
      p.tnt = whole(s.tnt.at(t, r));
      p.wood = s.wood.at(t, r);
      p.stone = s.stone.at(t, r);
      p.iron = s.iron.at(t, r);
      if (s.enemy) {
        // The left edge lies up to 6 units past x = 10, or less if the width leaves less room
        // before x = 110.
        const float room = kEnemyRight - kEnemyLeft - p.width;
        p.x0 = std::round((kEnemyLeft + r.range_float(0.0f, std::min(6.0f, room))) * 2.0f) * 0.5f;
        p.cannon_front = kEnemyCannonsFrom;
        // The harder sets reload faster.
        const std::string stem = s.stem;
        if (stem == "enemy_medium_") p.cannon_template = "cannon_enemy_medium";
        if (stem == "enemy_hard_") p.cannon_template = "cannon_enemy_hard";
      } else {
        // The front stays at -28.5 and the castle grows backwards: a width of 26 starts at -54.5.
        // A width over 41.5 would pass -70, so it is cut to what fits.
        p.x0 = std::max(kPlayerLeft, kPlayerRight - p.width);
        p.width = kPlayerRight - p.x0;
      }
      out.push_back(p);
    }
  }
  return out;
}

bool complete(const GeneratorParams& p, const CastleLayout& layout) {
  // Placement leaves out cannons and soldiers it finds no room for without reporting an error, so
  // the counts are the test. TNT is not compared.
  if (static_cast<int>(layout.weapons.size()) != p.weapons) return false;
  if (static_cast<int>(layout.soldiers.size()) != p.soldiers) return false;
  for (const LayoutSlot& w : layout.weapons)
    if (p.enemy && (w.position.x < kEnemyCannonsFrom || w.position.x > kEnemyRight)) return false;
  return true;
}

}  // namespace kb::castlegen

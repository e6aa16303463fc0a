/*
 * Measures a finished castle's extent along x and appends one ground-level weapon slot beyond it:
 * a shield generator past the back or a slingshot past the front.
 */
#include "castlegen/slingshot.h"

#include <algorithm>
#include <string>

namespace kb::castlegen {

namespace {

// How far the slingshot's footing stands before the castle's front: the cradle's full pull
// (9 units) and a little more.
constexpr float kPullRoom = 9.5f;
constexpr float kShieldBehind = 1.3f;

float front(const CastleLayout& c) {
  float x = -1e9f;
  // Positions are centres: a piece 2 wide at x = -31 reaches -30, which puts the slingshot at
  // -20.5.
  for (const LayoutPiece& p : c.pieces) x = std::max(x, p.position.x + 0.5f * p.size.x);
  for (const LayoutSlot& t : c.tnt) x = std::max(x, t.position.x + 0.4f);
  return x;
}

float back(const CastleLayout& c) {
  float x = 1e9f;
  for (const LayoutPiece& p : c.pieces) x = std::min(x, p.position.x - 0.5f * p.size.x);
  return x;
}

}  // namespace

// The order fixes the output names, since the caller numbers by index even when it skips a missing
// layout; inserting a name renumbers those after it.
const std::vector<std::string>& slingshot_pairs() {
  static const std::vector<std::string> names = {
      "cannon_1",  "cannon_2",  "cannon_3",  "cannon_4", "cannon_5", "cannon_6",
      "cannon_7",  "cannon_8",  "laser_1",   "laser_2",  "laser_3",  "laser_4",
      "missile_1", "missile_2", "missile_3", "missile_4"};
  return names;
}

void add_shield(CastleLayout& castle) {
  castle.weapons.push_back({"shield_generator", {back(castle) - kShieldBehind, 0.0f}, 0.0f});
}

CastleLayout slingshot_variant(const CastleLayout& castle, int number) {
  CastleLayout out = castle;
  out.name = "slingshot_" + std::to_string(number);
  // Weapons don't count towards the front, so a shield added earlier leaves this spot unchanged.
  out.weapons.push_back({"slingshot_player", {front(castle) + kPullRoom, 0.0f}, 0.0f});
  return out;
}

}  // namespace kb::castlegen

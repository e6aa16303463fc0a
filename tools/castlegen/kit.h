#pragma once
// Building blocks for castle layouts: masonry walls and towers laid in running bond, windows and
// gates with lintels over them, battlements, timber-framed halls of columns and floors, roofs,
// flags, soldiers, cannons and TNT. Every block stands on the ground or on what was built before,
// and no two pieces overlap. The owned castles are composed from these blocks by hand; the
// generator draws the compositions of the enemy pools from a seed.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/data/castle_layout.h"

namespace kb::castlegen {

// Which material a masonry block is: by its row (0 at the bottom) and its place in the row.
using MaterialOf = std::function<std::string(int row, int index)>;
MaterialOf all(const std::string& material);
// Iron for the bottom `iron_rows` rows, then stone.
MaterialOf iron_footed(int iron_rows);

struct Opening {
  float x0 = 0, x1 = 0;    // the gap
  int row0 = 0, rows = 0;  // rows left open, from the bottom
  std::string lintel = "wood";
};

struct Kit {
  CastleLayout layout;
  bool enemy = false;
  std::string cannon_template;  // the enemy's (empty: "cannon_enemy")
  float row_height = 0.5f;
  float block = 1.0f;  // a masonry block's length

  explicit Kit(bool enemy_side);

  int piece(const std::string& material, Vec2 size, Vec2 centre, const std::string& shape = "box");
  // Rows of blocks between x0 and x1 from y0 up, openings left free; returns the top.
  float masonry(float x0, float x1, float y0, int rows, const MaterialOf& material,
                const std::vector<Opening>& openings = {});
  // Merlons along a top from x0 to x1 (a merlon at each end).
  void battlements(float x0, float x1, float y, const std::string& material = "stone");
  // One storey of a framed hall: columns across [x0, x1] at most `span` apart, a floor on top.
  // Returns the floor's top; `bays` gets the free spans between columns (for soldiers).
  float storey(float x0, float x1, float y0, float height, const std::string& column,
               const std::string& floor, float span, std::vector<std::pair<float, float>>* bays);
  // A roof on a top from x0 to x1; returns the apex.
  Vec2 roof(float x0, float x1, float y, float height, const std::string& material);

  void soldier(float x, float floor);
  void cannon(float x, float floor);
  void tnt(float x, float floor);
  // A flag whose pole stands at (x, y), riding on piece `on`.
  void flag(float x, float y, int on);

  // Gathered for the soldiers and cannons: a top surface [x0, x1] at height y.
  struct Top {
    float x0, x1, y;
  };
  std::vector<Top> tops;
  void add_top(float x0, float x1, float y) { tops.push_back({x0, x1, y}); }
};

}  // namespace kb::castlegen

namespace kb::castlegen {

// --- the larger parts castles are made of; each stands on the ground (y = 0) from x0 to x0 + w

struct TowerStyle {
  MaterialOf material = all("stone");
  int rows = 8;      // of 0.5 units
  int rooms = 0;     // openings with a soldier inside, from the bottom up
  std::string roof;  // "wood", "stone" or "" (flat)
  bool flag = false;
  bool battlements = true;  // when flat
  bool open_top = false;    // merlons at the ends only, room for cannons and soldiers
  int soldiers_on_top = 0;
  bool cannon_on_top = false;
};

struct WallStyle {
  MaterialOf material = all("stone");
  int rows = 4;
  bool gate = false;
  std::string lintel = "wood";
  bool battlements = true;
  bool open_top = true;  // merlons at the ends only, room for cannons and soldiers
  int cannons_on_top = 0;
  int soldiers_in_gate = 0;
};

struct HallStyle {
  int storeys = 1;
  float storey_height = 2.0f;
  std::string column = "stone";
  std::string floor = "wood";
  int soldiers = 1;  // spread over the storeys' bays
  int cannons_on_top = 0;
  int tnt = 0;
  bool battlements = false;
  std::string roof;  // over the whole top instead of cannons
  bool flag = false;
};

// Each returns the height of its top.
float tower(Kit& k, float x0, float w, const TowerStyle& s);
float wall(Kit& k, float x0, float w, const WallStyle& s);
float hall(Kit& k, float x0, float w, const HallStyle& s);
// Spreads n items over [x0, x1] keeping `clear` free around each; returns their centres.
std::vector<float> spread(float x0, float x1, int n, float clear);

}  // namespace kb::castlegen

namespace kb::castlegen {

// Puts cannons, then soldiers, then TNT on the free tops gathered so far, front tops first (the
// side that faces the enemy), each keeping its own room. Cannons stand no nearer the enemy than
// `cannon_front` (for the enemy: at x >= it; for the player: at x <= it). Returns how many
// cannons and soldiers found a place.
std::pair<int, int> place_on_tops(Kit& k, int cannons, int soldiers, int tnt = 0,
                                  float cannon_front = std::numeric_limits<float>::quiet_NaN());

}  // namespace kb::castlegen

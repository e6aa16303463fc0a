// The eight cannon castles the player can own, composed by hand from the kit's parts. Each is
// stronger than the one before, as its price says: wider and taller, more stone, then iron, more
// cannons and soldiers. Three cannons at most: a turn battle gives its shots to the panels of up
// to three cannons (two objects tagged "canon1" each). The player's castles stand between
// x = -70 and -30, the front (towards the enemy) on the right.
#include "castlegen/owned.h"

namespace kb::castlegen {

namespace {

struct Builder {
  Kit k{false};
  float x;
  explicit Builder(float left) : x(left) {}
  void tower(float w, const TowerStyle& s) {
    castlegen::tower(k, x, w, s);
    x += w;
  }
  void wall(float w, const WallStyle& s) {
    castlegen::wall(k, x, w, s);
    x += w;
  }
  void hall(float w, const HallStyle& s) {
    castlegen::hall(k, x, w, s);
    x += w;
  }
};

TowerStyle tower_style(int rows, MaterialOf m, int rooms, std::string roof, bool flag) {
  TowerStyle s;
  s.rows = rows;
  s.material = std::move(m);
  s.rooms = rooms;
  s.roof = std::move(roof);
  s.flag = flag;
  s.open_top = s.roof.empty();  // flat towers carry cannons
  return s;
}

WallStyle wall_style(int rows, MaterialOf m, bool gate = false, std::string lintel = "wood",
                     int guards = 0) {
  WallStyle s;
  s.rows = rows;
  s.material = std::move(m);
  s.gate = gate;
  s.lintel = std::move(lintel);
  s.soldiers_in_gate = guards;
  return s;
}

HallStyle hall_style(int storeys, std::string column, std::string floor, int soldiers,
                     int tnt = 0) {
  HallStyle s;
  s.storeys = storeys;
  s.column = std::move(column);
  s.floor = std::move(floor);
  s.soldiers = soldiers;
  s.tnt = tnt;
  return s;
}

CastleLayout finish(Builder& b, int cannons, int top_soldiers) {
  place_on_tops(b.k, cannons, top_soldiers);
  return b.k.layout;
}

}  // namespace

std::vector<CastleLayout> owned_cannon_castles() {
  std::vector<CastleLayout> out;
  {  // 1: a wooden outpost with a small stone tower.
    Builder b(-42);
    b.tower(2, tower_style(8, all("stone"), 0, "wood", true));
    b.hall(6, hall_style(1, "wood", "wood", 2));
    auto w = wall_style(4, all("wood"));
    b.wall(4, w);
    out.push_back(finish(b, 2, 1));
  }
  {  // 2: stone tower, a two-storey hall, a gate and a front tower.
    Builder b(-46);
    b.tower(2.5f, tower_style(10, all("stone"), 1, "wood", true));
    b.hall(6, hall_style(2, "stone", "wood", 2));
    b.wall(4, wall_style(6, all("stone"), true, "wood", 1));
    auto t = tower_style(8, all("stone"), 0, "", false);
    t.open_top = true;
    b.tower(3, t);
    out.push_back(finish(b, 2, 0));
  }
  {  // 3: two towers, a gate wall, a hall.
    Builder b(-50);
    b.tower(3, tower_style(12, all("stone"), 1, "stone", true));
    b.wall(4, wall_style(6, all("stone"), true, "iron", 1));
    b.hall(8, hall_style(2, "stone", "wood", 2));
    b.wall(2, wall_style(5, all("stone")));
    b.tower(3, tower_style(10, all("stone"), 1, "", false));
    out.push_back(finish(b, 2, 0));
  }
  {  // 4: a tall keep, a three-storey hall, a guarded gate.
    Builder b(-54);
    b.tower(3.5f, tower_style(16, all("stone"), 2, "stone", true));
    b.hall(6, hall_style(3, "stone", "wood", 2));
    b.wall(5, wall_style(8, all("stone"), true, "iron", 1));
    b.hall(6, hall_style(2, "stone", "iron", 1, 1));
    b.tower(3.5f, tower_style(12, all("stone"), 1, "", false));
    out.push_back(finish(b, 3, 0));
  }
  {  // 5: iron footings appear.
    Builder b(-58);
    b.tower(3.5f, tower_style(18, iron_footed(2), 2, "wood", true));
    b.wall(4, wall_style(10, iron_footed(2)));
    b.hall(8, hall_style(3, "stone", "wood", 3));
    b.wall(5, wall_style(8, iron_footed(1), true, "iron", 1));
    b.hall(4, hall_style(2, "iron", "iron", 1));
    b.tower(3.5f, tower_style(14, iron_footed(2), 1, "", false));
    out.push_back(finish(b, 3, 0));
  }
  {  // 6: two keeps.
    Builder b(-62);
    b.tower(4, tower_style(22, iron_footed(3), 3, "stone", true));
    b.hall(7, hall_style(3, "stone", "iron", 2, 1));
    b.wall(6, wall_style(10, iron_footed(2), true, "iron", 1));
    b.tower(3, tower_style(16, iron_footed(2), 1, "wood", true));
    b.hall(8.5f, hall_style(3, "iron", "wood", 2));
    b.tower(3.5f, tower_style(14, iron_footed(3), 1, "", false));
    out.push_back(finish(b, 3, 0));
  }
  {  // 7: a great keep behind curtain walls.
    Builder b(-66);
    b.tower(3, tower_style(18, iron_footed(3), 2, "wood", true));
    b.wall(3, wall_style(12, iron_footed(3)));
    b.tower(5, tower_style(26, iron_footed(4), 3, "stone", true));
    b.hall(9, hall_style(3, "iron", "iron", 3, 1));
    b.wall(6, wall_style(10, iron_footed(4), true, "iron", 1));
    b.tower(3, tower_style(14, iron_footed(4), 1, "wood", true));
    b.wall(3, wall_style(8, iron_footed(4)));
    b.tower(4, tower_style(16, iron_footed(4), 1, "", false));
    out.push_back(finish(b, 3, 0));
  }
  {  // 8: the fortress: iron-footed keeps, an iron hall, two gates.
    Builder b(-70);
    b.tower(4, tower_style(22, iron_footed(4), 2, "stone", true));
    b.wall(4.5f, wall_style(14, iron_footed(4), true, "iron", 1));
    b.tower(5, tower_style(30, iron_footed(6), 3, "stone", true));
    b.hall(8, hall_style(4, "iron", "iron", 3, 2));
    b.wall(5.5f, wall_style(12, iron_footed(6), true, "iron", 1));
    b.tower(3.5f, tower_style(20, iron_footed(6), 2, "stone", true));
    b.wall(4, wall_style(10, iron_footed(6)));
    b.tower(5.5f, tower_style(18, all("iron"), 2, "", false));
    out.push_back(finish(b, 3, 0));
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i].name = "cannon_" + std::to_string(i + 1);
  return out;
}

}  // namespace kb::castlegen

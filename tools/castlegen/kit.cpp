/*
 * Turns sizes and styles into the pieces, soldiers, cannons, TNT and flags of one castle layout.
 * The basic methods append to the layout's lists; tower, wall and hall use them to raise one part
 * from y = 0 and return its height, and they register the surface left open as a top, unless a
 * roof or full battlements cover it. place_on_tops then fills those tops from the front. It has to
 * run after the parts are laid, because it checks lines of fire against the pieces present. Flags
 * refer to pieces by index, so pieces must not be removed or reordered.
 */
#include "castlegen/kit.h"

#include <algorithm>
#include <cmath>

#include "data/vocabulary.h"

namespace kb::castlegen {

MaterialOf all(const std::string& material) {
  return [material](int, int) { return material; };
}

MaterialOf iron_footed(int iron_rows) {
  return [iron_rows](int row, int) { return row < iron_rows ? std::string("iron") : "stone"; };
}

Kit::Kit(bool enemy_side) : enemy(enemy_side) {
  layout.side = enemy ? "enemy" : "player";
  layout.tag = enemy ? tags::kCastilloenemigo : tags::kCastillomio;
  layout.controller.name = enemy ? "cabar" : "cabarnuetro";
  if (!enemy) {
    SlotValue gold;
    gold.kind = SlotField::Integer;
    gold.integer = 0;
    layout.controller.fields["oronuestrobatallahora"] = gold;
  }
  layout.landscape = "hills";
}

int Kit::piece(const std::string& material, Vec2 size, Vec2 centre, const std::string& shape) {
  LayoutPiece p;
  p.material = material;
  p.shape = shape;
  p.size = size;
  p.position = centre;
  layout.pieces.push_back(p);
  return static_cast<int>(layout.pieces.size()) - 1;
}

// Lays the rows from the bottom up and returns the height of the upper edge. The material is asked
// by row, counted from 0, and by a block index that restarts in each row and runs on across
// openings.
float Kit::masonry(float x0, float x1, float y0, int rows, const MaterialOf& material,
                   const std::vector<Opening>& openings) {
  const float rh = row_height;
  for (int r = 0; r < rows; ++r) {
    const float yc = y0 + (static_cast<float>(r) + 0.5f) * rh;
    // What this row leaves free (openings) and where lintels close them.
    std::vector<std::pair<float, float>> taken;
    for (const Opening& o : openings) {
      if (r >= o.row0 && r < o.row0 + o.rows) taken.push_back({o.x0, o.x1});
      if (r == o.row0 + o.rows) {
        // The row right above an opening gets one lintel reaching 0.5 past each side, cut at the
        // wall's ends: an opening from 1 to 2 in a wall from 0 to 3 gets a lintel from 0.5 to 2.5.
        const float l0 = std::max(x0, o.x0 - 0.5f), l1 = std::min(x1, o.x1 + 0.5f);
        piece(o.lintel, {l1 - l0, rh}, {(l0 + l1) * 0.5f, yc});
        taken.push_back({l0, l1});
      }
    }
    std::sort(taken.begin(), taken.end());
    std::vector<std::pair<float, float>> segments;
    float at = x0;
    for (auto [a, b] : taken) {
      if (a > at + 1e-3f) segments.push_back({at, a});
      // The larger end wins, so that overlapping spans do not move the sweep back.
      at = std::max(at, b);
    }
    if (x1 > at + 1e-3f) segments.push_back({at, x1});
    const float shift = (r % 2) ? block * 0.5f : 0.0f;
    int index = 0;
    for (auto [s0, s1] : segments) {
      std::vector<float> cuts = {s0};
      // The joints sit on a grid measured from x0, not from the segment, so they keep their rhythm
      // across an opening.
      const float first = x0 + shift + std::ceil((s0 - x0 - shift) / block) * block;
      // A joint within 0.24 of a segment's end is left out; the end block gets longer instead of
      // leaving a sliver.
      for (float c = first; c < s1; c += block)
        if (c > cuts.back() + 0.24f && c < s1 - 0.24f) cuts.push_back(c);
      cuts.push_back(s1);
      for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float a = cuts[i], b = cuts[i + 1];
        if (b - a < 0.1f) continue;
        piece(material(r, index++), {b - a, rh}, {(a + b) * 0.5f, yc});
      }
    }
  }
  return y0 + static_cast<float>(rows) * rh;
}

void Kit::battlements(float x0, float x1, float y, const std::string& material) {
  const float m = 0.5f;
  // At least two merlons, flush with both ends, which also keeps count - 1 above zero. A width of
  // 3 gives four, 0.833 apart, with gaps of 0.333.
  const int count = std::max(2, static_cast<int>(std::floor((x1 - x0 + 0.5f) / 1.0f)) + 1);
  const float step = (x1 - x0 - m) / static_cast<float>(count - 1);
  for (int i = 0; i < count; ++i) {
    const float xc = x0 + m * 0.5f + step * static_cast<float>(i);
    piece(material, {m, 0.5f}, {xc, y + 0.25f});
  }
}

// The span is the largest distance allowed between column centres: a width of 6 with 0.4 columns
// and span 2 needs 5.6 / 2, rounded up to 3 intervals of 1.867. The clear gaps between columns are
// appended to bays if it is given. The returned height is the floor's upper face, where the next
// storey can start.
float Kit::storey(float x0, float x1, float y0, float height, const std::string& column,
                  const std::string& floor, float span,
                  std::vector<std::pair<float, float>>* bays) {
  const float cw = column == "iron" ? 0.4f : column == "wood" ? 0.4f : 0.5f;
  const float ft = floor == "iron" ? 0.35f : floor == "stone" ? 0.5f : 0.4f;
  const int intervals = std::max(1, static_cast<int>(std::ceil((x1 - x0 - cw) / span)));
  const float step = (x1 - x0 - cw) / static_cast<float>(intervals);
  std::vector<float> xs;
  for (int i = 0; i <= intervals; ++i) xs.push_back(x0 + cw * 0.5f + step * static_cast<float>(i));
  for (float x : xs) piece(column, {cw, height}, {x, y0 + height * 0.5f});
  if (bays)
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
      bays->push_back({xs[i] + cw * 0.5f, xs[i + 1] - cw * 0.5f});
  const float fy = y0 + height + ft * 0.5f;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    // Slabs meet over the column centres, so their ends rest on columns, and the outer ones reach
    // the part's edges. With one interval a single slab covers x0 to x1.
    const float a = i == 0 ? x0 : xs[i];
    const float b = i + 2 == xs.size() ? x1 : xs[i + 1];
    piece(floor, {b - a, ft}, {(a + b) * 0.5f, fy});
  }
  return y0 + height + ft;
}

Vec2 Kit::roof(float x0, float x1, float y, float height, const std::string& material) {
  piece(material, {x1 - x0, height}, {(x0 + x1) * 0.5f, y + height * 0.5f}, "roof");
  return {(x0 + x1) * 0.5f, y + height};
}

void Kit::soldier(float x, float floor) {
  layout.soldiers.push_back({enemy ? "soldier_enemy" : "soldier_player", {x, floor + 0.4f}, 0});
}

void Kit::cannon(float x, float floor) {
  const std::string name =
      enemy ? (cannon_template.empty() ? "cannon_enemy" : cannon_template) : "cannon_player";
  layout.weapons.push_back({name, {x, floor + 0.35f}, 0});
}

void Kit::tnt(float x, float floor) {
  layout.tnt.push_back({"tnt", {x, floor + 0.4f}, 0});
}

void Kit::flag(float x, float y, int on) {
  LayoutDecor d;
  d.sprite = enemy ? "flag_red" : "flag_blue";
  d.flip = enemy;
  d.position = {enemy ? x - 0.29f : x + 0.29f, y + 0.46f};
  d.on = on;
  layout.decor.push_back(d);
}

}  // namespace kb::castlegen

namespace kb::castlegen {

// Cuts the width, less half of clear at each end, into n equal cells and returns their middles
// from left to right: 0 to 3 with two items and clear 0.2 gives 0.8 and 2.2. A width below clear
// gives no places, so the caller's items are left out.
std::vector<float> spread(float x0, float x1, int n, float clear) {
  std::vector<float> out;
  if (n <= 0 || x1 - x0 < clear) return out;
  const float usable = (x1 - x0 - clear);
  for (int i = 0; i < n; ++i)
    out.push_back(x0 + clear * 0.5f +
                  usable * (static_cast<float>(i) + 0.5f) / static_cast<float>(n));
  return out;
}

float tower(Kit& k, float x0, float w, const TowerStyle& s) {
  const float x1 = x0 + w;
  std::vector<Opening> rooms;
  // Rooms: a soldier-high opening every four rows, from the third row up, in the middle.
  const float cx = (x0 + x1) * 0.5f;
  for (int i = 0; i < s.rooms; ++i) {
    Opening o;
    o.x0 = cx - 0.5f;
    o.x1 = cx + 0.5f;
    o.row0 = 2 + 4 * i;
    o.rows = 2;
    o.lintel = "stone";
    // At least one row has to lie over the lintel, and the lintel itself is 2 units wide. With 12
    // rows, rooms start at rows 2 and 6; a third at row 10 would need at least 14.
    if (o.row0 + o.rows + 1 >= s.rows || w < 2.0f) break;
    rooms.push_back(o);
    k.soldier(cx, static_cast<float>(o.row0) * k.row_height);
  }
  const float top = k.masonry(x0, x1, 0.0f, s.rows, s.material, rooms);
  const int top_piece = static_cast<int>(k.layout.pieces.size()) - 1;
  // A roof ends the work early: no merlons, nothing on top and no top registered for
  // place_on_tops.
  if (!s.roof.empty()) {
    const float h = std::clamp(w * 0.6f, 0.8f, 2.0f);
    const Vec2 apex = k.roof(x0, x1, top, h, s.roof);
    if (s.flag) k.flag(apex.x, apex.y - 0.1f, static_cast<int>(k.layout.pieces.size()) - 1);
    return apex.y;
  }
  float free0 = x0, free1 = x1;
  // The index the first merlon will get. Merlons are laid from left to right, so the first and
  // last are the outermost ones.
  const int first_merlon = static_cast<int>(k.layout.pieces.size());
  const bool open = s.open_top || s.cannon_on_top || s.soldiers_on_top > 0;
  if (s.battlements) {
    if (open) {
      k.piece("stone", {0.5f, 0.5f}, {x0 + 0.25f, top + 0.25f});
      k.piece("stone", {0.5f, 0.5f}, {x1 - 0.25f, top + 0.25f});
      free0 = x0 + 0.5f;
      free1 = x1 - 0.5f;
    } else {
      k.battlements(x0, x1, top);
    }
  }
  const int last_merlon = static_cast<int>(k.layout.pieces.size()) - 1;
  const int items = (s.cannon_on_top ? 1 : 0) + s.soldiers_on_top;
  const std::vector<float> at = spread(free0, free1, items, 0.2f);
  for (std::size_t i = 0; i < at.size(); ++i) {
    // The places run from left to right, so the cannon gets the rightmost.
    if (s.cannon_on_top && i + 1 == at.size())
      k.cannon(at[i], top);
    else
      k.soldier(at[i], top);
  }
  // The flag flies from the back corner, away from the enemy.
  if (s.flag) {
    const float fx = k.enemy ? x1 - 0.25f : x0 + 0.25f;
    if (s.battlements)
      k.flag(fx, top + 0.5f, k.enemy ? last_merlon : first_merlon);
    else
      k.flag(fx, top, top_piece);
  }
  if (open || !s.battlements) k.add_top(free0, free1, top);
  return top;
}

float wall(Kit& k, float x0, float w, const WallStyle& s) {
  const float x1 = x0 + w;
  std::vector<Opening> gates;
  if (s.gate && s.rows >= 5) {
    Opening g;
    const float cx = (x0 + x1) * 0.5f;
    g.x0 = cx - 0.75f;
    g.x1 = cx + 0.75f;
    g.row0 = 0;
    // The gate stays a row short of the top so that its lintel has a row to sit in: a wall of five
    // rows gets a gate of four with the lintel in the top row.
    g.rows = std::min(4, s.rows - 1);
    g.lintel = s.lintel;
    gates.push_back(g);
    for (float x : spread(g.x0, g.x1, s.soldiers_in_gate, 0.1f)) k.soldier(x, 0.0f);
  }
  const float top = k.masonry(x0, x1, 0.0f, s.rows, s.material, gates);
  float free0 = x0, free1 = x1;
  // Full battlements would fill the top, so an open one has merlons only at its corners and is
  // registered between them.
  const bool open = s.open_top || s.cannons_on_top > 0;
  if (s.battlements) {
    if (open) {
      k.piece("stone", {0.5f, 0.5f}, {x0 + 0.25f, top + 0.25f});
      k.piece("stone", {0.5f, 0.5f}, {x1 - 0.25f, top + 0.25f});
      free0 += 0.5f;
      free1 -= 0.5f;
    } else {
      k.battlements(x0, x1, top);
    }
  }
  for (float x : spread(free0, free1, s.cannons_on_top, 1.2f)) k.cannon(x, top);
  if (open || !s.battlements) k.add_top(free0, free1, top);
  return top;
}

float hall(Kit& k, float x0, float w, const HallStyle& s) {
  const float x1 = x0 + w;
  float y = 0.0f;
  std::vector<std::pair<float, std::pair<float, float>>> bays;  // floor, bay
  for (int i = 0; i < s.storeys; ++i) {
    std::vector<std::pair<float, float>> b;
    const float top = k.storey(x0, x1, y, s.storey_height, s.column, s.floor, 2.0f, &b);
    for (auto bay : b) bays.push_back({y, bay});
    y = top;
  }
  // Soldiers first in the lowest bays nearest the middle; TNT in the bays left over.
  std::stable_sort(bays.begin(), bays.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    const float c = (x0 + x1) * 0.5f;
    // The sort is stable, so bays that compare equal keep their left-to-right order.
    return std::fabs((a.second.first + a.second.second) * 0.5f - c) <
           std::fabs((b.second.first + b.second.second) * 0.5f - c);
  });
  std::size_t next = 0;
  for (int i = 0; i < s.soldiers && !bays.empty(); ++i, ++next) {
    const auto& [floor, bay] = bays[next % bays.size()];
    // When soldiers outnumber bays they go round again, moved off the bay's middle: with four bays
    // the fifth soldier returns to the first bay, 0.45 to the right, and the ninth stands 0.45 to
    // the left.
    const int round = static_cast<int>(next / bays.size());
    const float cx = (bay.first + bay.second) * 0.5f + (round % 2 ? 0.45f : -0.45f) * (round > 0);
    k.soldier(cx, floor);
  }
  // The index carries on from the soldiers, so TNT gets only bays without one, and what finds no
  // bay is left out.
  for (int i = 0; i < s.tnt && next < bays.size(); ++i, ++next) {
    const auto& [floor, bay] = bays[next];
    k.tnt((bay.first + bay.second) * 0.5f, floor);
  }
  if (!s.roof.empty()) {
    const Vec2 apex = k.roof(x0, x1, y, std::clamp(w * 0.4f, 0.8f, 2.0f), s.roof);
    if (s.flag) k.flag(apex.x, apex.y - 0.1f, static_cast<int>(k.layout.pieces.size()) - 1);
    return apex.y;
  }
  float free0 = x0, free1 = x1;
  if (s.battlements) {
    k.piece("stone", {0.5f, 0.5f}, {x0 + 0.25f, y + 0.25f});
    k.piece("stone", {0.5f, 0.5f}, {x1 - 0.25f, y + 0.25f});
    free0 += 0.5f;
    free1 -= 0.5f;
  }
  for (float x : spread(free0, free1, s.cannons_on_top, 1.2f)) k.cannon(x, y);
  k.add_top(free0, free1, y);
  return y;
}

}  // namespace kb::castlegen

namespace kb::castlegen {

std::pair<int, int> place_on_tops(Kit& k, int cannons, int soldiers, int tnt, float cannon_front) {
  // A copy, so the sort leaves k.tops in laying order, which generate_castle uses for its
  // spawners.
  std::vector<Kit::Top> tops = k.tops;
  // The front faces the enemy: right for the player, left for the enemy.
  std::sort(tops.begin(), tops.end(), [&](const Kit::Top& a, const Kit::Top& b) {
    return k.enemy ? a.x0 < b.x0 : a.x1 > b.x1;
  });
  int placed_cannons = 0, placed_soldiers = 0;
  std::vector<float> used(tops.size(), 0.0f);  // taken from the front end of each top
  auto take = [&](float room, auto place) {
    for (std::size_t i = 0; i < tops.size(); ++i) {
      const float len = tops[i].x1 - tops[i].x0;
      if (len - used[i] < room) continue;
      const float c =
          k.enemy ? tops[i].x0 + used[i] + room * 0.5f : tops[i].x1 - used[i] - room * 0.5f;
      used[i] += room;
      place(c, tops[i].y);
      return true;
    }
    return false;
  };
  // A cannon needs a clear line of fire over its own castle. The player's: nothing ahead of it
  // may stand above a 35 degree line from its barrel, or the player would have to fire nearly
  // straight up. The enemy's fires its first shots flat (7 to 15 degrees up): nothing
  // ahead of it may stand above a 10 degree line, or those shots break its own walls. Where no
  // top is clear, the player's cannons go where there is room after all; the enemy's do not
  // (fewer are placed, and the castle's caller tries another seed).
  auto clear = [&](float c, float y) {
    const float barrel = y + 0.6f;
    const float slope = std::tan((k.enemy ? 10.0f : 35.0f) * 3.14159265f / 180.0f);
    for (const LayoutPiece& p : k.layout.pieces) {
      // A quarter turn swaps the piece's width and height; other rotations are measured as if
      // unturned.
      const bool turned = std::fabs(std::fmod(std::fabs(p.rotation), 180.0f) - 90.0f) < 1.0f;
      const float hw = (turned ? p.size.y : p.size.x) * 0.5f;
      const float hh = (turned ? p.size.x : p.size.y) * 0.5f;
      const float ahead =
          k.enemy ? (c - 0.65f) - (p.position.x + hw) : p.position.x - hw - (c + 0.65f);
      // Pieces beside or behind the cannon and those no higher than its barrel do not matter. One
      // rising 1 unit above the barrel must be about 1.43 ahead for the player, 5.67 for the
      // enemy.
      if (ahead < 0 || p.position.y + hh <= barrel) continue;
      if (p.position.y + hh - barrel > ahead * slope) return false;
    }
    return true;
  };
  // One cannon per top first, then more where there is room; clear tops before the others.
  for (int round = 0; round < (k.enemy ? 4 : 8) && placed_cannons < cannons; ++round)
    for (std::size_t i = 0; i < tops.size() && placed_cannons < cannons; ++i) {
      const float len = tops[i].x1 - tops[i].x0;
      // Rounds 0 and 4 take only untouched tops. Rounds 4 to 7, which the enemy does not have,
      // skip the line-of-fire test.
      if ((round == 0 || round == 4) && used[i] > 0) continue;
      // Only NaN differs from itself, so NaN turns this limit off. The strip ahead of the line
      // counts as used, which keeps later soldiers and TNT off it too: with the line at 20, an
      // enemy top starting at 17 loses 2.35 and its first cannon is centred on 20.
      if (cannon_front == cannon_front) {  // keep the front clear of cannons
        const float ahead =
            k.enemy ? cannon_front - 0.65f - tops[i].x0 : tops[i].x1 - (cannon_front + 0.65f);
        if (ahead > used[i]) used[i] = std::min(len, ahead);
      }
      if (len - used[i] < 1.3f) continue;
      const float c = k.enemy ? tops[i].x0 + used[i] + 0.65f : tops[i].x1 - used[i] - 0.65f;
      if (round < 4 && !clear(c, tops[i].y)) continue;
      used[i] += 1.3f;
      k.cannon(c, tops[i].y);
      ++placed_cannons;
    }
  for (int s = 0; s < soldiers; ++s)
    if (take(0.6f, [&](float x, float y) { k.soldier(x, y); })) ++placed_soldiers;
  // TNT without room is left out, and the returned counts do not show it.
  for (int t = 0; t < tnt; ++t) take(0.7f, [&](float x, float y) { k.tnt(x, y); });
  return {placed_cannons, placed_soldiers};
}

}  // namespace kb::castlegen

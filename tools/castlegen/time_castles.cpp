// The monuments and the castles on mountains, composed by hand from the kit's parts.
#include "castlegen/time_castles.h"

#include <string>

#include "data/vocabulary.h"

namespace kb::castlegen {

namespace {

// A block of masonry standing on y0; with `open` its whole top is a place for soldiers and
// cannons (leave it closed where something else will stand on it).
float block(Kit& k, float x0, float x1, float y0, int rows, const MaterialOf& m, bool open = true) {
  const float top = k.masonry(x0, x1, y0, rows, m);
  if (open) k.add_top(x0, x1, top);
  return top;
}

// A stepped mass: `count` blocks of `rows` each, every one `inset` narrower on both sides; the
// ledges the steps leave and the top are the places to stand. With `keep_top` the top is left
// for what will stand on it.
float steps(Kit& k, float x0, float x1, int count, int rows, float inset, const MaterialOf& m,
            bool keep_top = false) {
  float y = 0;
  for (int i = 0; i < count && x1 - x0 > 0.9f; ++i) {
    const bool last = i + 1 == count || x1 - x0 - 2 * inset <= 0.9f;
    y = block(k, x0, x1, y, rows, m, false);
    if (!last) {
      k.add_top(x0, x0 + inset, y);
      k.add_top(x1 - inset, x1, y);
    } else if (!keep_top) {
      k.add_top(x0, x1, y);
    }
    x0 += inset;
    x1 -= inset;
  }
  return y;
}

TowerStyle tower_of(int rows, MaterialOf m, int rooms, std::string roof, bool flag) {
  TowerStyle s;
  s.rows = rows;
  s.material = std::move(m);
  s.rooms = rooms;
  s.roof = std::move(roof);
  s.flag = flag;
  s.open_top = s.roof.empty();
  return s;
}

HallStyle hall_of(int storeys, std::string column, std::string floor, int soldiers,
                  std::string roof = "") {
  HallStyle s;
  s.storeys = storeys;
  s.column = std::move(column);
  s.floor = std::move(floor);
  s.soldiers = soldiers;
  s.roof = std::move(roof);
  return s;
}

WallStyle wall_of(int rows, MaterialOf m, bool gate, int guards = 0) {
  WallStyle s;
  s.rows = rows;
  s.material = std::move(m);
  s.gate = gate;
  s.soldiers_in_gate = guards;
  s.lintel = "stone";
  return s;
}

enum class Slot { None, SoldierOrTnt, CannonOrTnt };

// A spawner slot on the back-most top with room for it, kept from the soldiers and cannons.
void spawner_slot(Kit& k, Slot slot) {
  if (slot == Slot::None || k.tops.size() < 2) return;
  std::size_t best = k.tops.size();
  for (std::size_t i = 0; i < k.tops.size(); ++i)
    if (k.tops[i].x1 - k.tops[i].x0 >= 1.4f &&
        (best == k.tops.size() || k.tops[i].x1 > k.tops[best].x1))
      best = i;
  if (best == k.tops.size()) return;
  Kit::Top t = k.tops[best];
  k.tops.erase(k.tops.begin() + static_cast<std::ptrdiff_t>(best));
  LayoutSpawner s;
  auto set = [&](const char* key, SlotField kind, std::string text, Vec2 place) {
    SlotValue v;
    v.kind = kind;
    v.text = std::move(text);
    v.place = place;
    s.behaviour.fields[key] = v;
  };
  if (slot == Slot::SoldierOrTnt) {
    s.behaviour.name = "estacreadortntysoldados";
    set("crearsoldado", SlotField::Template, "soldier_enemy", {});
    set("crearuntnt", SlotField::Template, "tnt", {});
    set("dosbarrilesvertical", SlotField::Template, "tnt_pair", {});
    set("posicionsoldado", SlotField::Place, "", {0, 0.4f});
    set("posiciontnt", SlotField::Place, "", {0, 0.4f});
  } else {
    s.behaviour.name = "estacreadordecanonesebcastillos";
    set("canonencastillo", SlotField::Template, "cannon_enemy", {});
    set("crearuntnth", SlotField::Template, "tnt", {});
    set("posicioncanon", SlotField::Place, "", {0, 0.35f});
    set("posiciontnt", SlotField::Place, "", {0, 0.4f});
  }
  s.position = {(t.x0 + t.x1) * 0.5f, t.y};
  k.layout.spawners.push_back(std::move(s));
}

CastleLayout done(Kit& k, const std::string& name, const std::string& landscape, int cannons,
                  int soldiers, int tnt = 0, Slot slot = Slot::None) {
  spawner_slot(k, slot);
  place_on_tops(k, cannons, soldiers, tnt, 20.0f);
  k.layout.name = name;
  k.layout.landscape = landscape;
  return k.layout;
}

}  // namespace

std::vector<CastleLayout> time_monuments() {
  std::vector<CastleLayout> out;
  auto name = [](int n) { return "time_monument_" + std::to_string(n); };
  {  // 1: an obelisk on its plinth.
    Kit k(true);
    const float y = block(k, 16, 22, 0, 2, all("stone"), false);
    k.add_top(16, 18, y);
    k.add_top(20, 22, y);
    k.masonry(18, 20, y, 18, all("stone"));
    k.roof(18, 20, y + 9.0f, 1.6f, "stone");
    tower(k, 23, 2, tower_of(6, all("stone"), 1, "", true));
    out.push_back(done(k, name(1), "desert", 1, 2));
  }
  {  // 2: a stepped pyramid.
    Kit k(true);
    steps(k, 15, 31, 6, 2, 1.25f, all("stone"));
    out.push_back(done(k, name(2), "desert", 2, 3));
  }
  {  // 3: a triumphal arch with a guard in its gate.
    Kit k(true);
    const float y = wall(k, 16, 8, wall_of(10, all("stone"), true, 1));
    k.tops.pop_back();  // the attic stands on the arch
    block(k, 16.5f, 23.5f, y, 2, all("stone"));
    tower(k, 25, 2, tower_of(6, all("wood"), 0, "", false));
    out.push_back(done(k, name(3), "village", 1, 2));
  }
  {  // 4: a lighthouse on a rock of iron and stone.
    Kit k(true);
    tower(k, 16, 3, tower_of(24, iron_footed(4), 4, "wood", true));
    hall(k, 19.5f, 4, hall_of(1, "wood", "wood", 1));
    out.push_back(done(k, name(4), "sea", 1, 1));
  }
  {  // 5: a temple of stone columns under a stone roof, on its platform.
    Kit k(true);
    const float y = k.masonry(15, 27, 0, 1, all("stone"));
    std::vector<std::pair<float, float>> bays;
    const float top = k.storey(15.5f, 26.5f, y, 3.0f, "stone", "stone", 2.0f, &bays);
    k.roof(15.5f, 26.5f, top, 1.6f, "stone");
    for (std::size_t i = 0; i < bays.size(); i += 2)
      k.soldier((bays[i].first + bays[i].second) * 0.5f, y);
    tower(k, 28, 2, tower_of(5, all("stone"), 0, "", false));
    out.push_back(done(k, name(5), "hills", 1, 0));
  }
  {  // 6: a ziggurat with a shrine on top.
    Kit k(true);
    const float y = steps(k, 15, 29, 4, 3, 1.5f, all("stone"), true);
    k.add_top(19.5f, 20.5f, y);
    k.add_top(23.5f, 24.5f, y);
    std::vector<std::pair<float, float>> bays;
    const float t = k.storey(20.5f, 23.5f, y, 2.0f, "wood", "wood", 2.0f, &bays);
    k.roof(20.5f, 23.5f, t, 1.2f, "wood");
    k.soldier(21.25f, y);
    out.push_back(done(k, name(6), "desert", 1, 2, 0, Slot::SoldierOrTnt));
  }
  {  // 7: twin towers joined by a bridge.
    Kit k(true);
    tower(k, 15, 3, tower_of(20, all("stone"), 3, "stone", true));
    tower(k, 24, 3, tower_of(20, all("stone"), 3, "stone", true));
    std::vector<std::pair<float, float>> bays;
    k.storey(18, 24, 0, 5.0f, "iron", "iron", 3.0f, &bays);
    out.push_back(done(k, name(7), "mountains", 2, 1, 0, Slot::CannonOrTnt));
  }
  {  // 8: a clock tower over the town hall.
    Kit k(true);
    hall(k, 15, 8, hall_of(2, "stone", "wood", 2, ""));
    tower(k, 23, 3, tower_of(22, all("stone"), 3, "wood", true));
    out.push_back(done(k, name(8), "village", 1, 1));
  }
  {  // 9: a length of the great wall between two towers.
    Kit k(true);
    tower(k, 14, 3, tower_of(12, all("stone"), 1, "", true));
    wall(k, 17, 10, wall_of(6, iron_footed(1), false));
    tower(k, 27, 3, tower_of(14, all("stone"), 1, "wood", false));
    out.push_back(done(k, name(9), "mountains", 2, 2));
  }
  {  // 10: a pagoda of wooden storeys, each under its own eaves.
    Kit k(true);
    float y = 0;
    float x0 = 16, x1 = 26;
    std::vector<std::pair<float, float>> bays;
    for (int i = 0; i < 4; ++i) {
      y = k.storey(x0, x1, y, 2.0f, "wood", "wood", 2.0f, i == 0 ? &bays : nullptr);
      if (i < 3) k.add_top(x0, x0 + 0.9f, y);
      x0 += 1.2f;
      x1 -= 1.2f;
    }
    k.roof(x0 - 1.2f, x1 + 1.2f, y, 1.4f, "wood");
    for (std::size_t i = 0; i < bays.size() && i < 2; ++i)
      k.soldier((bays[i].first + bays[i].second) * 0.5f, 0);
    out.push_back(done(k, name(10), "hills", 1, 1, 1));
  }
  {  // 11: a windmill beside its barn.
    Kit k(true);
    tower(k, 16, 4, tower_of(14, all("stone"), 2, "wood", true));
    hall(k, 20.5f, 6, hall_of(1, "wood", "wood", 2, "wood"));
    wall(k, 27, 3, wall_of(4, all("wood"), false));
    out.push_back(done(k, name(11), "hills", 1, 0, 1));
  }
  {  // 12: a stone circle of columns and lintels.
    Kit k(true);
    for (int i = 0; i < 4; ++i) {
      const float x = 15.0f + static_cast<float>(i) * 3.5f;
      std::vector<std::pair<float, float>> bays;
      const float t = k.storey(x, x + 2.5f, 0, 3.5f, "stone", "stone", 2.5f, &bays);
      k.add_top(x, x + 2.5f, t);
      k.soldier(x + 1.25f, 0);
    }
    out.push_back(done(k, name(12), "hills", 1, 0));
  }
  {  // 13: an aqueduct of two tiers of arches.
    Kit k(true);
    std::vector<Opening> arches;
    for (int i = 0; i < 4; ++i) {
      Opening o;
      o.x0 = 15.5f + static_cast<float>(i) * 3.0f;
      o.x1 = o.x0 + 1.5f;
      o.row0 = 0;
      o.rows = 5;
      o.lintel = "stone";
      arches.push_back(o);
      k.soldier((o.x0 + o.x1) * 0.5f, 0);
    }
    const float y = k.masonry(15, 27, 0, 7, all("stone"), arches);
    block(k, 15, 27, y, 1, all("stone"));
    out.push_back(done(k, name(13), "village", 2, 0, 0, Slot::CannonOrTnt));
  }
  {  // 14: a colossus's plinth with its torch tower.
    Kit k(true);
    const float y = block(k, 15, 23, 0, 3, iron_footed(1), false);
    k.add_top(15, 17.5f, y);
    k.add_top(20.5f, 23, y);
    k.masonry(17.5f, 20.5f, y, 12, all("iron"));
    k.roof(17.5f, 20.5f, y + 6.0f, 1.2f, "stone");
    hall(k, 24, 5, hall_of(1, "stone", "wood", 2));
    out.push_back(done(k, name(14), "sea", 1, 1));
  }
  {  // 15: a cathedral: a nave between two spires.
    Kit k(true);
    tower(k, 15, 3, tower_of(22, all("stone"), 3, "stone", true));
    hall(k, 18, 8, hall_of(2, "stone", "wood", 2, "wood"));
    tower(k, 26, 3, tower_of(18, all("stone"), 2, "stone", false));
    out.push_back(done(k, name(15), "village", 2, 1));
  }
  return out;
}

std::vector<CastleLayout> time_mountain_castles() {
  std::vector<CastleLayout> out;
  for (int n = 1; n <= 12; ++n) {
    Kit k(true);
    const int grade = (n - 1) / 4;  // 0 easy, 1 medium, 2 hard
    const int shape = (n - 1) % 4;
    const MaterialOf m = grade == 0 ? all("wood") : grade == 1 ? all("stone") : iron_footed(2);
    const std::string column = grade == 0 ? "wood" : grade == 1 ? "stone" : "iron";
    switch (shape) {
      case 0:  // a keep
        tower(k, -1.5f, 3, tower_of(8 + 2 * grade, m, 1, "", true));
        break;
      case 1:  // a hut and a tower
        hall(k, -3, 3.5f, hall_of(1, column, "wood", 1, "wood"));
        tower(k, 0.5f, 2.5f, tower_of(6 + 2 * grade, m, 0, "", true));
        break;
      case 2:  // a walled post
        wall(k, -3, 6, wall_of(4 + grade, m, false));
        break;
      case 3:  // two storeys under a roof
        hall(k, -2.5f, 5, hall_of(2, column, grade == 2 ? "iron" : "wood", 2, "stone"));
        break;
    }
    CastleLayout& l = k.layout;
    l.tag = tags::kCanonenemigoinsta;
    l.controller = {};
    place_on_tops(k, shape == 3 ? 0 : 1, 1 + grade);
    l.name = "time_mountain_castle_" + std::to_string(n);
    l.landscape = "hills";
    out.push_back(l);
  }
  return out;
}

}  // namespace kb::castlegen

/*
 * Builds a castle in two passes from one seeded random stream: first it decides a row of parts,
 * then it lays them side by side with the kit's functions. Soldiers and TNT are handed out from
 * running remainders while the parts are decided, and what is left goes onto the open tops
 * together with the cannons once the parts are standing. Some draws are made only when an earlier
 * condition holds, and all depend on their order, so a moved or added draw changes the castles of
 * existing seeds.
 */
#include "castlegen/generator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"

namespace kb::castlegen {

namespace {

float half_units(float v) {
  return std::round(v * 2.0f) * 0.5f;
}

// Only the style that matches kind is filled in and read.
struct Part {
  enum Kind { Tower, Wall, Hall } kind;
  float width;
  TowerStyle tower;
  WallStyle wall;
  HallStyle hall;
};

}  // namespace

CastleLayout generate_castle(const GeneratorParams& p) {
  Random rng(p.seed * 0x9E3779B97F4A7C15ull + 17);
  Kit k(p.enemy);
  k.cannon_template = p.cannon_template;
  k.layout.landscape = p.landscape;
  // The lower bound keeps the division valid when all shares are zero; the masonry is then all
  // stone.
  const float total = std::max(0.01f, p.wood + p.stone + p.iron);
  const float iron = p.iron / total, wood = p.wood / total;
  const int H = std::max(6, p.height_rows);
  // With the default shares 1, 2 and 0.5 iron has 1/7 of the total, and 6/7 rounds to one footing
  // row.
  const int iron_rows = static_cast<int>(std::round(iron * 6.0f));
  // Masonry: iron footings, then stone with now and then a wooden block.
  const std::uint64_t salt = rng.next_u64();
  const float wood_blocks = wood * 0.12f;
  // A block's material comes from a hash of its row and index, not from rng, so asking for it
  // takes no draw and the same row and index give the same answer within a castle.
  MaterialOf masonry = [=](int row, int index) -> std::string {
    if (row < iron_rows) return "iron";
    std::uint64_t h = salt ^ (static_cast<std::uint64_t>(row) * 0x9E3779B97F4A7C15ull) ^
                      (static_cast<std::uint64_t>(index) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<float>(h % 1000) / 1000.0f < wood_blocks ? "wood" : "stone";
  };

  // Towers from the front to the keep at the back, with a stretch of wall or hall before each.
  // No stretch between towers longer than about eleven units: long castles get more towers.
  int towers = std::clamp(std::max(p.towers, static_cast<int>(std::ceil(p.width / 11.0f))), 1,
                          std::max(1, static_cast<int>(p.width / 5.0f)));
  // At width 24 two requested towers become three, since 24 / 11 rounds up to 3 and 24 / 5 allows
  // 4. The last entry is the keep: 3.36 at that width, rounded to 3.5.
  std::vector<float> tower_w;
  for (int i = 0; i < towers; ++i)
    tower_w.push_back(i + 1 == towers ? half_units(std::clamp(p.width * 0.14f, 3.0f, 5.0f))
                                      : half_units(rng.range_float(2.0f, 3.5f)));
  float used = 0;
  for (float w : tower_w) used += w;
  float rest = p.width - used;
  std::vector<float> weights;
  for (int i = 0; i < towers; ++i) weights.push_back(rng.range_float(0.6f, 1.4f));
  float weight_sum = 0;
  for (float w : weights) weight_sum += w;

  std::vector<Part> parts;
  int soldiers_left = std::max(0, p.soldiers), tnt_left = std::max(0, p.tnt);
  for (int i = 0; i < towers; ++i) {
    // A stretch takes its weight's share of what is still left and the last takes the remainder,
    // so rounding to half units does not add up. A rest of 12 with weights 1 and 0.6 gives 7.5 and
    // 4.5.
    float seg = i + 1 == towers ? rest : half_units(rest * weights[i] / weight_sum);
    rest -= seg;
    weight_sum -= weights[i];
    if (seg >= 2.0f) {
      Part part{};
      part.width = seg;
      if (rng.value() < 0.35f + wood * 0.5f) {
        part.kind = Part::Hall;
        HallStyle& h = part.hall;
        h.storeys = std::clamp(
            static_cast<int>(std::round(H * 0.5f * rng.range_float(0.3f, 0.55f) / 2.4f)), 1, 4);
        h.column =
            rng.value() < iron * 1.5f ? "iron" : (rng.value() < wood * 0.5f ? "wood" : "stone");
        h.floor = rng.value() < iron ? "iron" : "wood";
        // An estimate of the bays hall() will make with its 2 unit span. Columns 0.4 wide can give
        // one more per storey than counted here, as at a width of 4.5.
        const int bays = h.storeys * std::max(1, static_cast<int>(std::ceil((seg - 0.5f) / 2.0f)));
        h.soldiers = std::min(soldiers_left, std::max(1, bays / 2));
        soldiers_left -= h.soldiers;
        h.tnt = std::min(tnt_left, std::max(0, bays - h.soldiers) > 0 ? 1 : 0);
        tnt_left -= h.tnt;
      } else {
        part.kind = Part::Wall;
        WallStyle& w = part.wall;
        w.material = masonry;
        w.rows = std::max(4, static_cast<int>(std::round(H * rng.range_float(0.25f, 0.45f))));
        w.gate = w.rows >= 5 && seg >= 3.0f && rng.value() < 0.6f;
        w.lintel = rng.value() < iron * 2.0f ? "iron" : "wood";
        w.soldiers_in_gate = w.gate ? std::min(soldiers_left, 1) : 0;
        soldiers_left -= w.soldiers_in_gate;
      }
      parts.push_back(part);
    } else {
      // Too narrow for a part: the width passes to the later stretches, and after the last one it
      // stays unbuilt.
      rest += seg;
    }
    Part t{};
    t.kind = Part::Tower;
    t.width = tower_w[i];
    TowerStyle& s = t.tower;
    const bool keep = i + 1 == towers;
    s.material = masonry;
    s.rows = keep ? H : std::max(6, static_cast<int>(std::round(H * rng.range_float(0.5f, 0.8f))));
    // Matches tower(), which puts a room in every four rows from the third up: 16 rows hold three.
    const int room_capacity = t.width >= 2.0f ? std::max(0, (s.rows - 4) / 4) : 0;
    s.rooms = std::min(soldiers_left, room_capacity);
    soldiers_left -= s.rooms;
    if (rng.value() < (keep ? 0.75f : 0.45f))
      s.roof = rng.value() < p.wood / std::max(0.01f, p.wood + p.stone) ? "wood" : "stone";
    s.flag = keep || (!s.roof.empty() && rng.value() < 0.5f);
    s.open_top = s.roof.empty() && rng.value() < 0.6f;
    parts.push_back(t);
  }

  // Lay the parts from the front (facing the enemy) to the back.
  float x = p.enemy ? p.x0 : p.x0 + p.width;
  for (const Part& part : parts) {
    const float left = p.enemy ? x : x - part.width;
    switch (part.kind) {
      case Part::Tower:
        tower(k, left, part.width, part.tower);
        break;
      case Part::Wall:
        wall(k, left, part.width, part.wall);
        break;
      case Part::Hall:
        hall(k, left, part.width, part.hall);
        break;
    }
    x += p.enemy ? part.width : -part.width;
  }
  place_on_tops(k, p.weapons, soldiers_left, tnt_left, p.cannon_front);
  // Spawner slots on what room the tops have left.
  for (int i = 0; i < p.spawners && i < static_cast<int>(k.tops.size()); ++i) {
    // k.tops still has the order in which the parts were laid, so counting from its end starts at
    // the back of the castle.
    const Kit::Top& t = k.tops[k.tops.size() - 1 - static_cast<std::size_t>(i)];
    LayoutSpawner s;
    s.behaviour.name = "estacreadortntysoldados";
    auto set = [&](const char* key, SlotField kind, std::string text, Vec2 place) {
      SlotValue v;
      v.kind = kind;
      v.text = std::move(text);
      v.place = place;
      s.behaviour.fields[key] = v;
    };
    set("crearsoldado", SlotField::Template, k.enemy ? "soldier_enemy" : "soldier_player", {});
    set("crearuntnt", SlotField::Template, "tnt", {});
    set("posicionsoldado", SlotField::Place, "", {0, 0.4f});
    set("posiciontnt", SlotField::Place, "", {0, 0.4f});
    s.position = {(t.x0 + t.x1) * 0.5f, t.y};
    k.layout.spawners.push_back(std::move(s));
  }
  k.layout.name = p.name;
  return k.layout;
}

}  // namespace kb::castlegen

// castlegen: writes castle layouts and checks them.
//   castlegen owned DIR              the eight owned cannon castles (cannon_1 .. cannon_8)
//   castlegen samples DIR            a handful of sample enemy castles (enemy_sample_1 ..)
//   castlegen slingshot DIR          the slingshot variants of the player's own castles
//                                    (slingshot_1 ..), from their layouts in assets/castles
//   castlegen battle DIR             the individual battle's random player castles and its 40
//                                    enemy castles (player_easy_9 .., enemy_hard_20)
//   castlegen league DIR             the league battles' secondary castles (league_outpost_1 ..)
//   castlegen time DIR               the time battle's monuments and the castles on mountains
//   castlegen enemy DIR NAME SEED [key=value ...]
//                                    one castle; keys: side (enemy|player), x0, width, height,
//                                    towers, soldiers, weapons, tnt, spawners, wood, stone, iron
//   castlegen check NAME ...         builds the named layouts (from assets/castles) and checks
//                                    them, letting every piece loose for three seconds
//   castlegen aim [key=value ...] NAME ...
//                                    lets the named enemy castles' cannons fire at a player castle
//                                    and tells where each shot came down; keys: player, landscape,
//                                    mountain, wind (towards the player), seconds, bombs, seed,
//                                    shots=1 (every shot, not only the summary)
// Layouts are written, never generated at start-up; review each by its preview picture:
//   keepbreaker --headless --castle NAME --screenshot NAME.png
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/assets.h"
#include "castlegen/aim_probe.h"
#include "castlegen/battle_sets.h"
#include "castlegen/generator.h"
#include "castlegen/league_sets.h"
#include "castlegen/owned.h"
#include "castlegen/slingshot.h"
#include "castlegen/time_castles.h"
#include "content/castles/castle_checks.h"
#include "content/catalogue.h"
#include "content/data/castle_layout.h"
#include "content/register.h"
#include "platform/core/log.h"

namespace {

using namespace kb;
using namespace kb::castlegen;

bool write(const std::string& dir, const CastleLayout& layout) {
  const std::string path = dir + "/" + layout.name + ".json";
  std::ofstream out(path, std::ios::binary);
  out << write_castle_layout(layout);
  if (!out) {
    std::fprintf(stderr, "castlegen: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s: %zu pieces, %zu soldiers, %zu weapons, %zu TNT\n", path.c_str(),
              layout.pieces.size(), layout.soldiers.size(), layout.weapons.size(),
              layout.tnt.size());
  return true;
}

std::vector<GeneratorParams> samples() {
  std::vector<GeneratorParams> s(5);
  // From a small outpost to a fortress of several hundred pieces.
  s[0] = {"enemy_sample_1", 101, true, 14, 12, 10, 1, 3, 2, 1, 0, 1.5f, 2, 0};
  s[1] = {"enemy_sample_2", 202, true, 14, 20, 14, 2, 5, 3, 1, 0, 1, 2, 0.4f};
  s[2] = {"enemy_sample_3", 303, true, 16, 30, 20, 3, 7, 4, 2, 0, 1, 2, 0.8f};
  s[3] = {"enemy_sample_4", 404, true, 12, 46, 26, 4, 9, 5, 2, 0, 0.8f, 2, 1.2f};
  s[4] = {"enemy_sample_5", 505, true, 12, 80, 30, 6, 12, 7, 3, 0, 1, 2, 1.5f};
  return s;
}

bool set_param(GeneratorParams& p, const std::string& kv) {
  const auto eq = kv.find('=');
  if (eq == std::string::npos) return false;
  const std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
  char* end = nullptr;
  const float v = std::strtof(value.c_str(), &end);
  const bool number = end && *end == '\0' && !value.empty();
  if (key == "side") {
    p.enemy = value != "player";
    return value == "player" || value == "enemy";
  }
  if (!number) return false;
  if (key == "x0")
    p.x0 = v;
  else if (key == "width")
    p.width = v;
  else if (key == "height")
    p.height_rows = static_cast<int>(v);
  else if (key == "towers")
    p.towers = static_cast<int>(v);
  else if (key == "soldiers")
    p.soldiers = static_cast<int>(v);
  else if (key == "weapons")
    p.weapons = static_cast<int>(v);
  else if (key == "tnt")
    p.tnt = static_cast<int>(v);
  else if (key == "spawners")
    p.spawners = static_cast<int>(v);
  else if (key == "wood")
    p.wood = v;
  else if (key == "stone")
    p.stone = v;
  else if (key == "iron")
    p.iron = v;
  else
    return false;
  return true;
}

// One line per castle: its shots, how far the first ones missed, how close they came, how many
// came down at home, when the first soldier fell.
int aim(const std::vector<std::string>& args) {
  AimField f;
  bool every_shot = false;
  std::vector<std::string> names;
  for (const std::string& a : args) {
    const auto eq = a.find('=');
    if (eq == std::string::npos) {
      names.push_back(a);
      continue;
    }
    const std::string key = a.substr(0, eq), value = a.substr(eq + 1);
    if (key == "player")
      f.player = value;
    else if (key == "landscape")
      f.landscape = value;
    else if (key == "mountain")
      f.mountain = value == "none" ? "" : value;
    else if (key == "wind")
      f.wind = std::strtof(value.c_str(), nullptr);
    else if (key == "seconds")
      f.seconds = std::strtof(value.c_str(), nullptr);
    else if (key == "bombs")
      f.bombs = std::atoi(value.c_str());
    else if (key == "seed")
      f.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (key == "shots")
      every_shot = value == "1";
    else {
      std::fprintf(stderr, "castlegen: bad parameter %s\n", a.c_str());
      return 2;
    }
  }
  for (const std::string& name : names) {
    if (!content().castle(name)) {
      std::fprintf(stderr, "castlegen: no layout %s\n", name.c_str());
      return 1;
    }
    f.enemy = name;
    const AimReport r = probe_aim(f);
    int home = 0;
    std::string misses;
    std::map<int, int> per_cannon;
    for (const AimShot& s : r.shots) {
      home += s.home;
      if (per_cannon[s.cannon]++ < 5)
        misses += " " + std::to_string(static_cast<int>(std::lround(s.landed - s.target)));
      if (every_shot)
        std::printf(
            "  %6.1fs cannon %d at (%.1f, %.1f) angle %.0f power %.0f kind %d: for %.1f, "
            "down at %.1f (%+.1f) after %.1fs%s\n",
            s.at, s.cannon, s.x, s.y, s.angle, s.power, s.kind, s.target, s.landed,
            s.landed - s.target, s.flight, s.home ? " HOME" : "");
    }
    std::printf(
        "%s: %zu shots, %d at home, own pieces broken %d, soldiers %d of %d left, first "
        "kill %.0fs; first misses by cannon:%s\n",
        name.c_str(), r.shots.size(), home, r.enemy_pieces_broken, r.player_soldiers_left,
        r.player_soldiers_at_start, r.first_kill, misses.c_str());
  }
  return 0;
}

int usage() {
  std::fputs(
      "usage: castlegen owned DIR | samples DIR | slingshot DIR | battle DIR | league DIR | enemy "
      "DIR NAME SEED "
      "[key=value ...] "
      "| "
      "check NAME ... | aim [key=value ...] NAME ...\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage();
  set_log_quiet(true);
  register_all_content();
  load_content(assets_dir());
  const std::string& cmd = args[0];
  if ((cmd == "owned" || cmd == "samples") && args.size() == 2) {
    bool ok = true;
    if (cmd == "owned")
      for (auto c : owned_cannon_castles()) {
        if (c.name >= "cannon_5") add_shield(c);  // the four biggest carry a shield
        ok &= write(args[1], c);
      }
    else
      for (const auto& p : samples()) ok &= write(args[1], generate_castle(p));
    return ok ? 0 : 1;
  }
  if (cmd == "slingshot" && args.size() == 2) {
    bool ok = true;
    const auto& castles = slingshot_pairs();
    for (std::size_t i = 0; i < castles.size(); ++i)
      if (const CastleLayout* c = content().castle(castles[i]))
        ok &= write(args[1], slingshot_variant(*c, static_cast<int>(i) + 1));
    return ok ? 0 : 1;
  }
  if (cmd == "time" && args.size() == 2) {
    bool ok = true;
    for (const auto& c : time_monuments()) ok &= write(args[1], c);
    for (const auto& c : time_mountain_castles()) ok &= write(args[1], c);
    return ok ? 0 : 1;
  }
  if (cmd == "battle" && args.size() == 2) {
    bool ok = true;
    for (GeneratorParams p : battle_set_params()) {
      // A seed whose castle leaves a cannon or soldier without a place gives way to the next.
      CastleLayout layout = generate_castle(p);
      for (int tries = 1; !complete(p, layout) && tries <= 600; ++tries) {
        p.seed += 7919;
        // A small enemy castle may need to stand further back for its cannons to find tops.
        if (p.enemy && tries % 40 == 0) p.x0 += 1.0f;
        layout = generate_castle(p);
      }
      if (!complete(p, layout)) {
        std::fprintf(stderr, "castlegen: %s finds no room for its cannons and soldiers\n",
                     p.name.c_str());
        ok = false;
        continue;
      }
      std::printf("seed %llu: ", static_cast<unsigned long long>(p.seed));
      ok &= write(args[1], layout);
    }
    return ok ? 0 : 1;
  }
  if (cmd == "league" && args.size() == 2) {
    bool ok = true;
    for (const CastleLayout& c : league_outposts()) ok &= write(args[1], c);
    return ok ? 0 : 1;
  }
  if (cmd == "enemy" && args.size() >= 4) {
    GeneratorParams p;
    p.name = args[2];
    p.seed = std::strtoull(args[3].c_str(), nullptr, 10);
    for (std::size_t i = 4; i < args.size(); ++i)
      if (!set_param(p, args[i])) {
        std::fprintf(stderr, "castlegen: bad parameter %s\n", args[i].c_str());
        return 2;
      }
    return write(args[1], generate_castle(p)) ? 0 : 1;
  }
  if (cmd == "check" && args.size() >= 2) {
    int bad = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const CastleLayout* layout = content().castle(args[i]);
      if (!layout) {
        std::fprintf(stderr, "castlegen: no layout %s\n", args[i].c_str());
        ++bad;
        continue;
      }
      const CastleCheck c = check_castle(*layout, 3.0f);
      std::printf(
          "%s: %d pieces, %d soldiers, %d weapons, %d TNT, x %.1f..%.1f, top %.1f; "
          "loose for 3 s: moved %.3f, turned %.2f deg\n",
          args[i].c_str(), c.pieces, c.soldiers, c.weapons, c.tnt, c.min_x, c.max_x, c.max_y,
          c.settle_move, c.settle_turn);
      if (c.settle_move > 0.05f) std::printf("  furthest: %s\n", c.worst_mover.c_str());
      for (const auto& p : c.problems) std::printf("  %s\n", p.c_str());
      bad += c.problems.empty() ? 0 : 1;
    }
    for (const auto& e : content().errors) std::printf("  %s\n", e.c_str());
    return bad == 0 && content().errors.empty() ? 0 : 1;
  }
  if (cmd == "aim" && args.size() >= 2) return aim({args.begin() + 1, args.end()});
  return usage();
}

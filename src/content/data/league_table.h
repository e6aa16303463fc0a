#pragma once
// League level tables (assets/leagues/leagueN.json): which scenes and store arrays a league uses,
// how its reload times move as the player progresses, and its levels (rounds and clock).
//
//   { "league": 4, "battle_scene": "batallalaser", "map_scene": "menuligalaser",
//     "open_flags": "recorrer4", "stars": "puntos4",
//     "progress_steps": [ { "level": 60, "add": { "tiemporecargaponer": -1 },
//                           "set": { "tiempomirecargaponer": -5 } } ],
//     "random_rows": [ { "tiemporecargaponer": [3, 6] } ],
//     "base": { "tiemporecargaponer": 14 },      // the builder's reloads before the steps
//     "chances": { "centre": 50, "back": 50, "secondary": 30 },  // per round, percent
//     "map": { "width": 380 },                  // the map's length along x
//     "pools": [ { "from": 0, "castles": ["enemy_laser_1"] },   // the enemy castles of a level:
//                { "from": 30, "castles": ["enemy_laser_1", "enemy_laser_2"] } ],  // the last
//                                               // pool that starts at or before it
//     "levels": [ { "rounds": 1, "pos": [0, 0] }, { "rounds": 2, "timed": true, "pos": [5, 2] },
//                 { "rounds": 1, "castles": ["enemy_laser_3"], "pos": [10, 1] } ] }
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kb {

class DataReader;

struct LeagueStep {
  int level = 0;  // applies when this level of the league is open
  std::map<std::string, float> add;
  std::map<std::string, float> set;
};

struct LeagueLevel {
  int rounds = 1;
  bool timed = false;
  Vec2 pos{};                        // the level's node on the league map
  std::vector<std::string> castles;  // the level's own enemy castles; empty: its stretch's pool
};

// The enemy castles fought from level `from` on (a name twice is drawn twice as often).
struct LeaguePool {
  int from = 0;
  std::vector<std::string> castles;
};

struct LeagueTable {
  int league = 0;
  std::string battle_scene, map_scene, open_flags, stars;
  std::vector<LeagueStep> progress_steps;
  std::vector<std::map<std::string, Vec2>> random_rows;  // amounts drawn from [x, y], subtracted
  std::map<std::string, float> base;
  int chance_centre = 50, chance_back = 50, chance_secondary = 30;
  float map_width = 0;
  std::vector<LeaguePool> pools;  // by increasing `from`; none: the league's own default pool
  std::vector<LeagueLevel> levels;
};

constexpr int kLeagueLevels = 84;
constexpr int kMaxRounds = 8;
constexpr std::size_t kMaxPoolCastles = 25;  // the league builder's enemy castle slots

bool read_league_table(DataReader& reader, std::string_view text, LeagueTable& out);

}  // namespace kb

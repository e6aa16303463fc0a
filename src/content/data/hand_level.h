#pragma once
// Hand-laid levels (assets/levels/level_N.json, N = 0..12): what a level places, round by round.
//
//   { "kind": "single",            // or "countdown" or "attrition"
//     "difficulty": 2,             // single: 1 easy (no mountain), 2 medium (+ centre), 3 hard
//     "countdown": 150,            // countdown: seconds
//     "rounds": 3,                 // attrition: how many rounds are fought (1..8)
//     "bombs": 50, "reload": 12,   // the enemy cannons' bomb share (0..100) and reload (9..15 s)
//     "mountain_difficulty": [1, 2, 3],   // for the castle-on-mountain spawners 1, 2, 3
//     "landscape": "hills",
//     "round_list": [ { "enemies": [ { "castle": "enemy_easy_2" },
//                                    { "mountain": "time_hollow_hills_1", "pos": [40, 0] } ],
//                       "centre": "mountain_hills_1",
//                       "back": { "mountain": "time_hollow_hills_2", "pos": [50, 0] } } ] }
//
// A round's first enemy object is the enemy castle (its controller decides the round); the
// others are secondary castles or mountains. Single and countdown levels have one round; rounds
// 1..3 of an attrition level hold up to four enemy objects, rounds 4..8 two.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace kb {

class DataReader;

struct HandLevelObject {
  std::string template_name;  // "castle/..." or "landscape/..."
  Vec2 position{};
};

struct HandLevelRound {
  std::vector<HandLevelObject> enemies;
  std::string centre;    // a mountain at the field's centre, or none
  HandLevelObject back;  // a mountain further back, or none
};

struct HandLevel {
  std::string kind;  // "single", "countdown", "attrition"
  int difficulty = 1;
  float countdown = 120;
  int rounds = 1;
  int bombs = 50, reload = 12;
  int mountain_difficulty[3] = {1, 1, 1};
  std::string landscape;  // "landscape/..."
  std::vector<HandLevelRound> round_list;
};

inline constexpr int kHandLevels = 13;
inline constexpr int kHandLevelRounds = 8;

// Reads one level; `castle_kind` (when given: otherwise castle names are not checked) answers
// "enemy" (with a controller), "secondary" or "" (no such castle) for a layout name,
// `mountain_exists` whether a mountain of that name exists.
struct HandLevelNames {
  std::string (*castle_kind)(std::string_view) = nullptr;
  bool (*mountain_exists)(std::string_view) = nullptr;
  bool (*landscape_exists)(std::string_view) = nullptr;
};
bool read_hand_level(DataReader& reader, std::string_view text, const HandLevelNames& names,
                     HandLevel& out);

}  // namespace kb

#pragma once
// The individual battle's enemy per difficulty (assets/tuning/individual_battle.json): which
// castle layouts fill the builder's set of that difficulty, how often its cannons fire big
// shots, how fast they reload and how many of them fire in one turn of a turn battle. Only the
// individual battle reads it; the leagues draw the same castles through their own tables and
// keep their own reloads and turns.
#include <string>
#include <string_view>
#include <vector>

namespace kb {

class DataReader;
struct Tuning;

struct IndividualEnemyTuning {
  // One layout name per place in the builder's set (easy 10, medium 10, hard 20); a layout may
  // stand in several places, which makes it that much likelier.
  std::vector<std::string> castles;
  int big_shots_low = 35, big_shots_high = 69;  // bomb percentage, drawn once per battle
  float reload_seconds = 0;                     // 0: the cannons keep their own reload
  int turn_cannons = 0;  // in turn battles, the enemy cannons that fire in one turn (0: all)
};

struct IndividualBattleTuning {
  static constexpr std::size_t kSetSizes[3] = {10, 10, 20};
  IndividualEnemyTuning difficulty[3];  // easy, medium, hard
  bool read = false;                    // false: the builder keeps its own values
};

bool read_individual_battle(DataReader& reader, std::string_view text, Tuning& out);

}  // namespace kb

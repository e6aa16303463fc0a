#pragma once
// What the battle command puts in the battle scene: it answers the difficulty chooser through
// its real buttons, lets the bot play when asked, watches for the battle's end or the time
// limit, and then holds the battle's report.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/component.h"

namespace kb {

struct BattleSpec {
  std::string kind = "individual";
  std::string difficulty = "easy";  // easy | medium | hard
  bool turns = false;
  bool bot = false;
  double max_seconds = 1200.0;  // game seconds
  std::uint64_t seed = 1;
  // --level: a hand-laid level (0..12), or a league battle's level (0..83) of its league
  // (1..5), with the castle number the player fights it with (the cannon, laser or missile
  // castle of that number, as the league wants).
  int league = 0, level = 0, castle = 1;
  std::string
      castle_family;  // cannon | laser | missile | slingshot; empty: the chooser's own castle
  int castle_number = 0;
  int missiles_automatic = -1, missiles_manual = -1;  // -1: as the save has them
  std::string enemy_castle;  // a layout fought whatever the difficulty; empty: the builder's draw
  bool fresh_save = true;
  // The inputs come from a recording: the director only watches (the chooser's taps and the
  // bot's are in the recording).
  bool replay = false;
};

struct BattleReport {
  std::string result = "none";  // victory | defeat | none
  double game_seconds = 0;
  long long frames = 0;
  int player_shots = 0, enemy_shots = 0;
  int pieces_destroyed = 0, pieces_total = 0;
  int player_soldiers = 0, enemy_soldiers = 0;
  int battle_gold = 0;
  int rounds = 0, rounds_fought = 0, stars = 0;  // league battles
  int beams = 0, missiles = 0;                   // the player's laser beams and missiles
  // Missile defence: the enemy's missiles, those that went off, those that entered a player
  // station's area, the interceptors launched and the enemy missiles they took down.
  int enemy_missiles = 0, enemy_missile_blasts = 0;
  int station_watched = 0, interceptors = 0, intercepts = 0;
  std::uint64_t seed = 0;
  std::uint64_t hash = 0;
  std::string error;  // the battle could not be set up
  // Battles against a clock: what was left on it, the budget it started from (time battles) and
  // whether the clock ended the battle.
  bool timed = false, lost_on_time = false;
  double clock_seconds = 0, budget_seconds = 0;
  int level_round = 0;  // the round a hand-laid attrition level reached (0: none)

  // One JSON line (keys in this order, numbers formatted the same everywhere).
  std::string json(const BattleSpec& spec) const;
};

class BattleDirector : public Component {
 public:
  BattleSpec spec;

  bool finished() const { return finished_; }
  const BattleReport& report() const { return report_; }

  void on_start() override;
  void on_frame() override;

 private:
  void answer_chooser();
  void watch();
  void finish(const std::string& result);

  std::vector<std::string> chooser_;  // buttons still to tap (none: the battle builds itself)
  int wait_ = 0, tries_ = 0;
  bool fighting_ = false, finished_ = false;
  int pieces_total_ = -1;
  std::unordered_set<std::uint64_t> enemy_shots_seen_;
  std::unordered_set<std::uint64_t> enemy_castles_seen_;
  std::unordered_set<std::uint64_t> enemy_missiles_seen_, enemy_missile_blasts_seen_;
  int rounds_seen_ = 0;
  BattleReport report_;
};

// The report of the battle as it stands now (the result aside).
void fill_battle_report(World& world, BattleReport& report);

}  // namespace kb

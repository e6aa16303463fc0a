#pragma once
// The kinds of battle the battle command opens, in one table: the scene each opens, what it
// needs on the command line, the chooser buttons the director taps before the fight, and what
// the kind adds to the report line.
#include <string>
#include <vector>

namespace kb {

class World;
struct BattleSpec;
struct BattleReport;

struct BattleKind {
  const char* name;
  bool needs_difficulty;
  bool needs_level;
  // Opens the battle's scene (the kept store already there); false when it cannot.
  bool (*open)(World& world, const BattleSpec& spec);
  // The chooser's buttons to tap, in order (none: the battle builds itself).
  std::vector<std::string> (*chooser)(const BattleSpec& spec);
  // What the kind adds to the report as the battle ends.
  void (*report)(World& world, BattleReport& report);
  // Completes the spec from the kind's own options; a usage error, or "" (none: nothing to check).
  std::string (*check)(BattleSpec& spec) = nullptr;
};

const BattleKind* find_battle_kind(const std::string& name);
// "individual, time or level", for usage lines.
std::string battle_kind_names();

// The time battle's and the hand-laid level's parts of the table (battle_kinds_time.cpp).
bool open_time_battle(World& world, const BattleSpec& spec);
bool open_hand_level(World& world, const BattleSpec& spec);
void report_time_battle(World& world, BattleReport& report);
void report_hand_level(World& world, BattleReport& report);

}  // namespace kb

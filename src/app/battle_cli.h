#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/battle_director.h"

namespace kb {

class InputRecording;

// `keepbreaker battle --kind individual --difficulty easy|medium|hard [--turns] [--seed S] [--bot]
// [--max-seconds T] [--headless] [--record FILE] ...` (or `--kind league`, `--kind time`, `--kind
// level --level N`) opens one battle directly, answers its chooser, lets the bot play the player's
// side when asked, and prints one JSON line with the result when the battle ends or the time limit
// runs out. argv holds the words after "battle". Returns the exit status: 0 the battle finished, 1
// the limit ran out first or the battle could not be set up, 2 a usage error.
int run_battle_command(int argc, char** argv);

// `keepbreaker replay FILE [--headless]`: plays a recorded battle back (see replay_cli.cpp).
int run_replay_command(int argc, char** argv);

// What the battle command's words ask for.
struct BattleCommand {
  BattleSpec spec;
  AppOptions opt;
  std::string record;  // --record FILE
  bool timings = false;
  bool help = false;
};

// Reads the words after "battle"; returns -1 when they can be played (or help was asked), else
// the exit status of a usage error (its message printed).
int parse_battle_command(const std::vector<std::string>& args, BattleCommand* out);

// Opens the scene of the battle's kind (individual, league...) in `world`.
bool open_battle_scene(World& world, const BattleSpec& spec);

// Plays the battle (headless or in a window), prints its JSON line and returns the exit status;
// `record` takes in every input, `playback` replaces them. The screen's size at the end goes
// to *width and *height when given.
int play_battle(const BattleCommand& command, std::shared_ptr<InputRecording> record,
                std::shared_ptr<InputRecording> playback, BattleReport* report,
                int* width = nullptr, int* height = nullptr);

// Plays the battle with --record: the inputs, then the file.
int record_battle(const BattleCommand& command, const std::vector<std::string>& words);

}  // namespace kb

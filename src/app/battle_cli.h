#pragma once

namespace kb {

// `keepbreaker battle --kind individual --difficulty easy|medium|hard [--turns] [--seed S] [--bot]
// [--max-seconds T] [--headless] ...` (or `--kind time`, `--kind level --level N`) opens one
// battle directly, answers its chooser, lets the
// bot play the player's side when asked, and prints one JSON line with the result when the
// battle ends or the time limit runs out. argv holds the words after "battle". Returns the exit
// status: 0 the battle finished, 1 the limit ran out first or the battle could not be set up,
// 2 a usage error.
int run_battle_command(int argc, char** argv);

}  // namespace kb

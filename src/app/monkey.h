#pragma once
// The monkey: seeded random taps, drags, holds, pinches, wheel turns, back presses and button
// presses (tapped where the button shows, or pressed by name as a script does) across the menus
// and battles, for a span of game time. It fails on a crash, a frame that does not return (a
// hang), or a non-finite position anywhere in the world. When the game quits (its own quit
// button), it starts again with the same save, as a player relaunching it would.
#include <cstdint>

namespace kb {

// `keepbreaker monkey [--seed S] [--seconds T] [--headless] ...`; argv holds the words after
// "monkey". Returns 0 when the span passed without a fault, 1 on a fault, 2 on a usage error.
int run_monkey_command(int argc, char** argv);

}  // namespace kb

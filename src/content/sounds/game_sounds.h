#pragma once
#include <string>
#include <vector>

namespace kb {

// The names of the game's clips, in their registration order.
const std::vector<std::string>& game_clip_names();
// Adds the game's sound recipes to the clip registry (once, at start-up).
void register_game_sounds();

}  // namespace kb

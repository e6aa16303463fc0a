#pragma once
// The scenes a newcomer can open with --scene, each with what it is.
#include <string>

namespace kb {

// One line per registered scene: its name and, for the game's own, what it shows.
std::string scene_list();

}  // namespace kb

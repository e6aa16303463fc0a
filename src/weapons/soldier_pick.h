#pragma once
// How the enemy's laser and missile launcher choose a player soldier: with one, that one; with
// two, the second when a draw from 0 to 99 is above 50; with more, one of the first six (in the
// order the look-up finds them), each as likely.
#include <cstdint>

namespace kb {

class GameObject;
class World;

// The chosen soldier, or nullptr when there is none. `count` gets the number found and `draw`
// the last random draw (left as it was when nothing was drawn).
GameObject* pick_player_soldier(World& world, std::int32_t& count, float& draw);

}  // namespace kb

#pragma once
// The league kind of `keepbreaker battle`: `--kind league --league L --level N [--castle FAMILY C]`
// opens level N of league L as its map node would: the store holds the pick (the level, its
// rounds and clock from the league's table) and the castle the player fights with (the league's
// family: cannon in leagues 1 to 3, laser in 4, missile in 5; castle 1 unless told), the levels up
// to N are open (as they are for a player who reached N), and the league's battle scene opens.
// In the missile league a fresh save gets missiles, as for a missile castle in any battle.
#include <string>

namespace kb {

class World;
struct BattleSpec;

// A usage error for the league options, or "" when they are good (the castle is then set).
std::string check_league_spec(BattleSpec& spec);
// Opens the boot scene, sets up the store and opens the league's battle scene.
bool open_league_battle(World& world, const BattleSpec& spec);

}  // namespace kb

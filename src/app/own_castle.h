#pragma once
// The battle command's choice of the player's own castle: `--castle cannon|laser|missile N`.
// A cannon castle is the chooser's own castle, set to that number; a laser or missile castle
// (which the individual battle's chooser does not offer) takes the place of own castle 1. A missile
// castle's launcher gets missiles on a fresh save (12 automatic, 4 manual unless `--missiles A M`
// says otherwise), so the launcher is tried; the player's own save (`--data-dir`) keeps its counts
// unless `--missiles` is given.
#include <string>
#include <vector>

namespace kb {

class World;
struct BattleSpec;

// `--enemy NAME` fights that enemy castle layout whatever the difficulty.
//
// Reads `--castle FAMILY N`, `--missiles A M` or `--enemy NAME` at args[i] (moving i past them); 0
// when the word is neither, 1 when it was read, -1 with `error` set when its values are wrong.
int parse_own_castle_option(const std::vector<std::string>& args, std::size_t& i, BattleSpec& spec,
                            std::string* error);
// The name of the chosen layout ("laser_2"), or empty for the chooser's own castle.
std::string own_castle_layout(const BattleSpec& spec);

// Before the chooser is answered: the own castle, the missiles.
void prepare_own_castle(World& world, const BattleSpec& spec, bool fresh_save);

}  // namespace kb

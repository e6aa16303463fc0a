#pragma once
// The castles of the individual battle's sets, as generator parameters: the player's random
// easy (the two beyond the owned castles), medium and hard castles, and the enemy's 10 easy,
// 10 medium and 20 hard castles. Within a set the castles grow from the first to the last; a
// harder set is bigger and stronger (wider and taller, more iron, more cannons and soldiers).
#include <vector>

#include "castlegen/generator.h"

namespace kb::castlegen {

std::vector<GeneratorParams> battle_set_params();

// Whether a generated castle has everything its parameters asked for (every cannon and soldier
// found a place, the cannons stand where the battle expects them).
bool complete(const GeneratorParams& p, const CastleLayout& layout);

}  // namespace kb::castlegen

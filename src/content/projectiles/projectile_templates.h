#pragma once
// The projectiles, fragments, small blasts and barrels (see projectile_templates.cpp).
#include <cstddef>
#include <string>

#include "projectiles/blast_rules.h"

namespace kb {

// A blast's rules from the blast table (the wave's, for the nuclear bomb's waves); empty rules
// (and a log line) when the table has no such blast.
BlastRules blast_rules(const std::string& blast, std::size_t wave = 0);

}  // namespace kb

#pragma once
// The rules every castle layout obeys, checked on the castle as the builder makes it: pieces and
// people on their side of the field, soldiers to fight for, the side's one root with its
// controller slot, no tag of the other side or of what the league rounds' cleaner removes on the
// player's castle, known tags and sprites, tap shapes on the layer rays ignore, nothing
// overlapping, everything resting on the ground or on something below it, and a structure that
// stands by itself when every piece is let loose.
#include <string>
#include <vector>

namespace kb {

struct CastleLayout;

// Player pieces stand left of this x, enemy pieces right of the other (piece centres).
inline constexpr float kPlayerSideLimit = -27.0f;
inline constexpr float kEnemySideLimit = -20.0f;

struct CastleCheck {
  std::vector<std::string> problems;  // empty: the castle obeys every rule
  int pieces = 0, soldiers = 0, weapons = 0, tnt = 0;
  float min_x = 0, max_x = 0, max_y = 0;
  // After standing loose: how far the furthest piece moved and turned.
  float settle_move = 0, settle_turn = 0;
  std::string worst_mover;  // which one moved furthest
};

// Builds the castle headless at its origin and checks it. `settle_seconds` > 0 also lets every
// piece loose on flat ground for that long and measures how far the castle moves.
CastleCheck check_castle(const CastleLayout& layout, float settle_seconds = 0.0f);

}  // namespace kb

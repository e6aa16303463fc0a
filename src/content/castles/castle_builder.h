#pragma once
// The one castle builder every battle kind uses: it turns a layout into the tree the game
// expects. The root (already placed at the castle's spawn point) gets the layout's tag, its
// controller slot and a CastleInfo; under it stand the pieces (each spawned from its material's
// template, configured with its look, collider, mass and kinematic flag before it wakes up), the
// soldiers, TNT and weapons spawned from their templates, the spawner slots and the decorations.
#include <vector>

#include "platform/core/math.h"

namespace kb {

class GameObject;
struct CastleLayout;
struct LayoutPiece;
struct MaterialTuning;
struct SpriteVariant;
struct Tuning;

// How a piece is drawn: the material's look whose proportions fit it best. A look that fits
// better turned a quarter is used turned, with the size swapped (the same box either way).
struct PieceLook {
  const SpriteVariant* variant = nullptr;
  Vec2 size{};
  float rotation = 0;  // the piece's rotation, a quarter turn added when the look is turned
};
PieceLook choose_piece_look(const MaterialTuning& material, const LayoutPiece& piece);

// The outline of a piece's collider around its centre, before rotation.
std::vector<Vec2> piece_outline(const LayoutPiece& piece, Vec2 size);

void build_castle(GameObject& root, const CastleLayout& layout, const Tuning& tuning);

}  // namespace kb

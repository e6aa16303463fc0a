#pragma once
// The one castle builder every battle kind uses: it turns a layout into the tree the game
// expects. The root (already placed at the castle's spawn point) gets the layout's tag, its
// controller slot and a CastleInfo; under it stand the pieces (each spawned from its material's
// template, configured with its look, collider, mass and kinematic flag before it wakes up), the
// soldiers, TNT and weapons spawned from their templates, the spawner slots and the decorations.
//
// A castle of hundreds of pieces costs more than a frame can spare (the spawns, and the first
// physics step that meets every new body and sensor), so the castle templates raise it over a few
// frames (castle_raising.h). build_castle builds it at once.
#include <cstddef>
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

// The steps of a build, for the castle raising.
// The root's CastleInfo (the tag is the caller's to set: at once, or when the pieces stand).
void begin_castle(GameObject& root, const CastleLayout& layout);
// Piece `index` of the layout under the root, drawn or not yet; nullptr when it cannot be built.
GameObject* build_piece(GameObject& root, const CastleLayout& layout, std::size_t index,
                        const Tuning& tuning, bool drawn);
// Where a layout point stands in the field, for a castle whose root stands where it does.
Vec2 castle_point(const GameObject& root, const CastleLayout& layout, Vec2 at);
// What stands among the pieces (by layout index; nullptr where none was built): soldiers, TNT,
// weapons, spawners, decorations and last the controller.
void finish_castle(GameObject& root, const CastleLayout& layout,
                   const std::vector<GameObject*>& pieces);

}  // namespace kb

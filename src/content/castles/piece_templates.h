#pragma once
// Castle pieces: "piece_wood", "piece_stone" and "piece_iron", each a frozen body with its
// material's hit-point component, a damage overlay on top of its look and a release sensor
// along its underside. The castle builder finishes each piece with its look and size.
#include "platform/core/math.h"

namespace kb {

class GameObject;
struct MaterialTuning;
struct SpriteVariant;

// Sets a piece's hit-point rules, sounds and break effect from its material, and its damage
// looks and sensor from the look it is drawn with (of `size`, in world units).
void finish_piece(GameObject& piece, const MaterialTuning& material, const SpriteVariant& look,
                  Vec2 size);

// How far a piece's release sensor reaches below the piece (and above its underside), and how far
// in from its sides it stops, so that it feels what the piece stands on and not its neighbours.
inline constexpr float kSensorReach = 0.08f;
inline constexpr float kSensorInset = 0.05f;

}  // namespace kb

#pragma once
// The player's slingshot, "slingshot_player": a wooden fork on a stone footing whose cradle
// (the spawner, tapped to open its panel) loads stones and three kinds of bombs. Each loaded
// projectile is a template of its own: the anchor in the cradle, the two bands, and the
// projectile held to the anchor by its spring. Castle layouts place the slingshot in weapon
// slots, its footing at the slot's position.
#include "platform/core/math.h"

namespace kb {

class GameObject;
class instanciadordtirachinas;
class tirainstanciador;

namespace slingshot {

inline constexpr const char* kTemplate = "slingshot_player";
inline constexpr const char* kStones[3] = {"sling_stone_1", "sling_stone_2", "sling_stone_3"};
inline constexpr const char* kBig = "sling_bomb_big";
inline constexpr const char* kTime = "sling_bomb_time";
inline constexpr const char* kTriple = "sling_bomb_triple";
// The cradle above the footing, and the fork's two tips from the cradle.
inline constexpr Vec2 kCradle{0.0f, 2.3f};
inline constexpr Vec2 kBackTip{-0.32f, 0.15f};
inline constexpr Vec2 kFrontTip{0.32f, 0.15f};
// The spring's stiffness: a full pull (9 units) throws at about 2 pi x f x 9 units a second.
inline constexpr float kSpringFrequency = 0.62f;

void register_templates();
// Its panel at the bottom edge (slingshot_panel.cpp).
void build_panel(GameObject& slingshot, instanciadordtirachinas& spawner, tirainstanciador& panel);

}  // namespace slingshot
}  // namespace kb

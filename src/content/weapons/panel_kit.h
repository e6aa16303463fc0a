#pragma once
// What the weapon panels and their weapons at the bottom edge are built from besides the
// interface's own makers: placing a control by anchor and pivot, and a caption in the panels'
// style.
#include <string>

#include "platform/core/math.h"

namespace kb {

class GameObject;
class Text;

namespace panel_kit {

// The screen's margin at the bottom, whatever its height.
inline constexpr float kBottom = 0.04f;

void place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 position);
// A text in its box: colour, weight, alignment (0 left .. 1 right), wrapped when asked.
// A weapon's aim marker: a dashed gold ring round `at` (on the weapon), hidden until the weapon's
// panel opens; tagged as aim markers are, so opening another weapon's panel hides it.
GameObject& aim_ring(GameObject& weapon, Vec2 at, float size, int order);
Text& text(GameObject& parent, const char* name, const std::string& s, Vec2 pos, Vec2 size,
           float font, Color color, bool bold, float align = 0.5f, bool wrap = false);

}  // namespace panel_kit
}  // namespace kb

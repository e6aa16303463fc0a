#pragma once
// What the laser's and the missile launcher's templates share: small object helpers, and the
// parts of their panels at the bottom edge (the canvas and its panel, the status line over the
// reload bar, the fire row and the repair row that take turns in one place, the close button
// above the panel's left corner, and the status texts of the panel's view).
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace kb {

class Button;
class Component;
class GameObject;
class Slider;
class SpriteRenderer;
class Text;
class WeaponPanelView;

namespace weapon_panel {

inline constexpr float kTopY = 78, kRowY = -34;
inline constexpr Vec2 kSquare{110, 110};
inline constexpr Vec2 kPanelSize{1500, 236};

GameObject& child(GameObject& parent, const char* name, Vec2 at);
SpriteRenderer& look(GameObject& o, const std::string& sprite, int order, Vec2 size,
                     bool flip = false);
Text& text(GameObject& parent, const char* name, const std::string& s, Vec2 pos, Vec2 size,
           float font, bool bold = false);
// A button whose click the weapon plays itself.
Button& button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
               Vec2 size, unsigned colour, const std::string& icon = {});

struct Frame {
  GameObject* canvas;
  GameObject* panel;
};
// The weapon's canvas (tagged "paracanvas", hidden) and its panel on the bottom band.
Frame panel_frame(GameObject& weapon, const char* name);

// At `x` across `width`: the status line, the bar (0..max) and the fire row with the repair row
// in its place; the fire row is returned empty for the weapon's own buttons. `suffix` names the
// controls ("Laser": "EstadoLaser", "BarraLaser", "BotonRepararLaser").
GameObject& status_rows(GameObject& panel, WeaponPanelView& v, const std::string& suffix, float x,
                        float width, float max, unsigned fill, Slider*& bar, Component& target,
                        std::string_view repair);
void close_button(GameObject& panel, Component& target, std::string_view method);
// The view's status texts from the string table.
void view_texts(WeaponPanelView& v);

}  // namespace weapon_panel
}  // namespace kb

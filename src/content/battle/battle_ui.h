#pragma once
// Pieces the battle interface's canvases share.
#include <string>

#include "battle/manejar_canvasprincipalprimero.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace kb::battle_ui {

inline constexpr Color kGreen = Color::hex(0x4C9A3A);
inline constexpr Color kGoldButton = Color::hex(0xD99A00);
inline constexpr Color kVeil = Color::hex(0x0E141B, 0.62f);

// A canvas under the interface's root, shown or hidden as one.
GameObject& canvas(GameObject& root, const std::string& name, int order, bool shown);
// A full-screen veil that keeps touches off what lies below.
GameObject& veil(GameObject& canvas, Color color = kVeil);
Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float font, Color color = ui_style::kText, bool bold = false,
            Vec2 anchor = {0.5f, 0.5f});

// The size of a button's label (buttons size it from their height).
void label_font(GameObject& button, float size);

// A button calling the controller's method; the controller plays its own click.
template <auto Method>
GameObject& button(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                   Vec2 size, manejarCanvasprincipalprimero& controller,
                   const std::string& icon = {}, Color color = ui_style::kButton,
                   Vec2 anchor = {0.5f, 0.5f}) {
  GameObject& b = make_button(parent, name, text, pos, size, icon, color, anchor);
  auto* btn = b.get<Button>();
  btn->click_sound.clear();
  btn->bind<Method>(controller);
  return b;
}

// The victory and the defeat panel (battle_end_panels.cpp).
void build_end_panels(GameObject& root, manejarCanvasprincipalprimero& c);

}  // namespace kb::battle_ui

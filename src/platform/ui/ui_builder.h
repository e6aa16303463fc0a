#pragma once
// Helpers that build interface objects the way the game's scenes need them, so a menu reads as a
// list of controls. Positions and sizes are reference pixels relative to the anchor point.
//
//   GameObject& canvas = make_canvas(world, "MenuCanvas");
//   GameObject& panel = make_panel(canvas, "Panel", {0, 0}, {900, 640});
//   make_text(panel, "Titulo", "Shop", {0, 250}, {800, 90}, 64).get<Text>()->bold = true;
//   GameObject& buy = make_button(panel, "BotonComprar", "Buy", {0, -220}, {420, 130},
//                                 "icon_coin");
//   buy.get<Button>()->bind<&Tienda::comprar>(*shop);
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace kb {

namespace ui_style {
inline constexpr Color kPanel = Color::hex(0x1E2630, 0.85f);
inline constexpr Color kText = Color::hex(0xFFFFFF);
inline constexpr Color kGold = Color::hex(0xF2B705);
inline constexpr Color kButton = Color::hex(0x2F6FDB);
inline constexpr Color kButtonDanger = Color::hex(0xD83A34);
inline constexpr Color kButtonNeutral = Color::hex(0x3A4654);
}  // namespace ui_style

GameObject& make_canvas(World& world, std::string name, int sort_order = 0);
// A child with a UiRect anchored at `anchor` (0..1 of the parent, default its centre).
GameObject& make_ui_object(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                           Vec2 anchor = {0.5f, 0.5f});
// Rounded 85 % #1E2630 panel with a drop shadow.
GameObject& make_panel(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                       Vec2 anchor = {0.5f, 0.5f});
GameObject& make_image(GameObject& parent, std::string name, std::string sprite, Vec2 position,
                       Vec2 size, Vec2 anchor = {0.5f, 0.5f});
GameObject& make_text(GameObject& parent, std::string name, std::string text, Vec2 position,
                      Vec2 size, float font_size = 40.0f, Vec2 anchor = {0.5f, 0.5f});
// A rounded button with a bold label and an optional icon left of it; the label object is the
// child named "Label", the icon "Icon".
GameObject& make_button(GameObject& parent, std::string name, std::string label, Vec2 position,
                        Vec2 size, std::string icon = {}, Color color = ui_style::kButton,
                        Vec2 anchor = {0.5f, 0.5f});
GameObject& make_slider(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                        float min_value, float max_value, float value, Vec2 anchor = {0.5f, 0.5f});

}  // namespace kb

#pragma once
// Building blocks of the menu pages: the sky background, the top bar with its back button and
// gold, buttons wired to a component's method by name, texts from the string table, lock
// badges and "coming soon" panels. Every page is laid out on the 1920x1080 reference with
// anchors, so wide screens spread the corners and keep the centre.
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace kb {

class ControladorMenu;

namespace menu_kit {

inline constexpr const char* kLoadingOverlay = "menu_loading_overlay";
inline constexpr Color kGreen = Color::hex(0x4C9A3A);
inline constexpr Color kGoldButton = Color::hex(0xD99A00);
inline constexpr Color kDialog = Color::hex(0x1E2630);  // dialogs are opaque: nothing shows through
inline constexpr Color kMuted = Color::hex(0xC9CDD0);   // secondary text on panels

struct Page {
  GameObject* canvas = nullptr;  // the page's main canvas
  GameObject* bar = nullptr;     // the top bar
  ControladorMenu* menu = nullptr;
  GameObject* menu_object = nullptr;
};

// A world handed no string table reads one, once, from the assets folder the drawing uses.
void prepare_strings(World& world);

// Background, main canvas, the ControladorMenu object ("MenuControl", with its click source and
// loading overlay) and the top bar with the title. `back_method` (a ControladorMenu method) adds
// the back button "BotonVolver" at the left of the bar; empty: none.
Page begin_page(World& world, const std::string& title_key, std::string_view back_method,
                int league = 0);

// Anchors `o` at one point of its parent and places its own `pivot` there, moved by `position`.
void pin(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 position);
// A square-ish button with its icon above its label (rows of page buttons); the labels of one
// `group` shrink alike if one must.
GameObject& tile_button(GameObject& parent, const std::string& name, const std::string& label,
                        Vec2 pos, Vec2 size, Component& target, std::string_view method,
                        const std::string& icon, Color color, Vec2 anchor,
                        const std::string& group);
// Puts a button's label into a fit group (a row of buttons shrinks its labels alike).
void set_fit_group(GameObject& button, const std::string& group);
// A dialog: a canvas of that order with a dark veil that keeps taps off the page below, and an
// opaque panel on it; back (Escape) stops at it.
GameObject& dialog_canvas(World& world, const std::string& name, int order);
GameObject& dialog_panel(GameObject& dialog, Vec2 size);
// Makes `button` the one that "back" (Escape, the phone's back key) clicks while `canvas` is the
// topmost canvas that has one.
void set_back_button(GameObject& canvas, GameObject& button);
// A button calling `method` of `target` (the button itself stays silent: the component plays
// its own click, as the game wants).
GameObject& button(GameObject& parent, const std::string& name, const std::string& label, Vec2 pos,
                   Vec2 size, Component& target, std::string_view method,
                   const std::string& icon = {}, Color color = ui_style::kButton,
                   Vec2 anchor = {0.5f, 0.5f});
// Text from the string table.
Text& label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float font, Vec2 anchor = {0.5f, 0.5f}, Color color = ui_style::kText,
            bool bold = false);
// The gold chip (coin and amount); returns the amount's text.
Text& gold_chip(GameObject& parent, Vec2 pos, Vec2 anchor);
// A lock badge over a control: a dark veil, a padlock and a short text; touches pass through
// so the control underneath still decides what a tap does. With a title the veil is opaque and
// names the control above the text (for badges that cover a whole button). Returns the badge.
GameObject& lock_badge(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& text, Text** text_out = nullptr,
                       const std::string& title = {});

void register_loading_overlay();
// The shop pages (shop_scenes.cpp).
void register_shop_scenes();

}  // namespace menu_kit
}  // namespace kb

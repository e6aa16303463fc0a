#pragma once
// The interface: lays out every active canvas, turns touches into button presses and slider
// drags, and adds the canvases to each frame's drawing above the world.
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_rect.h"

namespace kb {

class Canvas;
class Button;
class Slider;
class Text;

class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world);

  // Lays out every canvas now (done every frame before input and before drawing).
  void layout();
  // Whether an interface element that takes touches is at that screen point (bottom-left).
  bool over_ui(Vec2 screen) const;
  // Presses and releases the button on the object of that name; false if there is none or it
  // is hidden or not interactable.
  bool press_button(std::string_view object_name);
  // A wheel movement at that screen point: steps the slider under it, and is swallowed by any
  // other control or panel (true); false over the world, where it becomes a pinch.
  bool take_wheel(float steps, Vec2 at);
  // "Back": clicks the back button of the topmost canvas that has one (see Canvas). Returns
  // whether a button was clicked.
  bool go_back();

  // Every text is drawn this much larger (the player's text size; 1 = as laid out). Texts still
  // fit their boxes: where there is no room, a text keeps the size it has.
  void set_text_scale(float scale);
  float text_scale() const { return text_scale_; }

  void before_frame() override;
  void scene_unloaded() override { captures_.clear(); }

  Roster<Canvas> canvases;

 private:
  enum class HitKind { Blocker, Button, Slider };
  struct Hit {
    HitKind kind;
    Ref<Component> element;
    UiBox screen;
  };
  struct Capture {
    long long finger;
    Ref<Button> button;
    Ref<Slider> slider;
  };
  struct Walk;
  void walk(Walk& w, GameObject& o, const UiBox& parent, Color tint, float k, Vec2 pivot,
            float shift);
  void fit_texts(TextRasteriser& r);
  void fit_text_in(TextRasteriser& r, Text& t, const UiBox& screen, float scale, float k);
  void fit_groups(TextRasteriser& r, const std::vector<Text*>& texts);
  void add_quads(DrawContext& ctx);
  std::vector<Canvas*> sorted_canvases() const;
  const Hit* hit_at(Vec2 screen) const;
  void drag_slider(Slider& s, const UiBox& screen, Vec2 p);
  UiBox slider_box(const Slider& s) const;

  World& world_;
  std::vector<Hit> hits_;  // in drawing order: the last one is on top
  std::vector<Capture> captures_;
  float text_scale_ = 1.0f;
};

}  // namespace kb

#pragma once
// A screen-space canvas: the root of an interface tree, laid out against the 1920x1080 reference
// resolution and scaled by min(width / 1920, height / 1080), so the whole layout stays on screen
// from 4:3 tablets to 21:9 phones. The canvas's own rectangle is the whole screen in reference
// pixels (wider than 1920 on wide screens, taller than 1080 on 4:3). Hide it with set_active.
#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

namespace kb {

class Button;

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  int sort_order = 0;  // higher canvases draw on top and get touches first
  // "Back" (Escape, the phone's back key) goes to the topmost shown canvas that has a back
  // button, which is then clicked like a tap would; a modal canvas without one swallows it.
  Ref<Button> back_button;
  bool modal = false;

  float scale() const;
  UiBox box() const;  // the screen in reference pixels
  // Screen pixels (bottom-left origin) to this canvas's reference pixels, and back.
  Vec2 screen_to_canvas(Vec2 screen) const;
  Vec2 canvas_to_screen(Vec2 p) const;

  void on_enable() override;
  void on_disable() override;
  int roster_slot = -1;
};

}  // namespace kb

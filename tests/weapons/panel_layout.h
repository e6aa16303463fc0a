#pragma once
// What the weapon panels' layout tests measure: boxes inside and overlapping, and whether a text
// fits its box at its own size on the test's screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/render_target.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace kb::test {

inline UiBox box_of(const GameObject& o) {
  return o.get<UiRect>()->screen_box;
}
inline bool overlap(const UiBox& a, const UiBox& b) {
  return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f &&
         b.y < a.y + a.h - 0.5f;
}
inline bool inside(const UiBox& in, const UiBox& out) {
  return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.w <= out.x + out.w + 0.5f &&
         in.y + in.h <= out.y + out.h + 0.5f;
}

// Measures texts as the screen draws them (`scale`: the interface's scale on that screen).
class TextFit {
 public:
  // Whether `text` fits the box of `t`; a text that wraps has the box's height for its lines.
  void fits(Text& t, const std::string& text, float scale) {
    if (!measurer_) {
      std::string error;
      measurer_ = RenderTarget::offscreen(64, 64, &error);
      ASSERT_TRUE(measurer_) << error;
    }
    int w = 0, h = 0;
    const int px = static_cast<int>(std::lround(t.font_size * scale));
    ASSERT_TRUE(measurer_->measure(text, px, t.bold, &w, &h));
    const UiBox b = box_of(t.game_object());
    const float lines = t.wrap ? std::ceil(static_cast<float>(w) / b.w) : 1.0f;
    if (!t.wrap) {
      EXPECT_LE(w, b.w + 1) << '"' << text << "\" in " << t.game_object().name();
    }
    EXPECT_LE(lines * h * 0.8f, b.h + 1) << '"' << text << "\" in " << t.game_object().name();
  }

 private:
  std::unique_ptr<RenderTarget> measurer_;
};

}  // namespace kb::test

#pragma once
// Interface text, drawn with DejaVu Sans at the canvas's scale (always sharp), cached as a
// texture until it changes. Sizes are reference pixels. Wrapped text breaks only between words;
// a text that does not fit its rectangle shrinks (never grows) just enough, and the texts of one
// fit group (a row of buttons) then shrink alike.
//   auto& t = label.add<Text>(); t.text = "Play"; t.font_size = 56; t.bold = true;
#include <string>

#include "platform/ui/text_fit.h"

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class Text final : public Component {
 public:
  std::string text;
  float font_size = 40.0f;
  Color color{};
  bool bold = false;
  float align_x = 0.5f;   // 0 left, 0.5 centre, 1 right
  float align_y = 0.5f;   // 0 bottom, 0.5 middle, 1 top
  bool wrap = false;      // break lines at the rectangle's width
  bool best_fit = true;   // shrink (never grow) to fit the rectangle
  bool shadow = true;     // a soft dark offset copy for readability on any background
  std::string fit_group;  // texts sharing a group take the smallest size any of them needs

  // Kept by the interface system: how the text was last fitted, and what it was fitted for.
  struct Fitting {
    std::string text;
    int px = 0, box_w = 0, box_h = 0;
    bool bold = false, wrap = false, best_fit = false;
    TextFit own;   // this text alone
    TextFit used;  // after its group's size
  } fitting;
};

}  // namespace kb

#pragma once
// A picture filling its object's UiRect: a sprite, or a flat colour; rounded corners and a soft
// drop shadow make panels. Panel example:
//   auto& img = panel.add<Image>();
//   img.color = Color::hex(0x1E2630, 0.85f); img.corner_radius = 16; img.shadow = true;
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class Image final : public Component {
 public:
  std::string sprite;  // empty: a flat colour
  Color color{};
  float corner_radius = 0.0f;  // reference pixels; > 0 draws a rounded rectangle
  bool shadow = false;
  bool preserve_aspect = false;  // fit the sprite inside the rectangle without stretching
  float fill_amount = 1.0f;      // 0..1: shows the left part only (bars)
  bool raycast_target = true;    // touches on it belong to the interface, not the world

  int resolved_index = -1;
  std::string resolved_name;
};

}  // namespace kb

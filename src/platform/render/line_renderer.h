#pragma once
// A straight line between two points with a width, drawn as a quad (beams, aim guides, ropes).
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class LineRenderer : public Component {
 public:
  Vec2 start{};
  Vec2 end{1, 0};
  float width = 0.1f;  // world units
  Color start_color{};
  Color end_color{};
  int sorting_order = 0;
  bool use_world_space = true;  // false: the points are in the object's local space
  std::string sprite;           // optional: stretched along the line (else a solid colour)

  // Two vertices, as the game sets them.
  void set_position(int index, Vec2 p) { (index == 0 ? start : end) = p; }
  Vec2 get_position(int index) const { return index == 0 ? start : end; }
  void set_color(Color c) { start_color = end_color = c; }

  void on_enable() override;
  void on_disable() override;

  int roster_slot = -1;
};

}  // namespace kb

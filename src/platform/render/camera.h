#pragma once
// An orthographic camera: it looks at its object's position and shows `orthographic_size` world
// units above and below that point (half the view height). Screen coordinates are pixels with
// the origin at the bottom-left and y up.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class Camera : public Component {
 public:
  float orthographic_size = 5.0f;

  Vec2 screen_to_world(Vec2 screen) const;
  Vec2 world_to_screen(Vec2 world) const;
  float view_height() const { return orthographic_size * 2.0f; }
  float view_width() const;
  float aspect() const;  // width / height of the screen
  float pixels_per_unit() const;
  Vec2 screen_size() const;

  void on_enable() override;
  void on_disable() override;

  int roster_slot = -1;
};

}  // namespace kb

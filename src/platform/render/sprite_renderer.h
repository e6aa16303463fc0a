#pragma once
// Draws one sprite at its object's pose. The sprite's world size comes from its SVG (100 SVG
// pixels = 1 world unit) times the object's scale, unless `size` is set.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class SpriteRenderer : public Component {
 public:
  std::string sprite;  // file stem in assets/sprites
  Color color{};       // multiplies the sprite's colours
  bool flip_x = false;
  bool flip_y = false;
  int sorting_order = 0;  // higher draws on top
  Vec2 size{};            // world size; zero: the sprite's own size
  bool tiled = false;     // repeat the sprite across `size` instead of stretching

  void on_enable() override;
  void on_disable() override;

  int roster_slot = -1;
  // Cached look-up of `sprite` (re-resolved when the name or the atlas changes).
  std::string resolved_name;
  int resolved_index = -1;
};

}  // namespace kb

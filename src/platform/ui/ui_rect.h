#pragma once
// Layout of one interface object, in reference pixels (1920x1080 layout, origin bottom-left),
// relative to its parent's rectangle: anchors pick points of the parent (0..1), `size` is added
// to the span between the anchors, and `position` moves the pivot from its anchored point.
//   Centred 400x120 box:         anchor_min = anchor_max = {0.5, 0.5}, size = {400, 120}
//   Stretched bar at the top:    anchor_min = {0, 1}, anchor_max = {1, 1}, pivot = {0.5, 1},
//                                size = {-80, 140}, position = {0, -40}
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

struct UiBox {
  float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

class UiRect final : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100.0f, 100.0f};
  Vec2 min_size{};  // never laid out smaller than this (backgrounds that must cover any shape)

  // Where it was laid out last (reference pixels of its canvas, and screen pixels).
  UiBox box;
  UiBox screen_box;

  void set_anchors(Vec2 min, Vec2 max) { anchor_min = min, anchor_max = max; }
  // Places this rectangle inside `parent` by the rules above.
  UiBox layout(const UiBox& parent) const;
};

}  // namespace kb

/*
 * Places controls by anchor and pivot, and makes the aim rings and captions that weapons and their
 * panels are built from. The two makers return the new part, so the caller can keep its address or
 * change it further.
 */
#include "content/weapons/panel_kit.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"

namespace kb::panel_kit {

// Both anchor corners take the same point, so the position is an offset from it: the shield's
// close button, anchored at {0, 1} with position {0, 14}, stands 14 above its panel's top edge.
// The object must already have a UiRect.
void place(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 position) {
  auto* r = o.get<UiRect>();
  r->anchor_min = r->anchor_max = anchor;
  r->pivot = pivot;
  r->position = position;
}

GameObject& aim_ring(GameObject& weapon, Vec2 at, float size, int order) {
  GameObject& marker = weapon.world().create_object("Apuntador", &weapon);
  marker.set_tag(tags::kApuntadores);
  marker.layer = layers::kIgnoreRays;
  marker.transform().set_local_position(at);
  auto& ring = marker.add<SpriteRenderer>();
  ring.sprite = "sling_marker";
  ring.size = {size, size};
  ring.sorting_order = order;
  marker.set_active(false);
  return marker;
}

Text& text(GameObject& parent, const char* name, const std::string& s, Vec2 pos, Vec2 size,
           float font, Color color, bool bold, float align, bool wrap) {
  Text& t = *make_text(parent, name, s, pos, size, font).get<Text>();
  t.color = color;
  t.bold = bold;
  t.align_x = align;
  t.wrap = wrap;
  return t;
}

}  // namespace kb::panel_kit

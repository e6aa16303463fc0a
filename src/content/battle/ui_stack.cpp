/*
 * Lays out in two passes: arrange first gathers the shown children that have a UiRect and adds up
 * their extents, then walks a cursor through them to set positions. It works from the current
 * state on every call, so running it on enable and on each frame is harmless, and UiStackRow can
 * ask its parent's stack for an extra pass.
 */
#include "content/battle/ui_stack.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace kb {

bool UiStack::shown(const GameObject& o) {
  // Looks at the object's own flag, not its ancestors', so a row counts even while its panel is
  // hidden.
  if (!o.active_self()) return false;
  if (o.get<Image>() || o.get<Text>() || o.get<Button>()) return true;
  for (const GameObject* child : o.transform().children())
    if (shown(*child)) return true;
  return false;
}

void UiStack::arrange() {
  std::vector<UiRect*> items;
  float total = 2.0f * padding;
  for (GameObject* child : transform().children()) {
    auto* r = child->get<UiRect>();
    if (!r || !shown(*child)) continue;
    if (!items.empty()) total += spacing;
    total += vertical ? r->size.y : r->size.x;
    items.push_back(r);
  }
  if (fit)
    if (auto* own = game_object().get<UiRect>()) (vertical ? own->size.y : own->size.x) = total;
  // Two rows 100 high with spacing 20 and no padding total 220: the cursor starts at -110 and the
  // centres land at y = 60 and y = -60.
  float cursor = padding - total * 0.5f;  // from the top (column) or the left (row)
  for (UiRect* r : items) {
    const float extent = vertical ? r->size.y : r->size.x;
    if (vertical)
      r->position.y = -(cursor + extent * 0.5f);
    else
      r->position.x = cursor + extent * 0.5f;
    cursor += extent + spacing;
  }
}

void UiStackRow::on_enable() {
  if (GameObject* parent = transform().parent())
    if (auto* stack = parent->get<UiStack>()) stack->arrange();
}

}  // namespace kb

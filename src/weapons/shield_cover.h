#pragma once
// Lays the shield's force field over the castle it stands in: before its first frame it
// measures what the castle holds (every piece, soldier and weapon under the castle's root) and
// spreads its dome, sprite and trigger alike, over all of it with a margin.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {
class SpriteRenderer;
}

namespace kb {

class ShieldCover : public Component {
 public:
  Ref<GameObject> castle;    // empty: the parent of the generator (the castle's root)
  Ref<SpriteRenderer> dome;  // the field's look, on a child standing on the field's base
  float margin = 1.6f;
  float min_height = 4.0f;

  void on_start() override;
};

}  // namespace kb

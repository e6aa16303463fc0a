#pragma once
// The release sensor of a castle piece: a trigger area a little larger than the piece. Castle
// pieces stand frozen until a neighbouring piece moves away from it (breaks, is thrown or
// falls): then the piece it belongs to is let go to physics, and what rested on it follows.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class descolgarrajola : public Component {
 public:
  Ref<GameObject> exterior;  // the piece it belongs to

  void on_start() override;
  // Once what it holds is free, nothing is left for it to do: it switches itself off.
  void on_frame() override;
  void on_trigger_exit(Collider& other) override;
};

}  // namespace kb

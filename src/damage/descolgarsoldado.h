#pragma once
// The release sensor of a soldier: a trigger area under its feet. When the floor or the piece
// it stands on moves away, the soldier is let go to physics (and falls as a rag doll) and the
// sensor goes.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class descolgarsoldado : public Component {
 public:
  Ref<GameObject> exterior2;  // the soldier it belongs to

  void on_start() override;
  // Once what it holds is free, nothing is left for it to do: it switches itself off.
  void on_frame() override;
  void on_trigger_exit(Collider& other) override;
};

}  // namespace kb

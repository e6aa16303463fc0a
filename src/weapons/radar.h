#pragma once
// The detection areas of the gun turrets: the player's (`radar`) tracks enemy shots
// ("proyectilenemigo"), the enemy's (`radarenemigo`) player shots ("projectil"). The newest shot
// to enter is tracked; while it exists (and, for the enemy's, still carries its tag) its position
// goes to the turret's aimer, and when it is gone the turret swings back to rest. The player's
// area works every physics step, the enemy's every frame.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Collider;
class crear1;

class radar : public Component {
 public:
  Ref<GameObject> sombra;
  bool segure = false;
  Vec2 ikk{};
  Ref<GameObject> frg;  // the turret
  Ref<crear1> crear;

  void on_start() override;
  void on_physics_step() override;
  void on_trigger_enter(Collider& other) override;
};

class radarenemigo : public Component {
 public:
  Ref<GameObject> sombra1;
  bool segure1 = false;
  Vec2 ikks{};
  Ref<GameObject> frge;
  Ref<crear1> crear;

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
};

}  // namespace kb

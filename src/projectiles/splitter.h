#pragma once
// What the two split bombs share: on a child of the main projectile with a trigger area around
// it, once it has flown 1.5 s, the first target that comes near (a piece, the ground, an enemy
// soldier, a weapon; never a player soldier) splits it: fragments are spawned on it with the
// main projectile's rotation, each taking the velocity built so far plus its own step (the steps
// accumulate), set directly so that fragment mass does not matter. The main projectile flies on.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class Splitter : public Component {
 public:
  bool segure = false;                            // the split has happened
  std::string municionqueinstanciar;              // the fragment
  Ref<GameObject> posiciondelamunicionprincipal;  // the main projectile
  Vec2 velocidadgeneral{};
  float Timeg = 1.5f;  // arming countdown, seconds

  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

 protected:
  virtual const std::vector<Vec2>& steps() const = 0;
  // The fragment template for the next fragment.
  virtual const std::string& fragment() { return municionqueinstanciar; }

 private:
  void split();
};

}  // namespace kb

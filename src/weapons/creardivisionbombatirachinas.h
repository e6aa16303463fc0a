#pragma once
// The slingshot's triple bomb: once it has been let go (its collider is solid), the next press
// anywhere on the screen splits it: two fragments, each an ordinary or a timed one with even
// odds, leave it at its velocity of the previous frame plus (5, 4) and plus (0, -11). The bomb
// flies on; it splits once.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace kb {

class creardivisionbombatirachinas : public Component {
 public:
  bool segure = false;
  std::string municionqueinstanciar, municionqueinstanciartiemp;  // ordinary, timed fragment
  Vec2 velocidadgeneral{};

  void on_start() override;
  void on_frame() override;

 private:
  void fragment(Vec2 step);
};

}  // namespace kb

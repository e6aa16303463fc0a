#pragma once
// A gun turret's gun: asked to fire, it shoots one ball along its +x at 50 units a second, at
// most once every 0.6 s of game time.
#include <string>

#include "platform/core/component.h"

namespace kb {

class disparoautomatico : public Component {
 public:
  static constexpr float kSpeed = 50.0f;

  std::string bola1;  // the shot
  float firerater = 0.6f;
  double nextfiri = 0;
  std::string sonido = "turret_shot";

  void automaticodisp();

  KB_METHODS(disparoautomatico, {"automaticodisp", &disparoautomatico::automaticodisp})
};

}  // namespace kb

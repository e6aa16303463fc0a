#pragma once
// A gun turret's aimer, on the turret that turns. Its detection area hands it the tracked shot's
// position: it swings towards it (20 x frame time of the way) and, while the shot is within its
// range (70 units), pulls the trigger of its gun. With nothing to track it swings back to its
// rest rotation, slowly.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class disparoautomatico;

class crear1 : public Component {
 public:
  static constexpr float kSwing = 20.0f, kSwingBack = 2.0f;

  float maxStretch = 70.0f;
  float maxStretchSqr = 4900.0f;
  float posicioninicial = 0;  // rest rotation, degrees
  Ref<GameObject> yu;         // the gun
  Ref<disparoautomatico> dis;

  void gtu(Vec2 hy);
  void rotacioninicial();

  void on_start() override;

  KB_METHODS(crear1, {"rotacioninicial", &crear1::rotacioninicial})
};

}  // namespace kb

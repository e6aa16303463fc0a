#pragma once
// The loading panel of the league maps: hidden until a level node asks for it while a battle
// scene loads. Its object is tagged "objetoloading".
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace kb {

class Activarpanelloading : public Component {
 public:
  Ref<GameObject> estecanvasloading;  // the loading panel's canvas object (set in the scene)

  void ponerloading();
  void on_create() override;

  KB_METHODS(Activarpanelloading, {"ponerloading", &Activarpanelloading::ponerloading})
};

}  // namespace kb

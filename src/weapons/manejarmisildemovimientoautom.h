#pragma once
// The enemy missile launcher's control on its launcher object. For now it carries the missile
// drawn on the launcher, which the damage component hides when the launcher is destroyed; the
// missiles come with the enemy launcher.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class manejarmisildemovimientoautom : public Component {
 public:
  Ref<GameObject> imagendemisilantesdelanzar;  // the missile on the launcher before launch
};

}  // namespace kb

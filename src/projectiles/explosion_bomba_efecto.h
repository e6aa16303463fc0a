#pragma once
// The force field of the force-effector bomb, on an object with a trigger area and a point
// effector: each collider that enters sets how hard the effector throws everything inside,
// by its tag (planks also lose hit points); other tags change nothing.
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class QuitarvidaObjetos;

class ExplosionBombaEfecto : public Component {
 public:
  struct Setting {
    float force = 0, variation = 0, damage = 0;
  };
  std::map<std::string, Setting, std::less<>> settings;  // by tag (the blast table's effector)
  Ref<QuitarvidaObjetos> quitarvida2;                    // the plank that entered last

  void on_trigger_enter(Collider& other) override;
};

}  // namespace kb

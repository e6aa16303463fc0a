#pragma once
// Small spawners that templates carry to vary what they place: each acts once (when created,
// before its first frame, or a second after start) and then idles with its object.
//   CreadorDeEnemigos                 one fixed enemy castle, 1 s after start
//   estacreadordecanonesebcastillos   a cannon (37.5 %), a TNT charge (25 %) or nothing
//   estacreadortntysoldados           a soldier (37.5 %), a TNT charge (12.5 %), two upright
//                                     barrels (15 %) or nothing
//   ControlDeplantillas               unpacks its children into the scene and removes itself
// What they place goes at the pose of the place named, under the object that holds the spawner
// (a castle's spawner adds to its castle), or at the top of the scene when there is none.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;

// Spawns `name` at the pose of `at` beside the spawner; empty names and missing places place
// nothing. Shared by the spawners of castles, mountains and levels.
GameObject* spawn_beside(Component& spawner, const std::string& name, const GameObject* at);

class CreadorDeEnemigos : public Component {
 public:
  std::string castilloEnemigo1;
  // Further slots a scene may fill; only the first is ever placed.
  std::string castilloEnemigo2, castilloEnemigo3, castilloEnemigo4;
  Ref<GameObject> posiciondelenemigo;
  Ref<DatosSobreJuego> datossobrejuego;

  void on_create() override;
  void on_start() override;
  void Creacastilloenemigo();

  KB_METHODS(CreadorDeEnemigos, {"Creacastilloenemigo", &CreadorDeEnemigos::Creacastilloenemigo})
};

class estacreadordecanonesebcastillos : public Component {
 public:
  std::string canonencastillo, crearuntnth;
  Ref<GameObject> posicioncanon, posiciontnt;

  void on_start() override;
  // The choice for draws a and b (0..99): 1 cannon, 2 TNT, 0 nothing.
  static int choose(int a, int b);
};

class estacreadortntysoldados : public Component {
 public:
  std::string crearsoldado, crearuntnt, dosbarrilesvertical;
  Ref<GameObject> posicionsoldado, posiciontnt;

  void on_start() override;
  // The choice for draws a and b (0..99): 1 soldier, 2 TNT, 3 barrels, 0 nothing.
  static int choose(int a, int b);
};

class ControlDeplantillas : public Component {
 public:
  void on_frame() override;
};

}  // namespace kb

#pragma once
// The camera of a league map: one finger pans it along the map (the wheel and the left and right
// arrow keys too), and it starts over the last level of the league's first unbroken run of
// reached levels.
#include "data/safe_array.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;

class pinchdemenuligas : public Component {
 public:
  Ref<GameObject> farLeft, farRight;  // objects whose x values bound the camera's x
  Ref<GameObject> objeto;             // the game data store's object, once found
  Ref<DatosSobreJuego> datossobre;
  int numeroligaeseste = 1;   // which league this map shows, 1 to 5
  LevelFlags listadeniveles;  // the league's reached-level flags, as read
  float posicionenx = 0.0f;   // the camera x chosen for the start

  void on_start() override;
  void on_frame() override;
  void actualizar44();

  KB_METHODS(pinchdemenuligas, {"actualizar44", &pinchdemenuligas::actualizar44})

 private:
  void place_camera(const DatosSobreJuego& store);
};

}  // namespace kb

#pragma once
// Two lock pictures on the shops page that go away as the player gets on in leagues 3 and 4.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class DatosSobreJuego;

class Desbloquearcastilloscompra : public Component {
 public:
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  Ref<GameObject> panel1;  // hidden once league 3 level 9 is open
  Ref<GameObject> panel2;  // hidden once league 4 level 9 is open

  void on_start() override;
};

}  // namespace kb

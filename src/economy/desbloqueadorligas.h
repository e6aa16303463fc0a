#pragma once
// The league selection page's lock pictures and each league's battles won and lost.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace kb {

class DatosSobreJuego;

class Desbloqueadorligas : public Component {
 public:
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  Ref<Text> desbloquear22, desbloquear33, desbloquear4, desbloquear55;  // lock texts
  Ref<GameObject> panel1, panel2, panel3, panel4;                       // lock pictures
  Ref<Text> gana1, gana2, gana3, gana4, gana5;
  Ref<Text> pierde1, pierde2, pierde3, pierde4, pierde5;

  void on_start() override;
};

}  // namespace kb

#pragma once
// One main menu video: it loads one rewarded video, tells the main menu's video controller when
// it has loaded and when its reward is earned, and then removes itself (the controller spawns a
// new one for the next video). Its object is tagged "controlpublicid", which the menu buttons that
// enter a battle use to drop it.
#include <memory>

#include "data/datos_sobre_juego.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Advert;
class controlvideorewarded;

class controlrewardedvideoponjerlo : public Component {
 public:
  Ref<GameObject> objdccctra;
  Ref<controlvideorewarded> controlcentral;
  Ref<GameObject> objetodatosdeljuego;
  Ref<DatosSobreJuego> datossobrejuego;
  bool segusdestruirse = false;  // remove this object
  std::shared_ptr<Advert> video;

  static constexpr double kRemoveAfter = 0.4;

  // Shows the video if it is loaded.
  void verestvideoyaa();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(controlrewardedvideoponjerlo,
             {"verestvideoyaa", &controlrewardedvideoponjerlo::verestvideoyaa})
};

}  // namespace kb

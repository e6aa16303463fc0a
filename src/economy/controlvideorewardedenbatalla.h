#pragma once
// The battle's rewarded video: spawned by the battle controller, it loads one video when the
// battle starts, shows it from the battle end's offer and pays the offered gold once the reward
// has been earned, at most once per battle. The advertising service's events only set flags;
// the payment and the save happen in the frame loop.
#include <cstdint>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class Advert;
class DatosSobreJuego;
class manejarCanvasprincipalprimero;

class controlvideorewardedenbatalla : public Component {
 public:
  std::int32_t orodoblar = 0;  // the bonus to pay, set by the battle end
  Ref<GameObject> objetodatosdeljuego;
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<GameObject> objetocanvasprincipi;
  Ref<manejarCanvasprincipalprimero> sripcanvasprincipal;
  bool seguropremio = true;     // false once the reward is earned and not yet paid
  bool seguropremio22 = true;   // the bonus has not been paid in this battle
  bool seguseacargado = false;  // the video has loaded: the battle end offers it only then
  std::shared_ptr<Advert> video;

  // The offer's button: shows the video if it is loaded.
  void activarvideoenbatalla();

  // --- timed calls: the look-ups of the store and of the battle controller, 1 s after start
  void find_store();
  void find_controller();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(controlvideorewardedenbatalla,
             {"activarvideoenbatalla", &controlvideorewardedenbatalla::activarvideoenbatalla},
             {"find_store", &controlvideorewardedenbatalla::find_store},
             {"find_controller", &controlvideorewardedenbatalla::find_controller})
};

}  // namespace kb

#pragma once
// The main menu's rewarded videos: the videos left for now (2 at a fresh start), a refill to 2
// six hours (or a day) after they dropped to 1 or fewer, the offer and its badge, and the pending
// prize (drawn by the luck draw on the same object) paid when a video's reward is earned. Each
// video is one video object (controlrewardedvideoponjerlo) spawned from a template; it removes
// itself once its reward is earned, and the next one is spawned for the next video. The
// advertising service's events only set flags and schedule calls: every payment and save happens
// in the frame loop.
#include <cstdint>
#include <string>

#include "data/datos_sobre_juego.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/services/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kb {

class suerteeward;
class controlrewardedvideoponjerlo;

class controlvideorewarded : public Component {
 public:
  // The pending prize: combo, demolition, penetrating and nuclear bombs, and gold.
  std::int32_t bombacombo = 0, bombademolition = 0, bombapwene = 0, bombanucle = 0, ororewaer = 0;
  Ref<Text> cargar;  // "loading" while a video is fetched
  Ref<AudioSource> esteaudio;
  std::string crujirr = "click";
  Ref<GameObject> activarcancas, botonvideo;  // the offer panel and its watch button
  Ref<Text> tiemporestasumi, tiemporestasumitext;
  Ref<Text> suministrospoderojo;  // the badge's "1"
  Ref<Image> rojosumis;           // the badge
  std::string sumireward;         // the last wait start written
  DateTime tiemposuministross;
  TimeSpan diferenciasuministross;
  bool seguroapretarboton = false;
  bool seacargadovideo = false;
  Ref<GameObject> objetodatosdeljuego;
  Ref<DatosSobreJuego> datossobrejuego;
  Ref<suerteeward> suerteeste;
  bool segupremioo = false;  // the current video's reward is earned and not paid yet
  bool videopedido = false;
  Ref<GameObject> elobjecreavideo;
  Ref<controlrewardedvideoponjerlo> elscripdelvideoo;
  std::string esteobjetoesvideosss;  // the video object template
  // Shown when a prize has been paid, so the player can be told (it pays nothing itself).
  Ref<GameObject> paid_notice;

  static constexpr std::int32_t kRecarga = 2;
  static constexpr int kRefillHours = 6;

  // The main menu's video button: opens the offer when a video is ready.
  void ponercanvassumireward();
  // The offer's watch button.
  void activarvideo();
  // The video object's video has loaded.
  void seacargadovideorecompensas();
  // --- timed calls
  void seacargadovideorecompensas222();
  void actualizaobjetodelviedeo();
  void instaelobjetodevideo();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(controlvideorewarded,
             {"ponercanvassumireward", &controlvideorewarded::ponercanvassumireward},
             {"activarvideo", &controlvideorewarded::activarvideo},
             {"seacargadovideorecompensas", &controlvideorewarded::seacargadovideorecompensas},
             {"seacargadovideorecompensas222",
              &controlvideorewarded::seacargadovideorecompensas222},
             {"actualizaobjetodelviedeo", &controlvideorewarded::actualizaobjetodelviedeo},
             {"instaelobjetodevideo", &controlvideorewarded::instaelobjetodevideo})

 private:
  void pay();
  void refill_check();
  void request_video(double spawn_after, double find_after);
};

}  // namespace kb

#pragma once
// The main menu's locks and allowances: lock pictures of the time battle and league buttons,
// time-battle tickets and supplies with their refill waits on the device clock (a day for
// tickets, eight hours for supplies; both refill to 2), the time waited, and the individual and
// time battle statistics.
#include <optional>
#include <string>

#include "data/datos_sobre_juego.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/services/clock.h"
#include "platform/ui/text.h"

namespace kb {

class desbloqueadormenuprincipl : public Component {
 public:
  Ref<AudioSource> esteaudio;
  Ref<GameObject> creadorrecompensa;  // the reward box, inactive until a supply is opened
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  Ref<Text> partidaspode;
  Ref<GameObject> rojotirmpo;
  Ref<Text> suministrospode;
  Ref<GameObject> rojosumi;
  Ref<Text> gana1, pierde1, gana2, pierde2;
  Ref<GameObject> panel1;
  Ref<Text> textienpo;
  Ref<GameObject> panel2;
  Ref<Text> texpiso;
  Ref<Text> tiemporestareto, tiemporestaretotext;
  Ref<Text> tiemporestasumi, tiemporestasumitext;
  std::string titudf, sumionist;
  DateTime tiempo;
  TimeSpan diferencia;
  DateTime tiemposuministr;
  TimeSpan diferenciasuministr;

  static constexpr std::int32_t kRecarga = 2;

  void aparecerecompensa();
  void ponermarchatiempobatatiem();
  void ponmarchatiemposuministros();
  void revisarsiestacomprado();

  void on_start() override;
  void on_frame() override;

  KB_METHODS(desbloqueadormenuprincipl,
             {"aparecerecompensa", &desbloqueadormenuprincipl::aparecerecompensa},
             {"ponermarchatiempobatatiem", &desbloqueadormenuprincipl::ponermarchatiempobatatiem},
             {"ponmarchatiemposuministros", &desbloqueadormenuprincipl::ponmarchatiemposuministros},
             {"revisarsiestacomprado", &desbloqueadormenuprincipl::revisarsiestacomprado})
};

}  // namespace kb

#pragma once
// The elapsed-time panel: the time since the store's ticket-wait start date (the date the
// time-battle tickets' refill wait began), counting up, and an object revealed two seconds after
// the panel first opens. Its button restarts the clock, which rewrites that same date.
#include <string>

#include "data/datos_sobre_juego.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/services/clock.h"
#include "platform/ui/text.h"

namespace kb {

class recompensadetiempo : public Component {
 public:
  Ref<GameObject> objeto;
  Ref<DatosSobreJuego> datossobre;
  std::string titudf;      // the start time as text
  Ref<GameObject> esteee;  // revealed after 2 s
  Ref<Text> tiemporesta;
  Ref<Text> fecha;  // the start as a date, in the chosen language ("Since 23 Dec 2026, 10:00")
  DateTime tiempo;
  TimeSpan diferencia;
  float minutos = 0.0f;

  static constexpr const char* kClaveFechaUltima = "fechaultima";

  // Restarts the clock: now becomes the stored date (the ticket wait's, too) and is saved.
  void guardarfecha();
  // --- timed call: reveals `esteee`
  void poner();

  void on_create() override;
  void on_start() override;
  void on_frame() override;

  KB_METHODS(recompensadetiempo, {"guardarfecha", &recompensadetiempo::guardarfecha},
             {"poner", &recompensadetiempo::poner})

 private:
  bool unreadable_told_ = false;
  DateTime dated_{-1};  // the start `fecha` shows
};

}  // namespace kb

#include "economy/recompensadetiempo.h"

#include "data/vocabulary.h"
#include "economy/refill_dates.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/date_text.h"
#include "platform/services/settings.h"
#include "platform/ui/date_words.h"
#include "platform/ui/string_table.h"

namespace kb {

void recompensadetiempo::on_create() {
  tiempo = device_clock(world()).now();
}

void recompensadetiempo::on_start() {
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  invoke<&recompensadetiempo::poner>(2.0);
  titudf = format_date_text(device_clock(world()).now());
  // A key of earlier versions, written by nothing now: told about for whoever reads the log.
  const std::string ultima = settings(world()).get_string(kClaveFechaUltima, "");
  if (!ultima.empty()) log_info("time reward: settings key ", kClaveFechaUltima, " = ", ultima);
}

void recompensadetiempo::poner() {
  if (auto* o = esteee.get()) o->set_active(true);
}

void recompensadetiempo::on_frame() {
  const DateTime now = device_clock(world()).now();
  if (auto* d = datossobre.get()) {
    // An absent or unreadable date leaves the clock where it was (counting from the panel's
    // start), so the panel never stops on it.
    if (auto t = refill_dates::read(world(), d->fecharecompen, now)) {
      tiempo = *t;
    } else if (d->fecharecompen && !unreadable_told_) {
      log_warn("time reward: the stored date '", *d->fecharecompen, "' cannot be read");
      unreadable_told_ = true;
    }
  }
  diferencia = span_between(now, tiempo);
  minutos = static_cast<float>(diferencia.total_seconds() / 60.0);
  if (auto* t = tiemporesta.get()) t->text = diferencia.to_string();
  if (auto* f = fecha.get(); f && tiempo != dated_) {
    f->text = tr(world(), "clock.since", {local_date_words(world(), tiempo)});
    dated_ = tiempo;
  }
}

void recompensadetiempo::guardarfecha() {
  auto* d = datossobre.get();
  if (!d) return;
  const DateTime now = device_clock(world()).now();
  refill_dates::start_wait(d->fecharecompen, titudf, now);
  tiempo = now;
  d->Guardar();
}

}  // namespace kb

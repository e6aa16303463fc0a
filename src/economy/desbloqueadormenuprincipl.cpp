/*
 * Keeps the main menu in step with the store by running the same three steps in every frame: the
 * ticket refill, the supply refill and a redraw of locks, counts and statistics. Both refills go
 * through refill_dates::check, which gets the store's count and dates, this component's own wait
 * fields and a rule that says when the wait is over. Opening a supply lowers the count outside
 * that loop and then repeats the redraw and the supply check at once.
 */
#include "economy/desbloqueadormenuprincipl.h"
#include "data/vocabulary.h"

#include "data/saturating.h"
#include "economy/refill_dates.h"
#include "platform/core/world.h"

namespace kb {
namespace {
void set_shown(Ref<GameObject>& o, bool shown) {
  if (auto* g = o.get()) g->set_active(shown);
}
void set_shown(Ref<Text>& t, bool shown) {
  if (auto* x = t.get()) x->game_object().set_active(shown);
}
void write(Ref<Text>& t, const std::string& s) {
  if (auto* x = t.get()) x->text = s;
}
}  // namespace

void desbloqueadormenuprincipl::on_start() {
  esteaudio = game_object().get<AudioSource>();
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  // Until a wait is read back, the time waited counts from now rather than from year 1.
  tiempo = tiemposuministr = device_clock(world()).now();
  revisarsiestacomprado();
  ponermarchatiempobatatiem();
  ponmarchatiemposuministros();
}

void desbloqueadormenuprincipl::on_frame() {
  // Read once, so both wait texts are measured against the same instant.
  const DateTime now = device_clock(world()).now();
  write(tiemporestareto, span_between(now, tiempo).to_string());
  ponermarchatiempobatatiem();
  write(tiemporestasumi, span_between(now, tiemposuministr).to_string());
  ponmarchatiemposuministros();
  // Runs after both checks, so a refill shows its new count in the same frame.
  revisarsiestacomprado();
}

void desbloqueadormenuprincipl::ponermarchatiempobatatiem() {
  auto* d = datossobre.get();
  if (!d) return;
  // A day, with the seconds part past 0.
  refill_dates::check(
      world(), *d,
      {d->numerobatallatiempo, d->fecharecompen, d->empiezaretoss, titudf, tiempo, diferencia},
      kRecarga, [](const TimeSpan& s) {
        // After 1 day 0 h 5 min 0 s the seconds part is 0 and the refill waits; one second later
        // it is due.
        return s.days() >= 1 && s.seconds() >= 1 ? refill_dates::Due::RefillAndSave
                                                 : refill_dates::Due::No;
      });
}

void desbloqueadormenuprincipl::ponmarchatiemposuministros() {
  auto* d = datossobre.get();
  if (!d) return;
  // Eight hours of the day's 0..23, or a day, with the seconds part past 0.
  refill_dates::check(world(), *d,
                      {d->numerosumistrs, d->fechasuministros, d->empiezasuminstros, sumionist,
                       tiemposuministr, diferenciasuministr},
                      kRecarga, [](const TimeSpan& s) {
                        // hours() starts over each day, so the days test is needed: 1 day 2 h 0
                        // min 3 s has hours() 2, yet is due. 8 h 0 min 0 s is not due, 8 h 0 min 1
                        // s is.
                        return (s.hours() >= 8 || s.days() >= 1) && s.seconds() >= 1
                                   ? refill_dates::Due::RefillAndSave
                                   : refill_dates::Due::No;
                      });
}

void desbloqueadormenuprincipl::revisarsiestacomprado() {
  auto* d = datossobre.get();
  if (!d) return;
  // One individual battle won removes both locks; they are not put back here if the count is 0.
  if (d->partidasganadas > 0) {
    set_shown(panel1, false);
    set_shown(textienpo, false);
    set_shown(panel2, false);
    set_shown(texpiso, false);
  }
  // The count with its badge and the wait with its caption take turns: at 0 tickets only the wait
  // shows, from 1 on only the count. Supplies follow the same rule below.
  const bool sin_partidas = d->numerobatallatiempo <= 0;
  set_shown(partidaspode, !sin_partidas);
  set_shown(rojotirmpo, !sin_partidas);
  set_shown(tiemporestareto, sin_partidas);
  set_shown(tiemporestaretotext, sin_partidas);
  const bool sin_suministros = d->numerosumistrs <= 0;
  set_shown(suministrospode, !sin_suministros);
  set_shown(rojosumi, !sin_suministros);
  set_shown(tiemporestasumi, sin_suministros);
  set_shown(tiemporestasumitext, sin_suministros);
  write(suministrospode, std::to_string(d->numerosumistrs));
  write(partidaspode, std::to_string(d->numerobatallatiempo));
  write(gana1, std::to_string(d->niveltiempoparganas));
  write(pierde1, std::to_string(d->niveltiempoparperdidas));
  write(gana2, std::to_string(d->partidasganadas));
  write(pierde2, std::to_string(d->partidaperdida));
}

void desbloqueadormenuprincipl::aparecerecompensa() {
  auto* d = datossobre.get();
  if (!d || d->numerosumistrs <= 0) return;
  if (auto* a = esteaudio.get()) a->play();
  // The count has to drop before the redraw and the supply check below, since both work from it.
  sat_decrement(d->numerosumistrs);
  revisarsiestacomprado();
  if (auto* box = creadorrecompensa.get()) box->set_active(true);
  ponmarchatiemposuministros();
}

}  // namespace kb

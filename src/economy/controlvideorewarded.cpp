/*
 * Runs the main menu's rewarded videos as a loop of timed steps. A video object is spawned, looked
 * up by tag a little later and reports back once loaded; after a further wait the player can open
 * the offer and watch. An earned reward only raises segupremioo, and on_frame then pays, saves
 * and, while videos are left, asks for the next one. videopedido marks a video as already asked
 * for, while seacargadovideo and seguroapretarboton gate the offer and its watch button.
 */
#include "economy/controlvideorewarded.h"

#include "data/saturating.h"
#include "data/vocabulary.h"
#include "economy/controlrewardedvideoponjerlo.h"
#include "economy/refill_dates.h"
#include "economy/shown.h"
#include "economy/suerteeward.h"
#include "platform/core/world.h"

namespace kb {

void controlvideorewarded::on_start() {
  segupremioo = false;
  esteaudio = game_object().get<AudioSource>();
  suerteeste = game_object().get<suerteeward>();
  objetodatosdeljuego = world().find_with_tag(tags::kGameController);
  if (auto* o = objetodatosdeljuego.get()) datossobrejuego = o->get<DatosSobreJuego>();
  // Until a wait is read back, the time waited counts from now rather than from year 1.
  tiemposuministross = device_clock(world()).now();
  auto* d = datossobrejuego.get();
  if (!d) return;
  if (d->numerovideosr > 0) {
    instaelobjetodevideo();
    invoke<&controlvideorewarded::actualizaobjetodelviedeo>(1.6);
    // Without this, on_frame would find videos left and none asked for, and would spawn a second
    // video object.
    videopedido = true;
    set_shown(cargar, true);
  } else {
    set_shown(cargar, false);
    set_shown(rojosumis, false);
    set_shown(suministrospoderojo, false);
    set_shown(tiemporestasumi, true);
    set_shown(tiemporestasumitext, true);
  }
}

void controlvideorewarded::instaelobjetodevideo() {
  world().spawn(esteobjetoesvideosss, transform().position(), transform().rotation());
}

void controlvideorewarded::actualizaobjetodelviedeo() {
  elobjecreavideo = world().find_with_tag(tags::kControlpublicid);
  // Cleared first, so a failed look-up does not leave the link pointing at the previous video
  // object.
  elscripdelvideoo = nullptr;
  if (auto* o = elobjecreavideo.get()) elscripdelvideoo = o->get<controlrewardedvideoponjerlo>();
}

void controlvideorewarded::seacargadovideorecompensas() {
  // The wait also gives the look-up time to finish: a video spawned at 0.5 s and looked up at 1.7
  // s cannot be offered before 4.5 s, so activarvideo has its target by then.
  invoke<&controlvideorewarded::seacargadovideorecompensas222>(4.0);
}

void controlvideorewarded::seacargadovideorecompensas222() {
  set_shown(cargar, false);
  set_shown(rojosumis, true);
  set_shown(suministrospoderojo, true);
  if (auto* t = suministrospoderojo.get())
    t->text = std::to_string(1);  // (a literal trips GCC 12's -Wrestrict)
  seguroapretarboton = true;
  seacargadovideo = true;
}

void controlvideorewarded::ponercanvassumireward() {
  auto* d = datossobrejuego.get();
  // A loaded video alone is not enough; the store must also have a video left.
  if (!d || d->numerovideosr <= 0 || !seacargadovideo) return;
  if (auto* a = esteaudio.get()) a->play_one_shot(crujirr, 0.8f);
  set_shown(botonvideo, true);
  set_shown(activarcancas, true);
}

void controlvideorewarded::activarvideo() {
  if (!seguroapretarboton) return;  // one tap, one video
  if (auto* a = esteaudio.get()) a->play_one_shot(crujirr, 0.8f);
  seguroapretarboton = false;
  set_shown(botonvideo, false);
  set_shown(activarcancas, false);
  // Keeps ponercanvassumireward from opening the offer again until another video has loaded.
  seacargadovideo = false;
  if (auto* v = elscripdelvideoo.get()) v->verestvideoyaa();
}

// Both delays count from this call, so find_after has to be the larger one, with room for the
// spawned object to appear.
void controlvideorewarded::request_video(double spawn_after, double find_after) {
  invoke<&controlvideorewarded::instaelobjetodevideo>(spawn_after);
  invoke<&controlvideorewarded::actualizaobjetodelviedeo>(find_after);
  set_shown(cargar, true);
  videopedido = true;
}

// The pending prize stays as it is: only the next luck draw replaces it, so a second video
// without a new draw pays the same prize again.
void controlvideorewarded::pay() {
  auto* d = datossobrejuego.get();
  if (!d) return;
  sat_add_to(d->bombacombo, bombacombo);
  sat_add_to(d->bombademolition, bombademolition);
  sat_add_to(d->bombapenetrante, bombapwene);
  sat_add_to(d->bombanuclear, bombanucle);
  sat_add_to(d->oro, ororewaer);
  sat_decrement(d->numerovideosr);
  set_shown(rojosumis, false);
  set_shown(suministrospoderojo, false);
  // Saved after both the prize and the used video are entered, so one save holds the two together.
  d->Guardar();
  set_shown(paid_notice, true);
  // With 2 videos, one is left and the next is requested below; with 1, none is left and the flag
  // stays false, which lets on_frame ask again after a refill.
  videopedido = false;
  if (d->numerovideosr > 0) {
    seguroapretarboton = false;
    seacargadovideo = false;
    // The paid object goes 0.4 s after its reward is handled, so a spawn at 0.5 s and a look-up at
    // 1.7 s find the new object and not the old one under the same tag.
    request_video(0.5, 1.7);
  }
}

void controlvideorewarded::refill_check() {
  auto* d = datossobrejuego.get();
  if (!d) return;
  // Six hours of the day's 0..23 refill without a save (a restart before the next save waits
  // again); a whole day refills and saves; either with the seconds part past 0.
  refill_dates::check(world(), *d,
                      {d->numerovideosr, d->fechasumireward, d->empiezasumireward, sumireward,
                       tiemposuministross, diferenciasuministross},
                      kRecarga, [](const TimeSpan& s) {
                        if (s.seconds() < 1) return refill_dates::Due::No;
                        // Days are tested before hours because hours() starts over each day: 1 day
                        // 2 h 0 min 5 s has hours() 2 and still refills. At exactly 6 h 0 min 0 s
                        // the answer is still No; one second later it is Refill.
                        if (s.days() >= 1) return refill_dates::Due::RefillAndSave;
                        return s.hours() >= kRefillHours ? refill_dates::Due::Refill
                                                         : refill_dates::Due::No;
                      });
  // Read after the check, so a refill hides the wait texts in the same frame.
  const bool waiting = d->numerovideosr <= 0;
  set_shown(tiemporestasumi, waiting);
  set_shown(tiemporestasumitext, waiting);
}

void controlvideorewarded::on_frame() {
  // Paying comes before the refill check, which therefore sees the reduced count; clearing the
  // flag afterwards keeps one reward from being paid in every frame.
  if (segupremioo) pay();
  segupremioo = false;
  if (auto* t = tiemporestasumi.get())
    t->text = span_between(device_clock(world()).now(), tiemposuministross).to_string();
  refill_check();
  auto* d = datossobrejuego.get();
  if (d && d->numerovideosr > 0 && !videopedido) request_video(0.5, 1.5);
}

}  // namespace kb

/*
 * The frame step alternates between a reload countdown and a burst that counts up, and one bar
 * shows whichever is running. Fire buttons only set requests; the frame step acts on them once the
 * reload has run out, by setting the fire flag on the beam component. When the burst reaches its
 * length, the beam goes off and a full reload begins. Destroying or repairing the laser pushes the
 * burst counter to its limit, so the next frame resets the cycle along the same path.
 */
#include "weapons/manejarlaserconcanvaspropio.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/destrccioncanon2.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "platform/audio/audio_source.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "weapons/angulo_canon1.h"
#include "weapons/laserinstanciador11.h"
#include "weapons/weapon_tap.h"

namespace kb {

using P = manejarlaserconcanvaspropio;

namespace {

// Sets the beam's fire flag; true when that starts a beam.
bool fire(const Ref<laserinstanciador11>& beam, bool on) {
  auto* b = beam.get();
  if (!b) return false;
  // The old flag is compared before it is overwritten. The frame step calls this repeatedly during
  // a burst, and bursts must go up only when the beam comes on.
  const bool starts = on && !b->abrirfuego;
  b->abrirfuego = on;
  return starts;
}

}  // namespace

void P::on_create() {
  seguroarreglador1 = false;
  arre1 = true;
}

void P::on_start() {
  set_bar(valordeTimercanon1, valordeTimercanon1);
  timerdurarayo = 0;
  segurotiempoduralaser = false;
  segurouni = true;
  // The laser starts unloaded and has to wait one full reload before its first burst.
  timerlaser1 = valordeTimercanon1;
  invoke<&P::actualizardeentradaorobatallah>(1.0);
  if (auto* o = tobveracanon.get()) scriangulocanon1 = o->get<AnguloCanon1>();
  if (auto* o = disparadorinstanciadordebombasya.get())
    instaciadordebolas = o->get<laserinstanciador11>();
  if (auto* o = objetocrecibedanosdecanon.get()) arreglador1 = o->get<Destrccioncanon2>();
  seguroarreglador1 = static_cast<bool>(arreglador1);
  if (!audiomio) audiomio = game_object().get<AudioSource>();
  disparocanon1 = segurecanon1 = false;
}

void P::actualizardeentradaorobatallah() {
  objetocanvasprincipal = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = objetocanvasprincipal.get())
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

void P::set_bar(float max, float value) {
  if (auto* s = slidertiempodedisparo.get()) {
    s->min_value = 0;
    s->max_value = max;
    s->set_value(value);
  }
}

void P::on_frame() {
  const float dt = world().time().delta_time();
  auto* bar = slidertiempodedisparo.get();
  if (arre1) {
    // A single burst: the request stays set until the burst ends, and segurouni holds the reload
    // back meanwhile.
    if (timerlaser1 <= 0 && segurecanon1) {
      if (fire(instaciadordebolas, true)) ++bursts;
      segurotiempoduralaser = true;
      segurouni = false;
      // The bar changes scale with its meaning, from reload time to burst time, and gets the
      // reload scale back when the burst ends.
      if (bar) bar->max_value = valordetimerdurarayo;
    }
    if (timerlaser1 <= 0 && disparocanon1) {
      if (fire(instaciadordebolas, true)) ++bursts;
      if (bar) bar->max_value = valordetimerdurarayo;
      segurotiempoduralaser = true;
    }
  }
  // This runs even while arre1 is false, so a destroyed laser still loads but can't fire.
  if (timerlaser1 >= 0 && segurouni) {
    timerlaser1 -= dt;
    if (bar) bar->set_value(timerlaser1);
  }
  if (segurotiempoduralaser) {
    timerdurarayo += dt;
    if (bar) bar->set_value(timerdurarayo);
  }
  // This test doesn't depend on a burst being under way, which lets desfer1laser and
  // arreglar1laser trigger the reset by setting the counter to its limit.
  if (timerdurarayo >= valordetimerdurarayo) {
    // Only the single request is cleared; disparocanon1 stays set, so automatic fire starts
    // another burst after the reload.
    segurecanon1 = false;
    fire(instaciadordebolas, false);
    segurotiempoduralaser = false;
    if (bar) bar->max_value = valordeTimercanon1;
    timerdurarayo = 0;
    segurouni = true;
    timerlaser1 = valordeTimercanon1;
  }
  if (weapon_tap::tapped(game_object(), lsayuer)) {
    // The lists have to be filled before hide_others goes through them.
    weapon_tap::gather(world(), coleccion, coleccionapuntadores);
    click();
    weapon_tap::set_shown(objetocanvascanonespart, true);
    weapon_tap::set_shown(apuntadortovera, true);
    weapon_tap::hide_others(coleccion, coleccionapuntadores, objetocanvascanonespart,
                            apuntadortovera);
  }
  // Taps are handled above this test, so the panel of a destroyed laser can still be opened for
  // repair.
  if (!arre1) return;
  if (auto* angle = sliderAngulocanon1.get()) {
    if (sumardemas1) angle->set_value(angle->value() + kAngleStep);
    if (restardemas1) angle->set_value(angle->value() - kAngleStep);
    if (auto* t = textonumeroangul.get()) t->text = float_text(angle->value());
    if (auto* barrel = scriangulocanon1.get()) barrel->pasarvolar(angle->value());
  }
}

void P::click() {
  if (auto* a = audiomio.get()) a->play_one_shot(romper1, 0.6f);
}

void P::firemanualcanon1() {
  click();
  disparocanon1 = false;
  // A press during the reload is not remembered, though it still ends automatic fire.
  if (timerlaser1 <= 0) segurecanon1 = true;
}

void P::fireautomaticcanon1() {
  click();
  disparocanon1 = true;
  segurecanon1 = false;
}

void P::reperarrcanon1() {
  click();
  auto* c = manejarcanvas.get();
  auto* damage = arreglador1.get();
  // Gold is taken only once all these tests have passed; a refused repair changes nothing, but its
  // click has already sounded.
  if (!c || !damage || c->oroakibatalla < kRepairPrice || !damage->estadestruidolaser ||
      damage->repair_refused())
    return;
  timerlaser1 = kReloadAfterRepair;
  damage->restourslaser();
  sat_sub_from(c->oroakibatalla, kRepairPrice);
  c->actualizarorobatalla();
}

void P::quitarcanonesbotontransparente() {
  click();
  weapon_tap::set_shown(objetocanvascanonespart, false);
  weapon_tap::set_shown(apuntadortovera, false);
}

void P::desfer1laser() {
  timerlaser1 = valordeTimercanon1;
  timerdurarayo = valordetimerdurarayo;
  // The beam goes dark at once instead of waiting for the next frame's reset.
  fire(instaciadordebolas, false);
  weapon_tap::set_shown(instancialaser, false);
  arre1 = false;
}

void P::arreglar1laser() {
  // The bar may still have the burst scale, so its range is set back to the reload length.
  set_bar(valordeTimercanon1, timerlaser1);
  timerdurarayo = valordetimerdurarayo;
  weapon_tap::set_shown(instancialaser, true);
  timerlaser1 = valordeTimercanon1;
  fire(instaciadordebolas, false);
  arre1 = true;
}

bool P::panel_open() const {
  auto* o = objetocanvascanonespart.get();
  return o && o->active();
}

bool P::firing() const {
  // This reads the beam's own flag, so it is false when no beam component was found.
  auto* b = instaciadordebolas.get();
  return b && b->abrirfuego;
}

}  // namespace kb

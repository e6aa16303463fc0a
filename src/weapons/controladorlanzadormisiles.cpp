/*
 * Runs the missile launcher as a countdown plus a few flags: timer8 falls each frame, bomba1 or
 * bomba2 marks the selected missile, tiempo1 and tiempo2 say whether units are left, and
 * arre1misill is false while it is destroyed. A tap opens the panel; its fire button goes through
 * fuegomisilmanual to launch, which restarts the countdown, takes a unit from the store and saves.
 * The store and the battle canvas are looked up by timed calls after start, so until those have
 * run the counts are 0 and a repair does nothing.
 */
#include "weapons/controladorlanzadormisiles.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/recibirdanosyreparar.h"
#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "weapons/pasartrayectorimisil.h"
#include "weapons/weapon_tap.h"

namespace kb {

using L = controladorlanzadormisiles;

void L::on_start() {
  if (auto* s = slidertimerdisparo.get()) s->max_value = valortimer8;
  bomba1 = true;
  bomba2 = tiempo1 = tiempo2 = false;
  if (!esteaudio) esteaudio = game_object().get<AudioSource>();
  seguroimagenmisil = true;
  if (auto* o = imagendemisilantesdelanzar.get()) {
    spritedeimagemmisil = o->get<SpriteRenderer>();
    if (auto* s = spritedeimagemmisil.get()) s->sprite = spritedeimagemmisilautomatico;
    o->set_active(false);
  }
  if (auto* o = objetquedalatrayectoria.get()) pasartray = o->get<pasartrayectorimisil>();
  if (auto* o = recibidordedano.get()) reci = o->get<recibirdanosyreparar>();
  arre1misill = true;
  estespri = game_object().get<SpriteRenderer>();
  // The delays set an order: the store is found at 0.5 s, and the refresh at 1.2 s needs it to
  // turn the counts into the tiempo flags.
  invoke<&L::actualizardeentradaorobatallah>(1.0);
  invoke<&L::actualizarparcambiarnivel>(0.5);
  invoke<&L::actualizartiempobombas>(1.2);
  timer8 = valortimer8;
  desgasteepisodios = world().find_with_tag(tags::kObjetodesgaste);
  if (auto* o = desgasteepisodios.get())
    scridesgasteepisodios = o->get<creadordebatallasniveldedesgaste>();
  segurdificultad = static_cast<bool>(scridesgasteepisodios);
  // A league battle replaces both the running countdown and the value that later reloads start
  // from.
  if (auto* b = scridesgasteepisodios.get()) timer8 = valortimer8 = b->porcentiemrecargamimisil;
}

void L::actualizardeentradaorobatallah() {
  objetocanvasprincipal = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = objetocanvasprincipal.get())
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

void L::actualizarparcambiarnivel() {
  objeto = world().find_with_tag(tags::kGameController);
  if (auto* o = objeto.get()) datossobreennivel = o->get<DatosSobreJuego>();
  if (auto* d = datossobreennivel.get()) {
    numeromisiles1 = d->misilautomatic;
    numeromisiles2 = d->misilmanual;
  }
}

// Rereads the store so that units gained or spent elsewhere count before a decision; without a
// store the last copies stand. Firing and selecting call it first, besides its own timed run.
void L::actualizartiempobombas() {
  if (auto* d = datossobreennivel.get()) {
    numeromisiles1 = d->misilautomatic;
    numeromisiles2 = d->misilmanual;
  }
  tiempo1 = numeromisiles1 > 0;
  tiempo2 = numeromisiles2 > 0;
}

void L::show_picture(const std::string& sprite) {
  if (auto* s = spritedeimagemmisil.get()) s->sprite = sprite;
  weapon_tap::set_shown(imagendemisilantesdelanzar, true);
}

void L::show_counts() {
  if (auto* t = textonumerobombagrnn.get()) t->text = std::to_string(numeromisiles1);
  if (auto* t = textonumerobombatim.get()) t->text = std::to_string(numeromisiles2);
}

void L::on_frame() {
  if (timer8 > 0) timer8 -= world().time().delta_time();
  // seguroimagenmisil is a latch: this block runs once when the reload ends, and a launch or a
  // repair arms it again.
  if (arre1misill && timer8 <= 0 && seguroimagenmisil) {
    if (bomba1 && tiempo1) show_picture(spritedeimagemmisilautomatico);
    if (bomba2 && tiempo2) {
      show_picture(spritedeimagemmisilmanual);
      weapon_tap::set_shown(objectparaapu, false);
    }
    seguroimagenmisil = false;
  }
  if (auto* s = slidertimerdisparo.get()) s->set_value(timer8);
  if (weapon_tap::tapped(game_object(), lsayuer)) {
    // The lists are gathered on the tap itself, since hide_others below works from them.
    weapon_tap::gather(world(), coleccion, coleccionapuntadores);
    numero = static_cast<float>(coleccion.size());
    click();
    weapon_tap::set_shown(objetocanvasmisilmanejadomanual, true);
    weapon_tap::hide_others(coleccion, coleccionapuntadores, objetocanvasmisilmanejadomanual, {});
    weapon_tap::set_shown(objectparaapu, true);
    weapon_tap::set_shown(miapuntador, true);
  }
  // Keeps the marker's latest position, which fuegomisilmanual hands to the trajectory object as
  // the automatic missile's target.
  if (auto* marker = objectparaapu.get()) nmkiu = marker->transform().position();
  show_counts();
}

void L::click() {
  if (auto* a = esteaudio.get()) a->play_one_shot(apret, kClickVolume);
}

bool L::launch(const std::string& missile, std::int32_t DatosSobreJuego::*count,
               std::int32_t& copy) {
  seguroimagenmisil = true;
  weapon_tap::set_shown(imagendemisilantesdelanzar, false);
  if (auto* a = esteaudio.get()) a->play();
  // A rotation of 90 degrees points the missile's +x straight up.
  if (auto* at = objetolanzador.get()) world().spawn(missile, at->transform().position(), 90.0f);
  if (auto* at = posicionhumosalida.get(); at && !fxlanzamiento.empty())
    world().spawn(fxlanzamiento, at->transform().position());
  timer8 = valortimer8;
  ++launches;
  // The caller has checked through the tiempo flags that a unit is left. The copy is read back
  // from the store so that the two agree: with 3 left, both are 2 by the time Guardar saves.
  if (auto* d = datossobreennivel.get()) {
    sat_sub_from(d->*count, 1);
    copy = d->*count;
    d->Guardar();
  }
  actualizartiempobombas();
  show_counts();
  return true;
}

void L::fuegomisilmanual() {
  actualizartiempobombas();
  click();
  // Comes after the click, so a press during the reload is heard but does nothing more. launch
  // sets timer8 back to the full reload, which stops a quick second press here.
  if (timer8 > 0 || !arre1misill) return;
  if (bomba1 && tiempo1) {
    launch(misilautogrand, &DatosSobreJuego::misilautomatic, numeromisiles1);
    if (auto* path = pasartray.get()) path->posici5 = nmkiu;
    weapon_tap::set_shown(objectparaapu, false);
    if (numeromisiles1 <= 0) tiempo1 = false;
  } else if (bomba2 && tiempo2) {
    launch(misilmanualdedo, &DatosSobreJuego::misilmanual, numeromisiles2);
    if (numeromisiles2 <= 0) tiempo2 = false;
  }
}

void L::ponermisilmanualed() {
  click();
  actualizartiempobombas();
  show_counts();
  // With no manual missile left, or the launcher destroyed, the selection stays as it was.
  if (numeromisiles2 <= 0 || !arre1misill) return;
  show_picture(spritedeimagemmisilmanual);
  bomba1 = false;
  bomba2 = true;
  weapon_tap::set_shown(objectparaapu, false);
}

void L::quitarcanvasmisilmanejadomanual() {
  click();
  weapon_tap::set_shown(objetocanvasmisilmanejadomanual, false);
  weapon_tap::set_shown(objectparaapu, false);
}

void L::reperarlanzamisiles() {
  click();
  auto* c = manejarcanvas.get();
  auto* damage = reci.get();
  // Every condition is tested before any gold is taken, so a refused repair costs nothing: 200
  // gold pays and leaves 0, while 199 is turned away. An intact launcher is refused too.
  if (!c || c->oroakibatalla < kRepairPrice || arre1misill || (damage && damage->repair_refused()))
    return;
  sat_sub_from(c->oroakibatalla, kRepairPrice);
  c->actualizarorobatalla();
  arre1misill = true;
  if (auto* s = estespri.get(); s && !nuevo.empty()) s->sprite = nuevo;
  // Overrides whatever was left of the countdown, so a repair cannot give a ready missile at once.
  timer8 = kReloadAfterRepair;
  if (damage) damage->reparadorinterior();
  seguroimagenmisil = true;
}

// Leaves timer8, the selection and the counts alone; clearing arre1misill is what blocks firing,
// selecting and the ready picture until the repair.
void L::desfermisil() {
  arre1misill = false;
  weapon_tap::set_shown(imagendemisilantesdelanzar, false);
  if (auto* s = estespri.get(); s && !roto.empty()) s->sprite = roto;
}

bool L::panel_open() const {
  auto* o = objetocanvasmisilmanejadomanual.get();
  return o && o->active();
}

}  // namespace kb

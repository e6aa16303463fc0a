/*
 * Runs one countdown that drives the whole launch. When kShowBefore seconds are left, on_frame
 * reveals the missile and actualizar3 stores a soldier's position in nmkiu. At zero the missile is
 * spawned, the countdown restarts and the stored position goes to the trajectory component. The
 * aim is thus settled before the launch, and later movement by the soldier does not change it.
 */
#include "weapons/manejarmisildemovimientoautom.h"

#include "damage/cabar.h"
#include "data/vocabulary.h"
#include "levels/creadordebatallasniveldedesgaste.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "weapons/pasartrayectorimisil.h"
#include "weapons/soldier_pick.h"

namespace kb {

using E = manejarmisildemovimientoautom;

void E::on_start() {
  if (auto* o = imagendemisilantesdelanzar.get()) o->set_active(false);
  seguroimagenmisil = true;
  invoke<&E::actualizarlocalizadocastillo>(3.0);
  if (!esteaudio) esteaudio = game_object().get<AudioSource>();
  if (auto* o = objetquedalatrayectoria.get()) pasartray = o->get<pasartrayectorimisil>();
  // Copied before the league's value is read below, so the first countdown runs on the component's
  // own reload and the league's applies from the second.
  timer8 = valorenetimer8;
  desgasteepisodios = world().find_with_tag(tags::kObjetodesgaste);
  if (auto* o = desgasteepisodios.get())
    scridesgasteepisodios = o->get<creadordebatallasniveldedesgaste>();
  segurdificultad = static_cast<bool>(scridesgasteepisodios);
  if (auto* b = scridesgasteepisodios.get()) valorenetimer8 = b->porcentiemrecargamisil;
}

void E::actualizarlocalizadocastillo() {
  castillomio = world().find_with_tag(tags::kCastilloenemigo);
  if (auto* o = castillomio.get()) rot = o->get<cabar>();
}

void E::actualizar3() {
  GameObject* soldier = pick_player_soldier(world(), longitus, objetivosoldado);
  if (!soldier) return;  // the previous target stays
  posicionsoldadoam = soldier;
  nmkiu = soldier->transform().position();
}

void E::on_frame() {
  if (timer8 > 0) timer8 -= world().time().delta_time();
  // The flag lets this run once per reload; without it a new soldier would be picked on each frame
  // until launch.
  if (timer8 <= kShowBefore && seguroimagenmisil) {
    if (auto* o = imagendemisilantesdelanzar.get()) o->set_active(true);
    actualizar3();
    seguroimagenmisil = false;
  }
  if (timer8 > 0) return;
  seguroimagenmisil = true;
  if (auto* o = imagendemisilantesdelanzar.get()) o->set_active(false);
  if (auto* a = esteaudio.get()) a->play();
  if (!misilautogrand.empty()) world().spawn(misilautogrand, transform().position(), 90.0f);
  if (auto* at = posicionhumosalida.get(); at && !fxlanzamiento.empty())
    world().spawn(fxlanzamiento, at->transform().position());
  timer8 = valorenetimer8;
  if (auto* path = pasartray.get()) path->posici5 = nmkiu;
}

}  // namespace kb

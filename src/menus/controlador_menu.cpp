/*
 * Turns menu button presses into scene loads, sharing a click sound, a loading overlay and a
 * reference to the game data store. Buttons that depend on progress ask a static lock test first
 * and load nothing when the store is missing or the lock is closed. The league number in the store
 * links the league maps to the shop exit: on_start writes it, the return to the main menu clears
 * it, and botonsalidadecompra reads it to choose the scene.
 */
#include "menus/controlador_menu.h"
#include "data/vocabulary.h"

#include "data/datos_sobre_juego.h"
#include "data/saturating.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kb {
void ControladorMenu::on_start() {
  audiomio = game_object().get<AudioSource>();
  objeto = world().find(names::kGamemanager);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  // A page left at 0 does not touch the stored league, so a shop opened from a league map still
  // knows which map to go back to.
  if (numedeestaliga > 0)
    if (auto* d = datossobre.get()) d->numeroligaestoy = numedeestaliga;
}

// Both counters must reach 1: five wins with numerobatallatiempo at 0 keep it closed.
bool ControladorMenu::time_battle_open(const DatosSobreJuego& d) {
  return d.partidasganadas >= 1 && d.numerobatallatiempo >= 1;
}
bool ControladorMenu::leagues_open(const DatosSobreJuego& d) {
  return d.partidasganadas >= 1;
}
// Indices start at 0, so this is the second flag of recorrer4.
bool ControladorMenu::missile_shop_open(const DatosSobreJuego& d) {
  return d.recorrer4[1];
}
// Index 9 is the tenth level of recorrer; its flag opens the league 2 map.
bool ControladorMenu::league2_map_open(const DatosSobreJuego& d) {
  return d.recorrer[9];
}
bool ControladorMenu::league3_map_open(const DatosSobreJuego& d) {
  return d.recorrer2[19];
}

void ControladorMenu::click() {
  if (auto* a = audiomio.get()) a->play();
}

// An empty template name means the page has no overlay, and the load goes on without one.
void ControladorMenu::loading() {
  if (objectcanvaloading.empty()) return;
  world().spawn(objectcanvaloading, transform().position(), transform().rotation());
}

// Looks the object up at the moment of the press, so one created after on_start is found too;
// finding none is fine.
void ControladorMenu::drop_adverts() {
  elobjecreavideo = world().find_with_tag(tags::kControlpublicid);
  if (auto* o = elobjecreavideo.get()) world().destroy(*o);
}

void ControladorMenu::load(const char* scene) {
  world().load_scene(scene);
}

void ControladorMenu::BotonEscena0() {
  click();
  load(escenas::kEscena0);
}
void ControladorMenu::BotonEscena1() {
  click();
  load(escenas::kEscena1);
}
void ControladorMenu::BotonEscena2() {
  click();
  load(escenas::kEscena2);
}
void ControladorMenu::BotonEscena3() {
  drop_adverts();
  click();
  load(escenas::kEscena3);
}
void ControladorMenu::BotonEscena4() {
  click();
  load(escenas::kEscena4);
}
void ControladorMenu::Botonconstru() {
  click();
  load(escenas::kConstruir);
}
void ControladorMenu::BotonMENURESOURCES() {
  click();
  load(escenas::kEscena1);
}

// Clears the league here and in the store, so a later shop exit leads to the main menu rather than
// to the last map visited.
void ControladorMenu::BotonSceneMenuPrincipal() {
  numedeestaliga = 0;
  if (auto* d = datossobre.get()) d->numeroligaestoy = 0;
  click();
  loading();
  load(escenas::kMenuPrincipal);
}

void ControladorMenu::BotonFACIL() {
  drop_adverts();
  click();
  loading();
  load(escenas::kIndividual);
}

// The click sounds even on a refusal, but the overlay and drop_adverts wait until the lock has
// passed, so a refused press leaves the page as it was.
void ControladorMenu::BotonDIFICIL() {
  click();
  auto* d = datossobre.get();
  if (!d || !time_battle_open(*d)) return;
  loading();
  drop_adverts();
  load(escenas::kTiempo);
}

void ControladorMenu::BotonMIDIO() {
  click();
  load(escenas::kCampanna);
}
void ControladorMenu::BotonBatallaGuiada() {
  click();
  loading();
  load(escenas::kBatallaGuiada);
}
void ControladorMenu::BotonDESGASTE() {
  click();
  loading();
  load(escenas::kLiga1Batalla);
}
void ControladorMenu::Botonbatallaligas2() {
  click();
  loading();
  load(escenas::kLiga2Batalla);
}
void ControladorMenu::Botonbatallasligas3() {
  click();
  loading();
  load(escenas::kLiga3Batalla);
}
void ControladorMenu::Botonbatallasligas4() {
  click();
  loading();
  load(escenas::kLiga4Batalla);
}
void ControladorMenu::BotonSINOBSTACULOS() {
  loading();
  click();
  load(escenas::kLiga5Batalla);
}

void ControladorMenu::BotonMENUligas() {
  click();
  auto* d = datossobre.get();
  if (!d || !leagues_open(*d)) return;
  drop_adverts();
  load(escenas::kSeleccionLigas);
}

void ControladorMenu::BotonCOMPRALASER() {
  click();
  load(escenas::kTiendaLaser);
}

// The lock is tested before the click, so a refused press is silent, unlike in BotonDIFICIL.
void ControladorMenu::BotonCOMPRAMISIL() {
  auto* d = datossobre.get();
  if (!d || !missile_shop_open(*d)) return;
  click();
  load(escenas::kTiendaMisil);
}

void ControladorMenu::Botonmenuliga1() {
  click();
  load(escenas::kLiga1Mapa);
}

void ControladorMenu::Botonmenuliga22() {
  auto* d = datossobre.get();
  if (!d || !league2_map_open(*d)) return;
  click();
  load(escenas::kLiga2Mapa);
}

void ControladorMenu::Botonmenuliga333() {
  auto* d = datossobre.get();
  if (!d || !league3_map_open(*d)) return;
  click();
  load(escenas::kLiga3Mapa);
}

void ControladorMenu::Botonmenuliga444() {
  click();
  load(escenas::kLiga4Mapa);
}

// The league 5 map is reached from the shop exit and by playing again, never by this button.
void ControladorMenu::Botonmenuliga555() {}

// Follows the league last stored: 3 leads to kLiga3Mapa, 0 to the main menu with the overlay. Any
// value outside 0..5 does nothing, not even the click.
void ControladorMenu::botonsalidadecompra() {
  auto* d = datossobre.get();
  if (!d) return;
  switch (d->numeroligaestoy) {
    case 0:
      click();
      loading();
      load(escenas::kMenuPrincipal);
      break;
    case 1:
      click();
      load(escenas::kLiga1Mapa);
      break;
    case 2:
      click();
      load(escenas::kLiga2Mapa);
      break;
    case 3:
      click();
      load(escenas::kLiga3Mapa);
      break;
    case 4:
      click();
      load(escenas::kLiga4Mapa);
      break;
    case 5:
      click();
      load(escenas::kLiga5Mapa);
      break;
    default:
      break;
  }
}

void ControladorMenu::BotonSalir() {
  click();
  log_info("quit requested from the menu");
  world().request_quit();
}

void ControladorMenu::ponercansalida() {
  click();
  if (auto* o = bansalida.get()) o->set_active(true);
}

void ControladorMenu::quitarcansalida() {
  click();
  if (auto* o = bansalida.get()) o->set_active(false);
}

void ControladorMenu::ponerorograt() {
  auto* d = datossobre.get();
  if (!d) return;
  sat_add_to(d->oro, 2000);
  sat_add_to(d->misilautomatic, 5);
  sat_add_to(d->misilmanual, 5);
}

}  // namespace kb

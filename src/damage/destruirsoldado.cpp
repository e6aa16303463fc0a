/*
 * Supplies the enemy side of the shared soldier logic, with the castle and the battle controller
 * found by two timed calls after the start. The base class polls controllers_known() once the
 * soldier is dead. One that dies before the later lookup at 3 s therefore stays in place,
 * uncounted and unpaid, until both are known.
 */
#include "damage/destruirsoldado.h"

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/cabar.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"

namespace kb {

void destruirsoldado::on_start() {
  Soldier::on_start();
  invoke<&destruirsoldado::actualizarlocalizadocastillo>(kCastleLookUp);
  invoke<&destruirsoldado::actualizarcastillomioparadarrecompensa>(kControllerLookUp);
}

void destruirsoldado::actualizarlocalizadocastillo() {
  castillomio = world().find_with_tag(tags::kCastilloenemigo);
  if (auto* c = castillomio.get()) rot = c->get<cabar>();
  if (rot) segurocastill = false;
}

void destruirsoldado::actualizarcastillomioparadarrecompensa() {
  objetocanvasprincipal = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = objetocanvasprincipal.get())
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

const char* destruirsoldado::enemy_shot_tag() const {
  return tags::kProjectil;
}

bool destruirsoldado::controllers_known() {
  return rot && manejarcanvas;
}

void destruirsoldado::count_death() {
  // Neither pointer is tested, because the base class calls this right after controllers_known()
  // has confirmed both.
  cabar* castle = rot.get();
  manejarCanvasprincipalprimero* battle = manejarcanvas.get();
  castle->numersoladados1 -= 1;
  battle->oroakibatalla += kDeathReward;
  battle->actualizarorobatalla();
  castle->crearmensajepremiosoldado(transform().position());
}

}  // namespace kb

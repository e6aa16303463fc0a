#include "damage/destruirelcanonenemigo.h"

#include <algorithm>

#include "battle/manejar_canvasprincipalprimero.h"
#include "damage/cabar.h"
#include "data/saturating.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/manejarmisildemovimientoautom.h"
#include "weapons/nuevoinstanciador.h"

namespace kb {

using D = Destruirelcanonenemigo;

void D::on_start() {
  porcrepararcanon = 55;
  maporcentareparaportiem = 40;
  menporcentareparaportiem = 19;
  actualizarbatallaturno();
  actualizarnumeroliga();
  pagado = false;
  compute_ju();
  if (auto* t = tober.get()) este = t->get<SpriteRenderer>();
  currenthitpointsgto = kHitPoints;
  rotur = rotur1 = false;
  segurocastill = true;
  invoke<&D::actualizarlocalizadocastillo>(3.0);
}

void D::actualizarbatallaturno() {
  batallaturno = world().find_with_tag(tags::kBatallaturnos);
  if (batallaturno) seguroesbatallaturno = true;
  GameObject* launcher = instanciadorenemigoquitarponerlo.get();
  if (launcher)
    if (auto* aim = launcher->get<nuevoinstanciador>()) instancadorene = aim;
  invoke<&D::actualizardeentradaorobatallah>(2.0);
  set_box(true);
  if (auto* sign = objetosenaldedestruircanon.get()) sign->set_active(false);
  invoke<&D::actualizarcanonesturno>(1.0);
  if (!seguroesbatallaturno && launcher)
    if (auto* missiles = launcher->get<manejarmisildemovimientoautom>()) {
      manejarmisil = missiles;
      segumisil = true;
    }
}

void D::actualizardeentradaorobatallah() {
  objetocanvasprincipal = world().find_with_tag(tags::kCanvasbueno);
  if (auto* o = objetocanvasprincipal.get())
    manejarcanvas = o->get<manejarCanvasprincipalprimero>();
}

void D::actualizarlocalizadocastillo() {
  castillomio = world().find_with_tag(tags::kCastilloenemigo);
  if (auto* o = castillomio.get())
    if (auto* c = o->get<cabar>()) {
      rot = c;
      segurocastill = false;
    }
}

void D::actualizarcanonesturno() {
  canonesenemigosturno.clear();
  for (GameObject* o : world().find_all_with_tag(tags::kCanon2))
    canonesenemigosturno.emplace_back(o);
  // The more weapons the castle has, the less often and the later each one repairs.
  struct Row {
    std::size_t up_to;
    std::int32_t chance, shortest, longest;
  };
  static constexpr Row rows[] = {{2, 55, 19, 40},
                                 {3, 40, 30, 100},
                                 {4, 38, 35, 120},
                                 {5, 34, 40, 150},
                                 {SIZE_MAX, 30, 40, 180}};
  const std::size_t n = canonesenemigosturno.size();
  if (n == 0) return;
  for (const Row& r : rows)
    if (n <= r.up_to) {
      porcrepararcanon = r.chance;
      menporcentareparaportiem = r.shortest;
      maporcentareparaportiem = r.longest;
      return;
    }
}

void D::on_frame() {
  cabar* castle = rot.get();
  if (!fallen && !seguroesbatallaturno && !segurocastill && rotur && castle &&
      castle->oroparalabatalla >= kRepairGold) {
    // The engine's draw returns the lower end for a reversed or empty range, and a delay never
    // runs backwards.
    const int delay =
        world().random().range_int_excl(menporcentareparaportiem, maporcentareparaportiem);
    invoke<&D::reponer>(std::max(delay, 0));
    pagado = true;
    rotur = false;
  }
  if (currenthitpointsgto <= 0.0f && !rotur1) Killingy();
}

void D::on_collision_begin(const Collision& c) {
  take_knock(c, {.projectile_above = 30.0f, .slingshot_harms = true, .slingshot_above = 10.0f});
}

void D::Killingy() {
  rotur = rotur1 = true;
  set_box(false);
  GameObject* launcher = instanciadorenemigoquitarponerlo.get();
  if (launcher) launcher->set_active(false);
  if (auto* s = este.get(); s && !canonroto.empty()) s->sprite = canonroto;
  if (launcher) {
    if (auto* aim = launcher->get<nuevoinstanciador>()) aim->estadestruidocanon = true;
    if (segumisil)
      if (auto* missiles = launcher->get<manejarmisildemovimientoautom>())
        if (auto* picture = missiles->imagendemisilantesdelanzar.get()) picture->set_active(false);
  }
}

void D::reponer() {
  if (fallen) return;
  GameObject* launcher = instanciadorenemigoquitarponerlo.get();
  if (launcher) launcher->set_active(true);
  set_box(true);
  if (auto* s = este.get(); s && !canonbueno.empty()) s->sprite = canonbueno;
  currenthitpointsgto = kHitPoints;
  if (auto* castle = rot.get(); castle && pagado) {
    // The gold test asks for 50 and the repair takes 100: the enemy's gold may go below zero.
    castle->oroparalabatalla = sat_sub(castle->oroparalabatalla, kRepairPrice);
    pagado = false;
  }
  rotur1 = false;
  if (launcher)
    if (auto* aim = launcher->get<nuevoinstanciador>()) {
      aim->timer = 0.5f * aim->valorTimer6;
      aim->estadestruidocanon = false;
    }
}

bool D::takes_turns() const {
  const GameObject* launcher = instanciadorenemigoquitarponerlo.get();
  return !(launcher && launcher->get<manejarmisildemovimientoautom>());
}

bool D::owes_answer() const {
  const nuevoinstanciador* aim = instancadorene.get();
  return aim && aim->answers_owed() > 0;
}

void D::mandardisparo23() {
  // A cannon that fell off its castle never fires again: its shot is lost at once.
  if (fallen) {
    answer_turn();
    return;
  }
  if (!rotur) {
    fire_this_turn();
    return;
  }
  // Broken. Without its castle's controller (not found yet, or gone) it cannot pay: no repair.
  cabar* castle = rot.get();
  if (!castle || castle->oroparalabatalla < kRepairGold) {
    answer_turn();
    return;
  }
  if (world().random().range_int_excl(0, 100) < porcrepararcanon) {
    reponer();  // the first repair at a turn is free: it pays only once pagado is set
    pagado = true;
    rotur = false;
    fire_this_turn();
    return;
  }
  answer_turn();
}

void D::fire_this_turn() {
  nuevoinstanciador* aim = instancadorene.get();
  if (!aim) {
    // Nothing here can fire (its launcher is gone): the shot will not come.
    answer_turn();
    return;
  }
  aim->segurturno1dispar = true;
  // The aim schedules the shot and answers when it comes (or when it is removed first).
  aim->turnodisparo();
}

void D::paradedispapordesgast() {
  if (auto* aim = instancadorene.get()) aim->cancel_turn_shot();
}

void D::answer_turn() {
  if (!manejarcanvas) actualizardeentradaorobatallah();
  if (auto* c = manejarcanvas.get()) c->restardisparosenemigos();
}

}  // namespace kb

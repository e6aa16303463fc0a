/*
 * Detects, launches and steers: on_trigger_enter picks the target and may launch, on_frame
 * schedules mandar, and mandar sends the interceptor the target's position.
 */
#include "weapons/radardemisil.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "projectiles/movermisilbuscaautomatica.h"

namespace kb {

using R = radardemisil;

void R::on_start() {
  timer = kCoolDown;
  // The station stands in as its own target until something enters, so an empty sombra means a
  // tracked object has gone.
  sombra = &game_object();
}

void R::on_trigger_enter(Collider& other) {
  if (other.destroyed()) return;
  GameObject& o = other.game_object();
  if (!o.compare_tag(tags::kRespawn)) return;
  sombra = &o;
  ++detected;
  // The target is already replaced by now, so an interceptor in flight turns to the newcomer.
  if (crear || timer > 0 || bola1misil.empty()) return;
  timer = kCoolDown;
  GameObject* from = lanzador.get() ? lanzador.get() : &game_object();
  sombra2 = world().spawn(bola1misil, from->transform().position(), 90.0f);
  if (auto* m = sombra2.get()) crear = m->get<movermisilbuscaautomatica>();
  if (auto* m = crear.get()) {
    m->estacion = this;
    ++launches;
  }
}

void R::on_frame() {
  if (timer <= kCoolDown) timer -= world().time().delta_time();
  // Each frame queues one delayed call, which gives steering every frame after the first 1.5 s;
  // mandar checks both references again because either can be gone by then.
  if (sombra && crear) invoke<&R::mandar>(kSteerAfter);
  if (!sombra)
    if (auto* m = crear.get()) m->autodestruccion();
}

void R::mandar() {
  auto* target = sombra.get();
  auto* missile = crear.get();
  if (!target || !missile) return;
  ikk = target->transform().position();
  missile->gtuhyt2(ikk);
}

}  // namespace kb

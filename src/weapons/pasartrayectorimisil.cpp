/*
 * Copies the positions of six marker objects at start, then gives each misilmover12 that enters
 * one of the two sets of three, together with posici5, which on_start leaves alone.
 */
#include "weapons/pasartrayectorimisil.h"

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "projectiles/misilmover12.h"

namespace kb {

namespace {

Vec2 at(const Ref<GameObject>& o) {
  auto* g = o.get();
  return g ? g->transform().position() : Vec2{};
}

}  // namespace

void pasartrayectorimisil::on_start() {
  posici1 = at(po1);
  posici2 = at(po2);
  posici3 = at(po3);
  posici12 = at(po12);
  posici22 = at(po22);
  posici32 = at(po32);
}

void pasartrayectorimisil::on_trigger_enter(Collider& other) {
  if (other.destroyed()) return;
  auto* missile = other.game_object().get<misilmover12>();
  if (!missile) return;
  scrimisil34 = missile;
  // The draw runs from 0 to 99, so 0 to 50 picks the first set: 51 chances in 100.
  if (world().random().range_int_excl(0, 100) <= 50)
    missile->recibirtrayectoriami(posici1, posici2, posici3, posici5);
  else
    missile->recibirtrayectoriami(posici12, posici22, posici32, posici5);
}

}  // namespace kb

/*
 * Makes the first strike once, then runs a chain of timed calls in which each ponerbombaspequena
 * method spawns its pair and schedules the next. on_collision_begin fills in the eight points
 * before the first of these calls is due, and seguroexplosion bars later contacts. The fourth call
 * schedules nothing, which ends the chain.
 */
#include "projectiles/superbombcadena.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "projectiles/sperbombinterior.h"

namespace kb {

namespace {
constexpr double kFirstPair = 0.7;
// The pairs come 0.7, 1.0, 1.3 and 1.6 s after the impact, all before the default remove_after of
// 3.5 s.
constexpr double kBetweenPairs = 0.3;
}  // namespace

void superbombcadena::on_start() {
  BombBody::on_start();
  seguroexplosion = true;
}

void superbombcadena::on_collision_begin(const Collision& c) {
  if (!seguroexplosion) return;
  seguroexplosion = false;
  spawn_effect(ond);
  if (auto* body = rb.get()) body->set_velocity({});
  stop();
  if (GameObject* e = explosion.get())
    if (auto* blast = e->get<Sperbombinterior>()) blast->arm(blast_radius);
  hide();
  // An impact at (10, 0) puts the first pair at (12, -0.3) and (8, -0.3) and the last at (16.5,
  // 0.5) and (3.5, 0.5).
  const Vec2 p = transform().position();
  menorde1 = p + Vec2{2.0f, -0.3f}, menorde2 = p + Vec2{3.5f, 0.3f};
  menorde3 = p + Vec2{4.8f, -0.5f}, menorde4 = p + Vec2{6.5f, 0.5f};
  menoriz1 = p + Vec2{-2.0f, -0.3f}, menoriz2 = p + Vec2{-3.5f, 0.3f};
  menoriz3 = p + Vec2{-4.8f, -0.5f}, menoriz4 = p + Vec2{-6.5f, 0.5f};
  invoke<&superbombcadena::ponerbombaspequena1>(kFirstPair);
  world().destroy(game_object(), remove_after);
  elegiboom();
  if (const GameObject* other = c.game_object.get(); other && other->compare_tag(tags::kSuelo))
    spawn_effect(explosiontierrra);
  play_explosion();
}

void superbombcadena::pair(Vec2 right, Vec2 left) {
  // Without a template nothing is spawned, but the timed calls still run to the end.
  if (explosionmenor.empty()) return;
  world().spawn(explosionmenor, right, target);
  world().spawn(explosionmenor, left, target);
}

void superbombcadena::ponerbombaspequena1() {
  pair(menorde1, menoriz1);
  invoke<&superbombcadena::ponerbombaspequena22>(kBetweenPairs);
}
void superbombcadena::ponerbombaspequena22() {
  pair(menorde2, menoriz2);
  invoke<&superbombcadena::ponerbombaspequena33>(kBetweenPairs);
}
void superbombcadena::ponerbombaspequena33() {
  pair(menorde3, menoriz3);
  invoke<&superbombcadena::ponerbombaspequena44>(kBetweenPairs);
}
void superbombcadena::ponerbombaspequena44() {
  pair(menorde4, menoriz4);
}

}  // namespace kb

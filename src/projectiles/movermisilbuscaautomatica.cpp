/*
 * Flies an interceptor that is steered from outside. on_frame only moves it; turning happens in
 * gtuhyt2, which takes the point to aim at. It ends through a contact, handled by explode, or
 * through the countdown that autodestruccion starts and ftr finishes. Both endings clear
 * segurodebomba and remove the object without delay.
 */
#include "projectiles/movermisilbuscaautomatica.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/misilmover12.h"
#include "projectiles/missile_motion.h"
#include "projectiles/ponerhumodemisil.h"
#include "weapons/radardemisil.h"

namespace kb {

using I = movermisilbuscaautomatica;

void I::on_start() {
  // Matches the start value of kInterceptor: the speed begins at 6 and, once altura passes 4 after
  // 2 s, jumps from about 12 to 24.
  altura = 2;
  timer = 5;
  diff = transform().right();
}

void I::on_frame() {
  missile_speed_step(transform(), kInterceptor, altura, gy, altura2, segurodemovimiento,
                     world().time().delta_time());
}

// One call turns the missile by one frame's share, so following a target takes a call in each
// frame.
void I::gtuhyt2(Vec2 jk) {
  if (!segurodemovimiento) return;
  positioni = jk;
  diff = jk - transform().position();
  missile_turn_towards(transform(), diff, kTurn * world().time().delta_time());
}

void I::autodestruccion() {
  // A countdown already running is left alone, so repeated calls do not put off the end.
  if (segurodebomba && !is_invoking<&I::ftr>()) invoke<&I::ftr>(kSelfDestruct);
}

void I::ftr() {
  if (!ondmisil2.empty()) world().spawn(ondmisil2, transform().position(), target);
  segurodebomba = false;
  if (auto* s = game_object().get<SpriteRenderer>()) s->enabled = false;
  world().destroy(game_object());
}

void I::on_trigger_enter(Collider& other) {
  if (!segurodebomba || other.destroyed()) return;
  GameObject& o = other.game_object();
  const std::string& tag = o.tag();
  if (tag == tags::kTablacorte || tag == tags::kCanon1) {
    explode(false);
  } else if (tag == tags::kSuelo) {
    explode(true);
  } else if (tag == tags::kRespawn) {
    // Only a missile still flying counts as taken down (one that went off lingers a moment).
    const auto* m = o.get<misilmover12>();
    // An object with this tag but no misilmover12 counts as well, since there is no flag to tell
    // whether it has gone off.
    if (auto* s = estacion.get(); s && (!m || m->segurodebomba)) ++s->intercepts;
    // The trail of the missile it took stays in the sky and fades, as after any explosion.
    if (m)
      if (auto* smoke = m->crearhumomisil.get()) smoke->emitirpart();
    explode(false);
    world().destroy(o);
  }
}

void I::explode(bool ground) {
  segurodemovimiento = false;
  if (auto* s = game_object().get<SpriteRenderer>()) s->enabled = false;
  const Vec2 at = transform().position();
  if (!ondmisil2.empty()) world().spawn(ondmisil2, at, target);
  if (ground && !explosiontierrramisil2.empty()) world().spawn(explosiontierrramisil2, at, target);
  // Further contacts in the same frame then stop at the first test of on_trigger_enter.
  segurodebomba = false;
  world().destroy(game_object());
}

}  // namespace kb

/*
 * Flies a missile in two phases, steered and then straight, until a trigger contact ends it.
 * on_frame moves it and turns it towards rumbo4 while both timers allow; on_trigger_enter picks
 * the kind of explosion by tag. explode clears both flags first, which stops the movement and
 * makes later contacts do nothing.
 */
#include "projectiles/enemigotomahauqmanejar.h"

#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "projectiles/explosionmisil1.h"
#include "projectiles/missile_motion.h"

namespace kb {

using C = enemigotomahauqmanejar;

void C::on_start() {
  // The start value of kCruiseMissile has to be set here, because missile_speed_step does not read
  // it. The speed begins at 2 x 3 = 6, reaches about 15 after 3 s, then jumps to about 25.
  altura = 2;
  timer2 = world().random().range_float(3, 7);
  timer = world().random().range_float(3, 7);
  serg = true;
  diff = transform().right();
}

void C::on_frame() {
  const float dt = world().time().delta_time();
  if (timer > 0) timer -= dt;
  missile_speed_step(transform(), kCruiseMissile, altura, gy, altura2, segurodemovimiento, dt);
  // With timer at 4 and timer2 at 6, steering stops after about 4 s; with the values swapped,
  // timer2 stops it by clearing serg.
  if (timer >= 0 && serg && segurodemovimiento) {
    if (auto* heading = rumbo4.get()) {
      positioni = heading->transform().position();
      diff = positioni - transform().position();
      missile_turn_towards(transform(), diff, kTurn * dt);
    }
    timer2 -= dt;
    if (timer2 <= 0) serg = false;
  }
}

void C::on_trigger_enter(Collider& other) {
  if (!segurodebomba || other.destroyed()) return;
  const std::string& tag = other.game_object().tag();
  if (tag == tags::kTablacorte || tag == tags::kColumnas || tag == tags::kCanon1)
    explode(false);
  else if (tag == tags::kSuelo)
    explode(true);
}

void C::explode(bool ground) {
  segurodemovimiento = false;
  segurodebomba = false;
  const Vec2 at = transform().position();
  if (!ondmisil4.empty()) world().spawn(ondmisil4, at, target);
  if (ground && !explosiontierrramisil4.empty()) world().spawn(explosiontierrramisil4, at, target);
  if (auto* area = objetointeriormisil4.get()) {
    if (auto* blast = area->get<explosionmisil1>()) {
      // go_off also makes the area live; without that component the bare circle is enlarged and
      // switched on directly.
      blast->go_off(kBlastRadius);
    } else if (auto* c = area->get<CircleCollider>()) {
      c->radius = kBlastRadius;
      c->enabled = true;
    }
  }
  if (auto* s = game_object().get<SpriteRenderer>()) s->enabled = false;
  // The hidden missile stays for 0.75 s, so its blast area has time to meet what it covers.
  world().destroy(game_object(), kRemoveAfter);
}

}  // namespace kb

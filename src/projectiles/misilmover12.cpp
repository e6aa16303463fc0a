/*
 * Steers a missile through a chain of points and explodes it by what it touches.
 * recibirtrayectoriami supplies the points, and on_frame works through them in order, with stage
 * turning the missile and setting the reached flag that opens the next step. Contacts go to
 * on_trigger_enter, which may damage the thing hit before calling the shared explode. Once that
 * clears segurodemovimiento, moving and steering both stop.
 */
#include "projectiles/misilmover12.h"

#include "damage/destruirelcanonenemigo.h"
#include "damage/destruirellaserenemigo.h"
#include "data/vocabulary.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "projectiles/explota.h"
#include "projectiles/missile_motion.h"

namespace kb {

using M = misilmover12;

void M::on_start() {
  posicione1 = posicione2 = posicione3 = posicione4 = objetive = false;
  altura = altura2 = 0;
  timer = 3;
  timer2 = 0;
  // The reach distances are kept squared, 4 x 4 = 16 and 2 x 2 = 4, to match the squared distance
  // in stage.
  maxstrechtsspg = huj * huj;
  maxstrechtsspgf = hujf * hujf;
  diff = transform().right();
  take_parts();
  segurodebomba = segurodemovimiento = true;
}

// Of the target only x is used: with tra3 (10, 12) and blancofi (20, 1), posici4 is (20, 12) and
// objetivo is (20, -3).
void M::recibirtrayectoriami(Vec2 tra1, Vec2 tra2, Vec2 tra3, Vec2 blancofi) {
  posici1 = tra1;
  posici2 = tra2;
  posici3 = tra3;
  posici4 = {blancofi.x, tra3.y};
  objetivo = {blancofi.x, kDiveHeight};
}

void M::stage(Vec2 point, bool& reached, float radius_sqr, float turn) {
  const Vec2 to = point - transform().position();
  if (to.x * to.x + to.y * to.y < radius_sqr) reached = true;
  // The turn still happens in the frame that marks the point reached.
  missile_turn_towards(transform(), to, turn * world().time().delta_time());
}

void M::on_frame() {
  const float dt = world().time().delta_time();
  missile_speed_step(transform(), kPathMissile, altura, gy, altura2, segurodemovimiento, dt);
  if (timer > 0) timer -= dt;
  if (timer2 > -1) timer2 -= dt;
  // timer starts at 3, so steering begins once more than 2 s have passed.
  if (timer >= 1 || !segurodemovimiento) return;
  if (!posicione1) {
    stage(posici1, posicione1, maxstrechtsspg, velocidadderotacion);
    // Nothing later is tried before the first point is reached. In the frame that reaches it the
    // code runs on, so the missile also turns towards the second.
    if (!posicione1) return;
  }
  if (!posicione2) stage(posici2, posicione2, maxstrechtsspg, velocidadderotacion);
  if (posicione2 && !posicione3) stage(posici3, posicione3, maxstrechtsspg, velocidadderotacion);
  if (posicione2 && posicione3 && !posicione4)
    stage(posici4, posicione4, maxstrechtsspg, velocidadderotacion);
  // Once objetive is set no stage runs any more, and the missile keeps its heading.
  if (posicione2 && posicione3 && posicione4 && !objetive)
    stage(objetivo, objetive, maxstrechtsspgf, kDiveTurn);
}

void M::on_trigger_enter(Collider& other) {
  if (!segurodebomba || other.destroyed()) return;
  GameObject& o = other.game_object();
  const std::string& tag = o.tag();
  if (tag == tags::kTablacorte || tag == tags::kColumnas) {
    explode(1.0f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kCanon2) {
    // timer reaches zero after 3 s; before that a weapon is neither damaged nor sets the missile
    // off.
    if (timer > 0) return;
    destruelcaenemigo = o.get<Destruirelcanonenemigo>();
    delaserenemig = o.get<destruirellaserenemigo>();
    // The weapon hit directly is emptied here and does not depend on the blast area reaching it.
    if (auto* w = destruelcaenemigo.get()) w->currenthitpointsgto = 0;
    if (auto* w = delaserenemig.get()) w->currenthitpointsgto = 0;
    explode(0.4f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kCanon1) {
    if (timer <= 0) explode(0.4f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kTnT) {
    esplota = o.get<explota>();
    if (auto* b = esplota.get()) b->Killbomba();
    explode(0.4f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kColumnasmetal || tag == tags::kSoldadoenemigo ||
             tag == tags::kSoldadonuestro) {
    explode(0.4f, false, kBlastRadius, kRemoveAfter);
  } else if (tag == tags::kSuelo || tag == tags::kProjectil) {
    explode(0.4f, true, kBlastRadius, kRemoveAfter);
  }
}

}  // namespace kb

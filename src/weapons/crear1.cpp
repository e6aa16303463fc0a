/*
 * Turns the turret by a share of the remaining angle each frame and asks the gun to fire when the
 * given position is in range.
 */
#include "weapons/crear1.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "weapons/disparoautomatico.h"

namespace kb {

namespace {

void turn_to(Transform& t, float degrees, float fraction) {
  // The remainder gives the shorter way round: from 350 to 10 degrees is +20, not -340.
  const float delta = std::remainder(degrees - t.rotation(), 360.0f);
  t.set_rotation(t.rotation() + delta * std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace

void crear1::on_start() {
  if (auto* g = yu.get()) dis = g->get<disparoautomatico>();
  posicioninicial = transform().rotation();
  maxStretchSqr = maxStretch * maxStretch;
}

void crear1::gtu(Vec2 hy) {
  const Vec2 to = hy - transform().position();
  const float dt = world().time().delta_time();
  turn_to(transform(), std::atan2(to.y, to.x) * 180.0f / 3.14159265358979f, kSwing * dt);
  // Squared lengths spare the root; at exactly maxStretch it holds fire.
  if (to.x * to.x + to.y * to.y < maxStretchSqr)
    if (auto* gun = dis.get()) gun->automaticodisp();
}

void crear1::rotacioninicial() {
  turn_to(transform(), posicioninicial, kSwingBack * world().time().delta_time());
}

}  // namespace kb

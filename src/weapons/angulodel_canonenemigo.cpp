#include "weapons/angulodel_canonenemigo.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace kb {

namespace {

// The signed difference b - a folded into (-180, 180].
float shortest(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

void AngulodelCanonenemigo::turn_to(float degrees) {
  if (!std::isfinite(degrees)) return;
  const float t = std::isfinite(rot) ? clamp_value(rot, 0.0f, 1.0f) : 1.0f;
  const float from = transform().rotation();
  transform().set_rotation(t >= 1.0f ? degrees : from + shortest(from, degrees) * t);
}

void AngulodelCanonenemigo::draw(const float (&range)[2]) {
  turn_to(world().random().range_float(range[0], range[1]));
}

void AngulodelCanonenemigo::calcular() {
  draw(kCalcular);
}
void AngulodelCanonenemigo::calcula1() {
  draw(kCalcula1);
}
void AngulodelCanonenemigo::sumarangl1() {
  draw(kSumarangl1);
}
void AngulodelCanonenemigo::sumarangl12() {
  draw(kSumarangl12);
}
void AngulodelCanonenemigo::sumarangnuevo() {
  draw(kSumarangnuevo);
}
void AngulodelCanonenemigo::sumaranglaser() {
  draw(kSumaranglaser);
}

void AngulodelCanonenemigo::gtulaser(Vec2 point) {
  // The look rotation towards the point, reduced to its turn about z: the barrel's axis lies
  // along the line to the point, its +x end towards a point on the right, its -x end towards
  // one on the left (where the enemy's targets are).
  const Vec2 d = point - transform().position();
  if (!(d.length_squared() > 0.0f) || !d.finite()) return;
  float a = std::atan2(d.y, d.x) * kRadToDeg;
  if (d.x < 0.0f) a -= 180.0f;
  if (a <= -180.0f) a += 360.0f;
  transform().set_rotation(a);
}

}  // namespace kb

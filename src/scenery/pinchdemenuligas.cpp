#include "scenery/pinchdemenuligas.h"

#include <cmath>
#include <limits>

#include "data/datos_sobre_juego.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "scenery/scenery_input.h"

namespace kb {

namespace {
constexpr float kPanDivisor = 25.0f;
constexpr long long kLastLevel = 83;
// Desktop help: a wheel notch moves the road about two nodes' spacing, a held arrow key about
// a screen width in a second. Neither changes how a finger pans.
constexpr float kWheelUnitsPerPixel = 0.1f;
constexpr float kKeyUnitsPerSecond = 24.0f;
}  // namespace

void pinchdemenuligas::on_start() {
  // The store is made by the boot scene; a second later every scene object is surely there.
  invoke<&pinchdemenuligas::actualizar44>(1.0);
}

void pinchdemenuligas::actualizar44() {
  objeto = world().find_with_tag(tags::kGameController);
  if (auto* o = objeto.get()) datossobre = o->get<DatosSobreJuego>();
  if (auto* d = datossobre.get()) place_camera(*d);
}

void pinchdemenuligas::place_camera(const DatosSobreJuego& d) {
  const LevelFlags* flags[5] = {&d.recorrer, &d.recorrer2, &d.recorrer3, &d.recorrer4,
                                &d.recorrer5};
  if (numeroligaeseste < 1 || numeroligaeseste > 5) return;  // not a league map: stay put
  listadeniveles = *flags[numeroligaeseste - 1];
  posicionenx = 0.0f;
  for (long long i = 0; i <= kLastLevel && listadeniveles.get(i); ++i)
    posicionenx = d.posiciocamaraliga1.get(i);
  if (!std::isfinite(posicionenx)) {  // the positions come from the save file
    log_warn("league map: the stored camera position is not a number; starting at x = 0");
    posicionenx = 0.0f;
  }
  const Vec2 p = transform().position();
  transform().set_position({posicionenx, p.y});
}

void pinchdemenuligas::on_frame() {
  float step = 0.0f;
  if (auto drag = scenery::one_finger_drag(world(), scenery::FromInterface::Scroll))
    step = -drag->x / kPanDivisor;
  auto& input = world().system<InputSystem>();
  // The wheel turned towards the player walks on along the road (its pinch closes).
  if (scenery::wheel_pinch(input))
    if (auto closing = scenery::pinch_closing(world())) step += *closing * kWheelUnitsPerPixel;
  const float keys =
      (input.key_held(Key::Right) ? 1.0f : 0.0f) - (input.key_held(Key::Left) ? 1.0f : 0.0f);
  step += keys * kKeyUnitsPerSecond * world().time().delta_time();
  if (step == 0.0f || !std::isfinite(step)) return;
  const Vec2 p = transform().position();
  const float inf = std::numeric_limits<float>::infinity();
  transform().set_position({scenery::clamp_between(p.x + step, scenery::bound_x(farLeft, -inf),
                                                   scenery::bound_x(farRight, inf)),
                            p.y});
}

}  // namespace kb

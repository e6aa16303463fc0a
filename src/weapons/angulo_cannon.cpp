/*
 * Steps a slider while a button flag is set and turns the barrel to match it each frame.
 */
#include "weapons/angulo_cannon.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/slider.h"

namespace kb {

void AnguloCannon::pasarvolar(float jk) {
  if (!std::isfinite(jk)) return;
  transform().set_rotation(jk);
}

void AnguloCannon::on_start() {
  if (auto* s = slideRangulo.get()) yui = s->value();
}

void AnguloCannon::on_frame() {
  auto* s = slideRangulo.get();
  if (!s) return;
  if (sumardemas) s->set_value(s->value() + kStep);
  if (restardemas) s->set_value(s->value() - kStep);
  // Read after the steps, so the barrel follows the value the slider now holds.
  yui = s->value();
  pasarvolar(yui);
}

}  // namespace kb

#include "weapons/angulo_canon1.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace kb {

void AnguloCanon1::pasarvolar(float jk) {
  if (!std::isfinite(jk)) return;  // a slider never gives one; a bad caller must not spin it
  transform().set_local_rotation(jk);
}

}  // namespace kb

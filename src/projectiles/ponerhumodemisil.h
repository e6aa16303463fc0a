#pragma once
// A missile's smoke trail, on a child of the missile that emits while it flies. When the missile
// explodes the trail is left behind where it is: it stops emitting, its smoke drifts and fades,
// and it is removed 5 s later.
#include "platform/core/component.h"

namespace kb {

class ParticleEmitter;

class ponerhumodemisil : public Component {
 public:
  static constexpr double kLinger = 5.0;

  Ref<ParticleEmitter> este;

  void emitirpart();

  void on_start() override;

  KB_METHODS(ponerhumodemisil, {"emitirpart", &ponerhumodemisil::emitirpart})
};

}  // namespace kb

#pragma once
// The delayed bomb (the time bomb): it bounces and rolls like any heavy ball and goes off 3 s
// after its first contact, wherever it is then.
#include "projectiles/delayed_bomb.h"

namespace kb {

class SegundoPowerrange : public DelayedBomb {
 public:
  double fuse = 3.0;

  void on_collision_begin(const Collision& c) override;

  KB_METHODS(SegundoPowerrange, {"ondaexpansiva", &SegundoPowerrange::ondaexpansiva})
};

}  // namespace kb

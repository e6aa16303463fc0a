#pragma once
// The impact bomb (the ordinary bomb): it goes off at its first contact of any kind with the
// smallest blast, hangs where it struck and goes 1.3 s later.
#include "projectiles/bomb_body.h"

namespace kb {

class bombaimpactointerior;

class bombaimpacto : public BombBody {
 public:
  float blast_radius = 1.9f;
  double remove_after = 1.3;
  Ref<bombaimpactointerior> bombapequena21;
  bool seguroimpacto = true;  // not gone off yet

  void on_start() override;
  void on_collision_begin(const Collision& c) override;
};

}  // namespace kb

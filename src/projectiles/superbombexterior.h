#pragma once
// The super bomb (the big bomb): like the impact bomb, with the larger blast of Sperbombinterior
// (radius 2.5), and it goes 2 s after striking.
#include "projectiles/bomb_body.h"

namespace kb {

class Superbombexterior : public BombBody {
 public:
  float blast_radius = 2.5f;
  double remove_after = 2.0;
  bool seguroexplosion = true;  // not gone off yet

  void on_start() override;
  void on_collision_begin(const Collision& c) override;
};

}  // namespace kb

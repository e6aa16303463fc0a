#pragma once
// The penetrating bomb: it flies with a trigger collider through blocks, weapons and enemy
// soldiers, damaging each on the way; 0.1 s after the first of them it turns solid (and no longer
// damages by passing) and goes off 2 s later. Striking the ground first makes it solid with the
// same 2 s fuse. Player soldiers and TNT barrels are passed without effect.
#include "projectiles/delayed_bomb.h"

namespace kb {

class CircleCollider;

class segunbombapenetrante : public DelayedBomb {
 public:
  static constexpr float kPlankDamage = 25, kBeamDamage = 45, kColumnDamage = 35;
  static constexpr float kWeaponDamage = 20, kSoldierDamage = 15;

  double fuse = 2.0;
  bool activar = false;       // touched a block, weapon or soldier: the countdown runs
  float timedestrucv = 0.1f;  // solidifying countdown, seconds
  bool segutiempo = false;    // solid: no more damage by passing through

  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(segunbombapenetrante, {"ondaexpansiva", &segunbombapenetrante::ondaexpansiva})

 private:
  void turn_solid();
};

}  // namespace kb

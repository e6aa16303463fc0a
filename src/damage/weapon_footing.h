#pragma once
// The footing of a castle's weapon: a trigger area under its base that counts the castle
// pieces, barrels and ground it stands on. When the last of them leaves (the tower under it is
// shot away), the weapon is let go to physics and falls, and it breaks where it lands (or a
// moment after it fell, if it lands on nothing). An enemy weapon that fell is never repaired; a
// player's weapon may be, and then stands up where it lies. A weapon that stands still costs
// nothing here: everything runs on the area's reports, and a weapon that never had anything
// under it is never let go.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class BoxCollider;
struct Collision;

class WeaponFooting : public Component {
 public:
  static constexpr double kLongestFall = 1.5;  // it breaks by then, landed or not

  Ref<GameObject> weapon;    // the weapon's body
  Ref<BoxCollider> area;     // the trigger under its base
  Ref<BoxCollider> landing;  // solid, off until the fall: what it lands on and lies with
  int supports = 0;          // what stands under it now
  bool released = false;
  bool landed = false;

  // Under `body`, whose box is `size` and centred on it: the footing, its area and its landing
  // box. The weapon's own box may be switched off (broken, or out of reach in some battles), so
  // the landing box is what keeps a falling weapon out of the ground.
  static WeaponFooting& attach(GameObject& body, Vec2 size);

  // Breaks the fallen weapon where it lies.
  void romper();
  // A repaired weapon that fell stands upright where it lies, held again, and its footing
  // watches what it now stands on. False while it is still falling.
  bool stand_up();
  // While a fallen weapon lies tilted, its broken sign stays upright above it.
  void enderezarsenal();

  void on_start() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(WeaponFooting, {"romper", &WeaponFooting::romper},
             {"enderezarsenal", &WeaponFooting::enderezarsenal})

 private:
  static bool holds_up(const Collider& other);
  void release();
  GameObject* sign() const;
  float sign_height_ = 0.0f;
};

}  // namespace kb

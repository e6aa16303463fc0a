#pragma once
// What the damage components of the castles' weapons share: the hit points (a field of each
// component, under its own name), the knocks that lower them when a collision begins (shots of
// either side and slingshot stones by their own thresholds, flying castle pieces above the
// squared speed `ju`), the look-ups of the battle markers, and the rule that in a time battle or
// in the laser and missile leagues the weapon's box collider is off, so that nothing reaches it.
// What differs between the five components is in each one; this is only the shared mechanics.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class creadordebatallasniveldedesgaste;
struct Collision;

class WeaponDamage : public Component {
 public:
  static constexpr float kHitPoints = 20.0f;
  static constexpr float kShotDamage = 20.0f;
  static constexpr float kPieceDamage = 5.0f;
  static constexpr float kAnySpeed = -1.0f;  // a squared-speed threshold every knock passes

  float gy = 5.0f;                         // speed scale of piece knocks
  float ju = 25.0f;                        // gy squared, from the first frame
  Ref<GameObject> objetiempo;              // "CAAN": a time battle
  Ref<GameObject> objetodatosbatalla1278;  // "objetodesgaste": a league battle
  Ref<creadordebatallasniveldedesgaste> gamemanegercrearguerra1278;
  // The weapon fell off its castle and broke where it landed. An enemy weapon that fell is out
  // of action for good; the player's may be repaired as any broken one, and the repair stands
  // it up again where it lies.
  bool fallen = false;
  bool repairable_after_fall = false;  // the player's weapons
  bool beyond_repair() const { return fallen && !repairable_after_fall; }
  // Whether a repair is refused now: beyond repair, or still falling.
  bool repair_refused() const;

  // Marks the weapon fallen; with `now`, its hit points go to 0 too, so it breaks through its
  // own destruction in the next frame.
  void fall(bool now) {
    fallen = true;
    if (now) hit_points() = 0.0f;
  }

 protected:
  // The squared speeds above which each kind of shot harms this weapon (kAnySpeed: at any
  // speed); slingshot stones may not harm it at all.
  struct Knocks {
    float projectile_above = 30.0f;
    bool slingshot_harms = true;
    float slingshot_above = 10.0f;
  };

  virtual float& hit_points() = 0;
  void take_knock(const Collision& c, const Knocks& knocks);
  // The box collider off in time battles and in leagues 4 and 5.
  void league_check();
  void set_box(bool on);
  void compute_ju() { ju = gy * gy; }
  // Before a repair: false when the weapon is beyond it; a fallen weapon that may be repaired
  // stands up again on its footing.
  bool may_repair();
};

}  // namespace kb

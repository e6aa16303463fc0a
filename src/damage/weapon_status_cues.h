#pragma once
// What a player sees and hears of a weapon's state, on the object of the weapon's body beside its
// damage component: a warning sign hovers over the weapon while it is broken (a repair badge over
// the player's, whose panel can mend it; a warning over the enemy's, which mends itself), a clank
// when it breaks and a ratchet when it is mended. It only watches the damage component.
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kb {

class WeaponStatusCues : public Component {
 public:
  Ref<GameObject> sign;  // hidden while the weapon works
  Vec2 sign_rest{};      // the sign's local position, around which it bobs
  float bob = 0.08f;     // how far it bobs, world units
  std::string break_clip = "weapon_break";
  std::string repair_clip = "weapon_repair";

  // Whether the damage component on this object says the weapon is out of action.
  bool broken() const;

  void on_start() override;
  void on_frame() override;

 private:
  // Which damage component says it, found again only when the object's components change.
  enum class Damage { None, Cannon, Laser, Missile, EnemyCannon, EnemyLaser };
  void find_damage() const;
  mutable Damage damage_ = Damage::None;
  mutable Ref<Component> damage_ref_;
  mutable std::uint64_t damage_serial_ = 0;
  mutable bool damage_known_ = false;
  bool shown_ = false;
  float clock_ = 0.0f;
};

}  // namespace kb

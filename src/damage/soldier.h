#pragma once
// What the two sides' soldiers share: hit points lowered by knocks and blasts, a pain cry and
// blood at each hit, a rag doll of ten limbs on hinges that falls apart when the soldier is hit
// or loses its footing, and a death counted once out of its castle (the cry comes 2 s later, the
// body fades and goes 3 s after the count). Each side's component names its own fields and says
// how its death is counted.
#include <array>
#include <string>

#include "damage/rest_clock.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace kb {

class AudioSource;
class Rigidbody;
class descolgarrajola;

class Soldier : public Component {
 public:
  static constexpr int kParts = 10;
  static constexpr float kShotDamage = 10.0f;
  static constexpr float kKnockDamage = 2.0f;
  static constexpr float kCryVolume = 0.4f;
  static constexpr double kDeathCryDelay = 2.0;
  static constexpr double kRemoveAfterDeath = 3.0;
  static constexpr double kFadeSeconds = 1.0;
  // A living rag doll whose torso has lain still (see RestClock) freezes where it lies, as
  // loose castle blocks do; a sensor round it lets it go again when what it lies on moves or
  // goes.
  static constexpr float kRestMargin = 0.15f;  // beyond the parts' centres: their own size
  static constexpr float kWakeKnock = 0.5f;    // units per second: a slower touch leaves it be

  Ref<AudioSource> esteaudio;
  std::string grito, grito1;  // pain cry, death cry
  float gy = 5.0f;            // impact threshold: ju = gy², jux2 = gy² / 2
  float ju = 0, jux2 = 0;
  bool segurosold = true;     // the death has not been counted yet
  bool segurocastill = true;  // the castle controller has not been found yet
  bool seguro_partes = true;  // the limbs have not been released yet
  float hit_points = 10.0f;
  std::string blood;  // blood particles (template)
  // Rifle, head, left and right arm, left and right foot, right and left wrist, right and left
  // leg.
  std::array<Ref<Rigidbody>, kParts> partes;

  // Knocks on a limb count as knocks on the soldier: one per thing and physics step, however
  // many of its limbs the thing touches.
  void knock(const Collision& c);
  bool dead() const { return hit_points <= 0; }
  // Makes the soldier's own body movable.
  void avisadorsuelo();
  bool at_rest() const { return resting_; }
  // A knock, a blow or something moving under it: a rag doll frozen at rest moves again.
  void wake_from_rest();

  // --- timed calls
  void llevarparentesis();
  void sonar();

  void on_start() override;
  void on_frame() override;
  void on_collision_begin(const Collision& c) override;

  KB_METHODS(Soldier, {"llevarparentesis", &Soldier::llevarparentesis}, {"sonar", &Soldier::sonar})

 protected:
  // The tag of the other side's shots, which cost 10 above the threshold.
  virtual const char* enemy_shot_tag() const = 0;
  // Finds what the death is counted with; true once everything needed is known.
  virtual bool controllers_known() = 0;
  // Counts the death out of the castle (and pays, for an enemy soldier).
  virtual void count_death() = 0;

 private:
  void hit(float amount);
  void release_parts();
  void fade();
  void watch_rest();
  void come_to_rest();
  bool death_seen_ = false;
  bool resting_ = false;
  float rest_hit_points_ = 0;
  RestClock rest_clock_;
  Ref<descolgarrajola> reposo_;  // the sensor round it while it rests
  double removal_at_ = -1.0;
  HandleId last_knocker_{};
  double last_knock_step_ = -1.0;
};

// On each limb of a rag doll: its knocks go to the soldier it belongs to.
class SoldierPart : public Component {
 public:
  Ref<Soldier> soldier;
  void on_collision_begin(const Collision& c) override;
};

}  // namespace kb

#pragma once
// How the bot finds the launch speed for a target at a chosen barrel angle, from where its
// shots land, as a player would: too short, a little more; over the top, a little less; then
// between the last two shots, in proportion to how far each missed. It searches the speed
// rather than the force slider, so shots of every kind (each as heavy as it is) teach it alike,
// and it leans on its last two shots only, so a change of wind is caught up within a shot or two.
// A shot's miss is signed: negative when it came down before the target, positive when it
// passed above it (its height over the target where it crossed the target's x), so the miss
// grows with the speed.
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace kb::bot {

// What one shot did: its path sampled once a frame from the muzzle to where it stopped.
struct ShotPath {
  std::vector<Vec2> points;
};

// The signed miss of a shot at `target`, or nothing when the path is too short to tell.
// `rightwards` is the side the cannon fires to.
std::optional<float> miss(const ShotPath& path, Vec2 target, bool rightwards = true);
// The target's distance from where the shot left over the distance at which it came down (at
// least 1), or nothing when it was blown back behind its start.
std::optional<float> range_ratio(const ShotPath& path, Vec2 target);

class AimSearch {
 public:
  // A miss this small counts as on target: a shot that comes down this near its soldier, on the
  // wall in front of it or just past it, breaks its way in with the next ones.
  static constexpr float kHit = 3.0f;

  AimSearch(float min_speed, float max_speed) : min_(min_speed), max_(max_speed) {}

  // Starts over for a new target or angle, from a first guess.
  void restart(float guess);
  // The speed of the next shot.
  float next() const { return next_; }
  // What a shot at `speed` did; moves next() towards the target. `range_ratio`, when known, is
  // the target's distance over the distance the shot came down at (a range grows with the
  // square of the speed, so its root scales the next speed when the last two shots cannot).
  void record(float speed, float miss, std::optional<float> range_ratio = std::nullopt);
  void set_max(float max_speed) { max_ = max_speed; }
  bool on_target() const { return on_target_; }
  // Shots since the last restart, and whether the search has given up at this angle (even the
  // fastest shot falls short).
  int shots() const { return shots_; }
  bool out_of_reach() const { return out_of_reach_; }

 private:
  float clamp(float f) const;
  float min_, max_;
  float next_ = 0;
  struct Sample {
    float speed, miss;
  };
  std::optional<Sample> last_;
  bool on_target_ = false, out_of_reach_ = false;
  int shots_ = 0;
};

// The launch speed that reaches a target `distance` away and `rise` higher at `angle` degrees,
// without wind or obstacles; 0 when no speed does.
float first_guess(float distance, float rise, float angle);

}  // namespace kb::bot

#pragma once
#include <cstdint>

namespace kb {

// Frame time = real time x time scale, capped so a stall never produces a giant step. Physics
// advances in fixed steps of 0.02 s of game time.
struct Time {
  static constexpr double kFixedStep = 0.02;
  static constexpr double kMaxFrame = 1.0 / 3.0;

  double delta = 0.0;           // this frame's game time
  double unscaled_delta = 0.0;  // this frame's real time (capped)
  double game_time = 0.0;       // sum of frame times
  double fixed_time = 0.0;      // sum of physics steps
  double real_time = 0.0;       // sum of real frame times
  std::uint64_t frame = 0;
  bool in_physics_step = false;

  // The frame time, or the step length inside physics callbacks.
  float delta_time() const { return static_cast<float>(in_physics_step ? kFixedStep : delta); }
  float fixed_delta_time() const { return static_cast<float>(kFixedStep); }
  double scale() const { return scale_; }
  // Global, survives scene loads; NaN and negative values read as 0, at most 100.
  void set_scale(double s);

 private:
  double scale_ = 1.0;
};

}  // namespace kb

#pragma once
// Where a window's frames go, for `battle --timings` in a window: the simulation (the frame's
// physics steps with the components' own steps), the update (frame callbacks and timed calls),
// the drawing by layer, the end of the frame (destructions, scene loads) and the present. It
// joins the world's systems last, after the physics, so its own hooks close each part.
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace kb {

class FrameTimings : public WorldSystem {
 public:
  explicit FrameTimings(World& world) : world_(world) {}

  void before_frame() override;
  void physics_step(float dt) override;
  void draw() override;
  void end_frame() override;
  // The host has presented the frame (or found nothing new to present).
  void presented(bool drawn);

  // Medians and 95th percentiles of every part, the frames a second reached and the frames
  // that missed a 60 Hz display, on several lines.
  std::string report(const std::string& renderer) const;
  std::size_t frames() const { return frames_.size(); }

 private:
  using Clock = std::chrono::steady_clock;
  struct Frame {
    double simulation = 0, update = 0, draw = 0, end = 0, present = 0, total = 0;
    double sprites = 0, lines = 0, particles = 0, interface = 0, sort = 0, submit = 0;
    double quads = 0, steps = 0;
  };
  World& world_;
  Clock::time_point start_{}, steps_end_{}, draw_end_{}, end_end_{}, first_{};
  int steps_ = 0;
  Frame current_;
  std::vector<Frame> frames_;
};

}  // namespace kb

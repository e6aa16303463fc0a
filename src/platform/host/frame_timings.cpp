/*
 * Times each frame by reading a steady clock at the world's hooks and taking the differences
 * between neighbouring readings. The hooks build on one another's marks, so they must come in the
 * order before_frame, any physics steps, draw, end_frame, presented. They fill one current record,
 * and only presented() stores it, so a frame that never gets there is not counted. The report then
 * sorts out quantiles over all stored frames, which are kept for the object's whole life.
 */
#include "platform/host/frame_timings.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/render_system.h"

namespace kb {

namespace {

double ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The q-th quantile (0..1) of one part over every frame.
template <class Part>
double quantile(std::vector<double>& scratch, const std::vector<Part>& frames, double Part::*field,
                double q) {
  scratch.clear();
  for (const Part& f : frames) scratch.push_back(f.*field);
  if (scratch.empty()) return 0;
  // Rounds to the nearest rank: with 10 frames, q = 0.95 gives 0.95 * 9 + 0.5 = 9.05, so index 9,
  // the slowest. Only the scratch copy is reordered, so the frames stay in time order.
  auto at = scratch.begin() + static_cast<std::ptrdiff_t>(q * (scratch.size() - 1) + 0.5);
  std::nth_element(scratch.begin(), at, scratch.end());
  return *at;
}

}  // namespace

void FrameTimings::before_frame() {
  // Both marks start equal, so a frame without a physics step reports a simulation time of zero.
  start_ = steps_end_ = Clock::now();
  if (first_ == Clock::time_point{}) first_ = start_;
  steps_ = 0;
  current_ = {};
}

void FrameTimings::physics_step(float) {
  // Each step moves the mark on, so after several steps it stands at the end of the last.
  steps_end_ = Clock::now();
  ++steps_;
}

void FrameTimings::draw() {
  draw_end_ = Clock::now();
  double drawing = 0;
  if (const RenderSystem* r = world_.find_system<RenderSystem>()) {
    const DrawTimes& t = r->draw_times();
    current_.sprites = t.sprites, current_.lines = t.lines, current_.particles = t.particles;
    current_.interface = t.interface, current_.sort = t.sort, current_.submit = t.submit;
    current_.quads = static_cast<double>(t.quads);
    drawing = t.sprites + t.lines + t.particles + t.interface + t.sort + t.submit;
  }
  current_.simulation = ms(steps_end_ - start_);
  current_.draw = drawing;
  // The stretch from the last step to here holds both callbacks and drawing, so the renderer's own
  // times are taken out: 6 ms with 4 ms of drawing leaves 2 ms of update. The result is held at
  // zero or above. Without a render system the whole stretch counts as update.
  current_.update = std::max(0.0, ms(draw_end_ - steps_end_) - drawing);
  current_.steps = steps_;
}

void FrameTimings::end_frame() {
  end_end_ = Clock::now();
  current_.end = ms(end_end_ - draw_end_);
}

void FrameTimings::presented(bool drawn) {
  const Clock::time_point now = Clock::now();
  current_.present = drawn ? ms(now - end_end_) : 0;
  // Runs from the frame's start to this call, so time the host waits afterwards is not part of it.
  current_.total = ms(now - start_);
  frames_.push_back(current_);
}

std::string FrameTimings::report(const std::string& renderer) const {
  if (frames_.empty()) return "frame timings: no frame was measured\n";
  std::vector<double> scratch;
  auto part = [&](const char* name, double Frame::*field) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-22s median %7.3f ms  95th %7.3f ms  worst %7.3f ms\n",
                  name, quantile(scratch, frames_, field, 0.5),
                  quantile(scratch, frames_, field, 0.95), quantile(scratch, frames_, field, 1.0));
    return std::string(line);
  };
  // Wall time since the first frame began, waits included, so 600 frames over 10 seconds give 60 a
  // second however short their work was.
  const double seconds = ms(Clock::now() - first_) / 1000.0;
  const auto late = std::count_if(frames_.begin(), frames_.end(),
                                  [](const Frame& f) { return f.total > 1000.0 / 60.0; });
  char head[240];
  std::snprintf(head, sizeof head,
                "frame timings: %zu frames, %.1f frames a second, %lld of them over 16.7 ms of "
                "work (renderer %s; quads drawn: median %.0f, most %.0f)\n",
                frames_.size(), seconds > 0 ? frames_.size() / seconds : 0.0,
                static_cast<long long>(late), renderer.c_str(),
                quantile(scratch, frames_, &Frame::quads, 0.5),
                quantile(scratch, frames_, &Frame::quads, 1.0));
  std::string out = head;
  out += part("frame (work)", &Frame::total);
  out += part("simulation", &Frame::simulation);
  out += part("update", &Frame::update);
  out += part("draw", &Frame::draw);
  out += part("  world sprites", &Frame::sprites);
  out += part("  lines", &Frame::lines);
  out += part("  particles", &Frame::particles);
  out += part("  interface", &Frame::interface);
  out += part("  sort", &Frame::sort);
  out += part("  renderer", &Frame::submit);
  out += part("end of frame", &Frame::end);
  out += part("present", &Frame::present);
  return out;
}

}  // namespace kb

#pragma once
// Every input a run received, frame by frame, exactly as the input system took it in (finger
// downs, moves and ups in screen pixels, pointer hovers, wheel turns, back, button presses by
// name), together with each frame's real time step. Whoever posted it (the window's mouse, keys
// and touches, the bot's finger, a script) makes no difference: played back into a world that
// starts the same, it makes the same run.
//
// As JSON: {"frames": N, "frame_seconds": [[count, seconds], ...],
//           "events": [[frame, "down"|"move"|"up"|"cancel", finger, x, y],
//                      [frame, "hover", x, y], [frame, "wheel", steps, x, y],
//                      [frame, "back"], [frame, "button", name],
//                      [frame, "key_down"|"key_up", key], ...]}
// Reading one bounds what it may hold and refuses anything out of range.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

namespace kb {

class InputSystem;

class InputRecording {
 public:
  enum class Kind { Down, Move, Up, Cancel, Hover, Wheel, Back, Button, KeyDown, KeyUp };
  struct Event {
    long long frame = 0;  // the frame (counted from 1) whose input it was
    Kind kind = Kind::Down;
    long long finger = 0;  // the finger, or the key
    Vec2 at{};
    float steps = 0;   // wheel
    std::string name;  // button
  };

  static constexpr std::size_t kMaxEvents = 2000000;
  static constexpr long long kMaxFrames = 100000000;

  // --- while recording
  void add(Event e);
  // The real time step of `frame` (frames are noted in order, each once).
  void note_frame(long long frame, double seconds);

  // --- while playing back
  // Posts the events of `frame` (frames fed in increasing order).
  void feed(long long frame, InputSystem& input);
  // The recorded time step of `frame`, or `fallback` past the recording's end.
  double frame_seconds(long long frame, double fallback) const;

  long long frames() const { return frames_; }
  const std::vector<Event>& events() const { return events_; }

  nlohmann::json to_json() const;
  // nullptr and a message on anything malformed or out of range.
  static std::unique_ptr<InputRecording> from_json(const nlohmann::json& j, std::string* error);

 private:
  struct Run {
    long long count;
    double seconds;
  };
  std::vector<Event> events_;
  std::vector<Run> steps_;  // time steps, run-length coded
  long long frames_ = 0;
  std::size_t next_ = 0;  // playback: the next event to post
  // playback: where frame_seconds last looked (runs and the first frame of that run)
  mutable std::size_t run_at_ = 0;
  mutable long long run_first_ = 1;
};

}  // namespace kb

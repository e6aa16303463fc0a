#pragma once
// Scripted input for headless runs and tests, from JSON:
//   {"events": [
//     {"frame": 30, "tap": [960, 540]},
//     {"frame": 40, "drag": {"from": [300, 200], "to": [900, 200], "frames": 20}},
//     {"frame": 80, "hold": {"at": [500, 500], "frames": 60}},
//     {"frame": 150, "pinch": {"center": [960, 540], "from": 200, "to": 500, "frames": 15}},
//     {"frame": 170, "wheel": {"at": [960, 540], "steps": -2}},
//     {"frame": 200, "button": "BotonJugar"},
//     {"frame": 210, "key": "back"}]}
// Frames count from 1 (the first frame of the run), like --at-frame. Coordinates are reference
// interface coordinates (1920x1080, origin bottom-left), mapped onto the screen's pixels.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace kb {

class InputSystem;

class InputScript {
 public:
  enum class Kind { Down, Move, Up, Wheel, Button, Back };
  struct Event {
    long long frame;
    Kind kind;
    long long finger;
    Vec2 pos;      // reference coordinates
    float amount;  // wheel steps
    std::string name;
  };

  // nullptr and a message naming the file and the entry on a bad file.
  static std::unique_ptr<InputScript> load_file(const std::string& path, std::string* error);
  static std::unique_ptr<InputScript> parse(const std::string& json_text, std::string* error);

  // Posts the events of `frame` into the input system, mapped onto a screen of that size.
  void feed(long long frame, InputSystem& input, int screen_w, int screen_h);
  const std::vector<Event>& events() const { return events_; }
  bool finished(long long frame) const;

 private:
  std::vector<Event> events_;  // sorted by frame, stable
  std::size_t next_ = 0;
};

}  // namespace kb

#pragma once
// Scripted input for headless runs and tests, from JSON:
//   {"events": [
//     {"frame": 30, "tap": [960, 540]},
//     {"frame": 40, "drag": {"from": [300, 200], "to": [900, 200], "frames": 20}},
//     {"frame": 80, "hold": {"at": [500, 500], "frames": 60}},
//     {"frame": 150, "pinch": {"center": [960, 540], "from": 200, "to": 500, "frames": 15}},
//     {"frame": 170, "wheel": {"at": [960, 540], "steps": -2}},
//     {"frame": 200, "button": "BotonJugar"},
//     {"frame": 210, "key": "back"},
//     {"frame": 220, "key": "left", "frames": 30}]}   (held 30 frames; 1 when not given)
// Frames count from 1 (the first frame of the run), like --at-frame. Coordinates are reference
// interface coordinates (1920x1080, origin bottom-left), mapped onto the screen's pixels.
//
// A script is kept as its entries; the touch events of a drag or pinch are made frame by frame
// as the run reaches them. What one script may ask for is bounded (file size, entries, events
// in all), and a script beyond a bound is refused like any other bad script.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace kb {

class InputSystem;

class InputScript {
 public:
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
  static constexpr std::size_t kMaxEntries = 100000;
  static constexpr long long kMaxEvents = 10000000;  // touch, wheel, button and key events in all

  // nullptr and a message naming the file and the entry on a bad file.
  static std::unique_ptr<InputScript> load_file(const std::string& path, std::string* error);
  static std::unique_ptr<InputScript> parse(const std::string& json_text, std::string* error);

  // Posts the events of `frame` into the input system, mapped onto a screen of that size. Frames
  // are fed in increasing order; events of frames that were skipped are dropped.
  void feed(long long frame, InputSystem& input, int screen_w, int screen_h);
  bool finished(long long frame) const;
  // How many events the whole script makes.
  long long event_count() const { return event_count_; }

 private:
  enum class Kind { Tap, Hold, Drag, Pinch, Wheel, Button, Back, Key };
  struct Entry {
    Kind kind;
    long long first, last;   // frames of its first and last event
    long long span;          // frames of a hold, drag or pinch
    long long finger;        // the first finger it uses
    Vec2 a, b;               // tap, hold, wheel: a; drag: from a to b; pinch: the centre a
    float from = 0, to = 0;  // pinch: the fingers' distance; wheel: steps in `from`
    std::string name;        // button
    int key = 0;             // key: which (a platform Key)
  };
  void post(const Entry& e, long long frame, InputSystem& input, float kx, float ky) const;
  // The first frame from `from` on at which the entry has an event, or -1.
  static long long next_event(const Entry& e, long long from);

  std::vector<Entry> entries_;  // in script order
  // Each entry with events still to come, by (frame of its next event, place in the script): a
  // frame's events go out in the order the script lists their entries.
  std::vector<std::pair<long long, std::size_t>> due_;
  long long last_frame_ = -1;
  long long event_count_ = 0;
};

}  // namespace kb

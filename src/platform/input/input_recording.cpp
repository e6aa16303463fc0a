/*
 * Keeps a run's input in memory, turns it to and from JSON, and plays it back. While recording,
 * events and time steps are appended in frame order, equal neighbouring steps being folded into
 * runs. Playback walks both lists with cursors: the event cursor only moves forward, while the
 * time step cursor can start over. Loading builds a fresh object and checks counts, ranges and
 * order on the way, because playback casts kinds and keys and walks the lists without checking
 * them again.
 */
#include "platform/input/input_recording.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/core/log.h"
#include "platform/input/input_system.h"

namespace kb {

namespace {

using json = nlohmann::json;

// Indexed by the value of Kind, so the order must match the enum: to_json looks the name up, and
// from_json casts the index it finds back to a Kind.
constexpr const char* kKindNames[] = {"down",  "move", "up",     "cancel",   "hover",
                                      "wheel", "back", "button", "key_down", "key_up"};
constexpr int kKinds = 10;
constexpr double kMaxCoordinate = 1e6;
constexpr std::size_t kMaxName = 200;

// Thrown by the checks below and caught inside from_json, so it never reaches a caller.
struct Failure {
  std::string what;
};

// The limit applies to the magnitude, so negative values pass; a caller that needs zero or more
// checks that itself.
double finite(const json& v, double limit, const std::string& where) {
  if (!v.is_number()) throw Failure{where + " must be a number"};
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > limit) throw Failure{where + " is out of range"};
  return d;
}

long long whole(const json& v, long long lo, long long hi, const std::string& where) {
  if (!v.is_number_integer()) throw Failure{where + " must be a whole number"};
  const long long n = v.get<long long>();
  if (n < lo || n > hi) throw Failure{cat(where, " must be between ", lo, " and ", hi)};
  return n;
}

}  // namespace

// Once kMaxEvents are held, further events are dropped and the earliest stay, which keeps the list
// within the size from_json accepts.
void InputRecording::add(Event e) {
  if (events_.size() < kMaxEvents) events_.push_back(std::move(e));
}

// A frame already noted is ignored. Steps join a run only when exactly equal, so nothing is
// rounded: 0.016, 0.016, 0.02 become {2, 0.016} and {1, 0.02}.
void InputRecording::note_frame(long long frame, double seconds) {
  if (frame <= frames_) return;
  frames_ = frame;
  if (!steps_.empty() && steps_.back().seconds == seconds)
    ++steps_.back().count;
  else
    steps_.push_back({1, seconds});
}

// Events of one frame are posted in the order they were recorded. The cursor is never wound back,
// so each event is posted at most once per object.
void InputRecording::feed(long long frame, InputSystem& input) {
  while (next_ < events_.size() && events_[next_].frame < frame) ++next_;  // skipped frames
  for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) {
    const Event& e = events_[next_];
    switch (e.kind) {
      case Kind::Down:
        input.post_finger_down(e.finger, e.at);
        break;
      case Kind::Move:
        input.post_finger_move(e.finger, e.at);
        break;
      case Kind::Up:
      case Kind::Cancel:
        input.post_finger_up(e.finger, e.at, e.kind == Kind::Cancel);
        break;
      case Kind::Hover:
        input.post_pointer_hover(e.at);
        break;
      case Kind::Wheel:
        input.post_wheel(e.steps, e.at);
        break;
      case Kind::Back:
        input.post_back();
        break;
      case Kind::Button:
        input.post_button_press(e.name);
        break;
      case Kind::KeyDown:
      case Kind::KeyUp:
        // For key events the finger field holds the key's number, which from_json has kept below
        // Key::Count.
        input.post_key(static_cast<Key>(e.finger), e.kind == Kind::KeyDown);
        break;
    }
  }
}

// Keeps its place between calls, so frames asked for in order don't rescan the runs. With runs {3,
// 0.016} and {2, 0.033}, frame 4 passes the first run (4 >= 1 + 3), sets run_first_ to 4 and gets
// 0.033; asking for frame 2 then restarts at the first run.
double InputRecording::frame_seconds(long long frame, double fallback) const {
  if (frame < 1 || frame > frames_) return fallback;
  if (frame < run_first_) run_at_ = 0, run_first_ = 1;  // looked back: start over
  while (run_at_ < steps_.size() && frame >= run_first_ + steps_[run_at_].count) {
    run_first_ += steps_[run_at_].count;
    ++run_at_;
  }
  return run_at_ < steps_.size() ? steps_[run_at_].seconds : fallback;
}

json InputRecording::to_json() const {
  json steps = json::array();
  for (const Run& r : steps_) steps.push_back({r.count, r.seconds});
  json events = json::array();
  for (const Event& e : events_) {
    // The braces make a JSON array here, since the first element is a number; the return below
    // makes an object, since each of its pairs starts with a string.
    json row = {e.frame, kKindNames[static_cast<int>(e.kind)]};
    switch (e.kind) {
      case Kind::Down:
      case Kind::Move:
      case Kind::Up:
      case Kind::Cancel:
        row.push_back(e.finger);
        row.push_back(e.at.x);
        row.push_back(e.at.y);
        break;
      case Kind::Hover:
        row.push_back(e.at.x);
        row.push_back(e.at.y);
        break;
      case Kind::Wheel:
        row.push_back(e.steps);
        row.push_back(e.at.x);
        row.push_back(e.at.y);
        break;
      case Kind::Back:
        break;
      case Kind::Button:
        row.push_back(e.name);
        break;
      case Kind::KeyDown:
      case Kind::KeyUp:
        row.push_back(e.finger);
        break;
    }
    events.push_back(std::move(row));
  }
  return {{"frames", frames_}, {"frame_seconds", std::move(steps)}, {"events", std::move(events)}};
}

std::unique_ptr<InputRecording> InputRecording::from_json(const json& j, std::string* error) {
  try {
    // Checked before any lookup, because operator[] on a const json must not be given a missing
    // key.
    if (!j.is_object() || !j.contains("frames") || !j.contains("frame_seconds") ||
        !j.contains("events"))
      throw Failure{"it needs \"frames\", \"frame_seconds\" and \"events\""};
    auto r = std::make_unique<InputRecording>();
    const long long frames = whole(j["frames"], 0, kMaxFrames, "\"frames\"");
    const json& steps = j["frame_seconds"];
    if (!steps.is_array()) throw Failure{"\"frame_seconds\" must be a list"};
    long long counted = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::string where = cat("time step run ", i);
      const json& s = steps[i];
      if (!s.is_array() || s.size() != 2) throw Failure{where + " must be [count, seconds]"};
      const long long n = whole(s[0], 1, kMaxFrames, where + ": its count");
      const double dt = finite(s[1], 1.0, where + ": its seconds");
      if (dt < 0) throw Failure{where + ": its seconds are below 0"};
      counted += n;
      // Checked on every turn, so the sum stays small and cannot overflow however many runs are
      // listed.
      if (counted > frames) throw Failure{"the time steps cover more than \"frames\""};
      r->steps_.push_back({n, dt});
    }
    // Runs of 3 and 2 need "frames" to be exactly 5; an empty list fits only 0.
    if (counted != frames) throw Failure{"the time steps do not cover \"frames\""};
    r->frames_ = frames;
    const json& events = j["events"];
    if (!events.is_array()) throw Failure{"\"events\" must be a list"};
    if (events.size() > kMaxEvents) throw Failure{cat("more than ", kMaxEvents, " events")};
    long long last = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const std::string where = cat("event ", i);
      const json& row = events[i];
      if (!row.is_array() || row.size() < 2 || !row[1].is_string())
        throw Failure{where + " must be [frame, kind, ...]"};
      Event e;
      e.frame = whole(row[0], 1, kMaxFrames, where + ": its frame");
      // Equal frames are fine, but going back is refused: feed only looks forward and would pass
      // over an event listed after a later frame.
      if (e.frame < last) throw Failure{where + " comes before the one ahead of it"};
      last = e.frame;
      const std::string kind = row[1].get<std::string>();
      int k = 0;
      while (k < kKinds && kind != kKindNames[k]) ++k;
      if (k == kKinds) throw Failure{where + ": no kind of input is called " + kind.substr(0, 40)};
      e.kind = static_cast<Kind>(k);
      // Called before the row's further items are read, since indexing a const json array past its
      // end is undefined.
      auto size = [&](std::size_t n) {
        if (row.size() != n) throw Failure{cat(where, " (", kind, ") must have ", n, " items")};
      };
      auto point = [&](std::size_t at) {
        return Vec2{static_cast<float>(finite(row[at], kMaxCoordinate, where + ": x")),
                    static_cast<float>(finite(row[at + 1], kMaxCoordinate, where + ": y"))};
      };
      switch (e.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
          size(5);
          // Negative ids are allowed because the mouse and wheel use them.
          e.finger = whole(row[2], -(1ll << 62), 1ll << 62, where + ": its finger");
          e.at = point(3);
          break;
        case Kind::Hover:
          size(4);
          e.at = point(2);
          break;
        case Kind::Wheel:
          size(5);
          e.steps = static_cast<float>(finite(row[2], 1000, where + ": its steps"));
          e.at = point(3);
          break;
        case Kind::Back:
          size(2);
          break;
        case Kind::Button:
          size(3);
          if (!row[2].is_string() || row[2].get<std::string>().size() > kMaxName)
            throw Failure{where + ": the button's name must be a short text"};
          e.name = row[2].get<std::string>();
          break;
        case Kind::KeyDown:
        case Kind::KeyUp:
          size(3);
          e.finger = whole(row[2], 0, static_cast<long long>(Key::Count) - 1, where + ": its key");
          break;
      }
      r->events_.push_back(std::move(e));
    }
    return r;
  } catch (const Failure& f) {
    // Failure is not a std::exception, so it needs its own handler; the next one takes what the
    // JSON library or the allocator throws. Either way the half-filled recording is freed.
    if (error) *error = f.what;
  } catch (const std::exception& ex) {
    if (error) *error = ex.what();
  }
  return nullptr;
}

}  // namespace kb

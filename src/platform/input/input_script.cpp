/*
 * Turns a JSON list of scripted gestures into raw input events, posted one frame at a time. parse
 * checks the entries, works out their first and last frames and builds a min-heap ordered by the
 * frame of each entry's next event. feed takes out what is due, lets post make that frame's
 * events, and puts the entry back under the frame next_event gives until it has none left. The
 * heap holds indices into the entry list, so that list must not change once parse returns.
 */
#include "platform/input/input_script.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>

#include "platform/core/log.h"
#include "platform/input/input_system.h"

namespace kb {

namespace {

using json = nlohmann::json;

constexpr long long kMaxFrame = 100000000;
constexpr long long kMaxSpan = 100000;

// Thrown by the checks below and caught inside parse, which hands the text to its caller as the
// error.
struct Failure {
  std::string what;
};

Vec2 point(const json& e, const char* key, std::size_t index) {
  const json* v = e.contains(key) ? &e.at(key) : nullptr;
  if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
    throw Failure{cat("event ", index, ": \"", key, "\" must be [x, y]")};
  double x = (*v)[0].get<double>(), y = (*v)[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 100000 || std::fabs(y) > 100000)
    throw Failure{cat("event ", index, ": \"", key, "\" is out of range")};
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Both bounds are allowed values. Most callers cast the result to long long, which the range check
// keeps well defined; a fraction is cut off, so a frame of 2.9 becomes 2.
double number(const json& e, const char* key, std::size_t index, double lo, double hi) {
  if (!e.contains(key) || !e.at(key).is_number())
    throw Failure{cat("event ", index, ": \"", key, "\" must be a number")};
  double v = e.at(key).get<double>();
  if (!std::isfinite(v) || v < lo || v > hi)
    throw Failure{cat("event ", index, ": \"", key, "\" must be between ", lo, " and ", hi)};
  return v;
}

const json& object(const json& e, const char* key, std::size_t index) {
  // Indexing a const json needs the key to exist, so callers test contains(key) first.
  const json& v = e[key];
  if (!v.is_object()) throw Failure{cat("event ", index, ": \"", key, "\" must be an object")};
  return v;
}

}  // namespace

std::unique_ptr<InputScript> InputScript::load_file(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = cat("input script ", path, " cannot be read");
    return nullptr;
  }
  // Read at most one byte more than a script may have.
  std::string text(kMaxFileBytes + 1, '\0');
  // A short file ends the read with eof and fail set, which is normal here, so only bad() counts
  // as an error. A file over the limit leaves kMaxFileBytes + 1 bytes, and parse refuses it by
  // size.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    if (error) *error = cat("input script ", path, " cannot be read");
    return nullptr;
  }
  std::string why;
  auto script = parse(text, &why);
  if (!script && error) *error = cat("input script ", path, ": ", why);
  return script;
}

std::unique_ptr<InputScript> InputScript::parse(const std::string& text, std::string* error) {
  try {
    if (text.size() > kMaxFileBytes)
      throw Failure{cat("larger than ", kMaxFileBytes, " bytes, more than a script may be")};
    auto script = std::make_unique<InputScript>();
    json doc = json::parse(text);
    // The conditional makes a temporary json, whose life the reference extends. A document of
    // another shape gives a null value, which the next test refuses.
    const json& list =
        doc.is_array() ? doc : (doc.is_object() && doc.contains("events") ? doc["events"] : json());
    if (!list.is_array()) throw Failure{"expected an \"events\" array"};
    if (list.size() > kMaxEntries)
      throw Failure{cat(list.size(), " events, more than the ", kMaxEntries, " a script may have")};
    // Each touch entry takes its own finger ids, two for a pinch, so entries that overlap in time
    // stay separate touches. Counting up from 1000 also keeps clear of the negative ids
    // InputSystem uses for the mouse and the wheel pinch.
    long long finger = 1000;
    auto& out = script->entries_;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& e = list[i];
      if (!e.is_object()) throw Failure{cat("event ", i, ": expected an object")};
      Entry en{};
      en.first = static_cast<long long>(number(e, "frame", i, 0, kMaxFrame));
      en.span = 0;
      long long events = 1;
      if (e.contains("tap")) {
        en.kind = Kind::Tap;
        en.a = point(e, "tap", i);
        en.span = 1;
        en.finger = finger++;
        events = 2;
      } else if (e.contains("hold")) {
        const json& h = object(e, "hold", i);
        en.kind = Kind::Hold;
        en.a = point(h, "at", i);
        en.span = static_cast<long long>(number(h, "frames", i, 1, kMaxSpan));
        en.finger = finger++;
        events = 2;
      } else if (e.contains("drag")) {
        const json& d = object(e, "drag", i);
        en.kind = Kind::Drag;
        en.a = point(d, "from", i);
        en.b = point(d, "to", i);
        const long long n = static_cast<long long>(number(d, "frames", i, 1, kMaxSpan));
        en.span = n + 1;  // the moves, then the finger lifts
        en.finger = finger++;
        // One down, n moves, one up. With frame 40 and frames 20 the finger lands at 40, moves at
        // 41 to 60 and lifts at 61, 22 events in all.
        events = n + 2;
      } else if (e.contains("pinch")) {
        const json& p = object(e, "pinch", i);
        en.kind = Kind::Pinch;
        en.a = point(p, "center", i);
        en.from = static_cast<float>(number(p, "from", i, 1, 100000));
        en.to = static_cast<float>(number(p, "to", i, 1, 100000));
        const long long n = static_cast<long long>(number(p, "frames", i, 1, kMaxSpan));
        en.span = n + 1;
        en.finger = finger;
        finger += 2;
        // Two fingers, each with a down, n moves and an up: 15 frames make 34 events.
        events = 2 * n + 4;
      } else if (e.contains("wheel")) {
        const json& w = object(e, "wheel", i);
        en.kind = Kind::Wheel;
        en.a = point(w, "at", i);
        en.from = static_cast<float>(number(w, "steps", i, -20, 20));
      } else if (e.contains("button")) {
        if (!e["button"].is_string() || e["button"].get<std::string>().empty())
          throw Failure{cat("event ", i, ": \"button\" must be an object name")};
        en.kind = Kind::Button;
        en.name = e["button"].get<std::string>();
      } else if (e.contains("key")) {
        Key key{};
        const std::string name = e["key"].is_string() ? e["key"].get<std::string>() : "";
        if (name == "back") {
          en.kind = Kind::Back;
        } else if (key_from_name(name, &key)) {
          en.kind = Kind::Key;
          en.key = static_cast<int>(key);
          en.span = e.contains("frames")
                        ? static_cast<long long>(number(e, "frames", i, 1, kMaxSpan))
                        : 1;
          events = 2;
        } else {
          throw Failure{cat("event ", i,
                            ": \"key\" must be back, left, right, up, down, space, tab, "
                            "shift+tab or a digit 1 to 9")};
        }
      } else {
        throw Failure{cat("event ", i, ": expected tap, hold, drag, pinch, wheel, button or key")};
      }
      en.last = en.first + en.span;
      // Tested after each entry, so the sum stays small: one entry adds at most 200004, from a
      // pinch of kMaxSpan frames.
      script->event_count_ += events;
      if (script->event_count_ > kMaxEvents)
        throw Failure{cat("event ", i, ": the script makes more than ", kMaxEvents,
                          " input events, more than a script may")};
      script->last_frame_ = std::max(script->last_frame_, en.last);
      out.push_back(std::move(en));
    }
    script->due_.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) script->due_.emplace_back(out[i].first, i);
    // std::greater puts the smallest pair in front: the earliest frame, and for equal frames the
    // entry listed first.
    std::make_heap(script->due_.begin(), script->due_.end(), std::greater<>());
    return script;
  } catch (const json::exception& e) {
    if (error) *error = cat("not valid JSON: ", e.what());
  } catch (const Failure& f) {
    if (error) *error = f.what;
  } catch (const std::bad_alloc&) {
    if (error) *error = "too large to read into memory";
  } catch (const std::exception& e) {
    if (error) *error = cat("cannot be read: ", e.what());
  }
  return nullptr;
}

bool InputScript::finished(long long frame) const {
  // An empty script is finished at once; otherwise the heap has run out or the frame lies past the
  // last event.
  return due_.empty() || last_frame_ < frame;
}

// feed asks from the following frame after posting, or from the current one after a skip. A hold
// at 80 for 60 frames gives 140 when asked from 81, and -1 from 141.
long long InputScript::next_event(const Entry& e, long long from) {
  if (from <= e.first) return e.first;
  if (from > e.last) return -1;
  switch (e.kind) {
    case Kind::Drag:
    case Kind::Pinch:
      return from;  // an event every frame
    case Kind::Tap:
    case Kind::Hold:
    case Kind::Key:
      return e.last;  // the finger lifts, the key comes up
    default:
      // Wheel, button and back entries have span 0, so first equals last and the two tests above
      // have already answered for them.
      return -1;
  }
}

void InputScript::post(const Entry& e, long long frame, InputSystem& input, float kx,
                       float ky) const {
  auto px = [&](Vec2 p) { return Vec2{p.x * kx, p.y * ky}; };
  const long long k = frame - e.first;  // 0 at the entry's first frame
  switch (e.kind) {
    case Kind::Tap:
    case Kind::Hold:
      if (k == 0) input.post_finger_down(e.finger, px(e.a));
      if (k == e.span) input.post_finger_up(e.finger, px(e.a));
      break;
    case Kind::Drag: {
      const long long n = e.span - 1;
      if (k == 0) {
        input.post_finger_down(e.finger, px(e.a));
      } else if (k <= n) {
        // From x 300 to 900 in 20 frames, k = 5 gives 450; k = n reaches b, where the finger then
        // lifts.
        input.post_finger_move(e.finger, px(e.a + (e.b - e.a) * (static_cast<float>(k) / n)));
      } else {
        input.post_finger_up(e.finger, px(e.b));
      }
      break;
    }
    case Kind::Pinch: {
      const long long n = e.span - 1;
      // The fingers sit level with the centre, half the span to each side: a span of 200 around x
      // 960 means 860 and 1060 before scaling.
      auto at = [&](float span, float side) { return px(e.a + Vec2{side * span * 0.5f, 0}); };
      if (k == 0) {
        input.post_finger_down(e.finger, at(e.from, -1));
        input.post_finger_down(e.finger + 1, at(e.from, 1));
      } else if (k <= n) {
        const float span = lerp(e.from, e.to, static_cast<float>(k) / n);
        input.post_finger_move(e.finger, at(span, -1));
        input.post_finger_move(e.finger + 1, at(span, 1));
      } else {
        input.post_finger_up(e.finger, at(e.to, -1));
        input.post_finger_up(e.finger + 1, at(e.to, 1));
      }
      break;
    }
    case Kind::Wheel:
      input.post_wheel(e.from, px(e.a));
      break;
    case Kind::Button:
      input.post_button_press(e.name);
      break;
    case Kind::Back:
      input.post_back();
      break;
    case Kind::Key:
      if (k == 0) input.post_key(static_cast<Key>(e.key), true);
      if (k == e.span) input.post_key(static_cast<Key>(e.key), false);
      break;
  }
}

void InputScript::feed(long long frame, InputSystem& input, int w, int h) {
  // Each axis scales by itself: on a 1280x720 screen both factors are 2/3, and (960, 540) lands at
  // (640, 360).
  const float kx = w / 1920.0f, ky = h / 1080.0f;
  const auto later = std::greater<>();
  while (!due_.empty() && due_.front().first <= frame) {
    std::pop_heap(due_.begin(), due_.end(), later);
    const auto [at, i] = due_.back();
    due_.pop_back();
    const Entry& e = entries_[i];
    // When a finger's down was skipped, its later moves and lift are still posted, and
    // InputSystem::apply ignores them for want of a touch.
    if (at == frame) post(e, frame, input, kx, ky);
    // An event of a frame that was skipped is dropped; the entry goes on from this frame.
    const long long next = next_event(e, at == frame ? frame + 1 : frame);
    if (next < 0) continue;
    // After a skip, next may equal frame, and the loop then posts the entry in this same call.
    // After a post it is later than frame, so the loop ends.
    due_.emplace_back(next, i);
    std::push_heap(due_.begin(), due_.end(), later);
  }
}

}  // namespace kb

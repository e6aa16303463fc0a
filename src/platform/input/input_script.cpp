#include "platform/input/input_script.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/input/input_system.h"

namespace kb {

namespace {

using json = nlohmann::json;

constexpr long long kMaxFrame = 100000000;
constexpr long long kMaxSpan = 100000;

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

double number(const json& e, const char* key, std::size_t index, double lo, double hi) {
  if (!e.contains(key) || !e.at(key).is_number())
    throw Failure{cat("event ", index, ": \"", key, "\" must be a number")};
  double v = e.at(key).get<double>();
  if (!std::isfinite(v) || v < lo || v > hi)
    throw Failure{cat("event ", index, ": \"", key, "\" must be between ", lo, " and ", hi)};
  return v;
}

}  // namespace

std::unique_ptr<InputScript> InputScript::load_file(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = cat("input script ", path, " cannot be read");
    return nullptr;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string why;
  auto script = parse(ss.str(), &why);
  if (!script && error) *error = cat("input script ", path, ": ", why);
  return script;
}

std::unique_ptr<InputScript> InputScript::parse(const std::string& text, std::string* error) {
  auto script = std::make_unique<InputScript>();
  try {
    json doc = json::parse(text);
    const json& list =
        doc.is_array() ? doc : (doc.is_object() && doc.contains("events") ? doc["events"] : json());
    if (!list.is_array()) throw Failure{"expected an \"events\" array"};
    long long finger = 1000;
    auto& out = script->events_;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& e = list[i];
      if (!e.is_object()) throw Failure{cat("event ", i, ": expected an object")};
      const long long f = static_cast<long long>(number(e, "frame", i, 0, kMaxFrame));
      auto add = [&](long long frame, Kind kind, long long id, Vec2 pos, float amount = 0,
                     std::string name = {}) {
        out.push_back({frame, kind, id, pos, amount, std::move(name)});
      };
      if (e.contains("tap")) {
        Vec2 p = point(e, "tap", i);
        add(f, Kind::Down, finger, p);
        add(f + 1, Kind::Up, finger++, p);
      } else if (e.contains("hold")) {
        const json& h = e["hold"];
        if (!h.is_object()) throw Failure{cat("event ", i, ": \"hold\" must be an object")};
        Vec2 p = point(h, "at", i);
        long long n = static_cast<long long>(number(h, "frames", i, 1, kMaxSpan));
        add(f, Kind::Down, finger, p);
        add(f + n, Kind::Up, finger++, p);
      } else if (e.contains("drag")) {
        const json& d = e["drag"];
        if (!d.is_object()) throw Failure{cat("event ", i, ": \"drag\" must be an object")};
        Vec2 a = point(d, "from", i), b = point(d, "to", i);
        long long n = static_cast<long long>(number(d, "frames", i, 1, kMaxSpan));
        add(f, Kind::Down, finger, a);
        for (long long k = 1; k <= n; ++k)
          add(f + k, Kind::Move, finger, a + (b - a) * (static_cast<float>(k) / n));
        add(f + n + 1, Kind::Up, finger++, b);
      } else if (e.contains("pinch")) {
        const json& p = e["pinch"];
        if (!p.is_object()) throw Failure{cat("event ", i, ": \"pinch\" must be an object")};
        Vec2 c = point(p, "center", i);
        float from = static_cast<float>(number(p, "from", i, 1, 100000));
        float to = static_cast<float>(number(p, "to", i, 1, 100000));
        long long n = static_cast<long long>(number(p, "frames", i, 1, kMaxSpan));
        long long a = finger++, b = finger++;
        add(f, Kind::Down, a, c - Vec2{from * 0.5f, 0});
        add(f, Kind::Down, b, c + Vec2{from * 0.5f, 0});
        for (long long k = 1; k <= n; ++k) {
          float span = lerp(from, to, static_cast<float>(k) / n);
          add(f + k, Kind::Move, a, c - Vec2{span * 0.5f, 0});
          add(f + k, Kind::Move, b, c + Vec2{span * 0.5f, 0});
        }
        add(f + n + 1, Kind::Up, a, c - Vec2{to * 0.5f, 0});
        add(f + n + 1, Kind::Up, b, c + Vec2{to * 0.5f, 0});
      } else if (e.contains("wheel")) {
        const json& w = e["wheel"];
        if (!w.is_object()) throw Failure{cat("event ", i, ": \"wheel\" must be an object")};
        add(f, Kind::Wheel, 0, point(w, "at", i),
            static_cast<float>(number(w, "steps", i, -20, 20)));
      } else if (e.contains("button")) {
        if (!e["button"].is_string() || e["button"].get<std::string>().empty())
          throw Failure{cat("event ", i, ": \"button\" must be an object name")};
        add(f, Kind::Button, 0, {}, 0, e["button"].get<std::string>());
      } else if (e.contains("key")) {
        if (e["key"] != "back") throw Failure{cat("event ", i, ": the only key is \"back\"")};
        add(f, Kind::Back, 0, {});
      } else {
        throw Failure{cat("event ", i, ": expected tap, hold, drag, pinch, wheel, button or key")};
      }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
  } catch (const json::exception& e) {
    if (error) *error = cat("not valid JSON: ", e.what());
    return nullptr;
  } catch (const Failure& f) {
    if (error) *error = f.what;
    return nullptr;
  }
  return script;
}

bool InputScript::finished(long long frame) const {
  return next_ >= events_.size() || events_.back().frame < frame;
}

void InputScript::feed(long long frame, InputSystem& input, int w, int h) {
  const float kx = w / 1920.0f, ky = h / 1080.0f;
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    if (e.frame < frame) continue;  // the run started after it
    Vec2 p{e.pos.x * kx, e.pos.y * ky};
    switch (e.kind) {
      case Kind::Down:
        input.post_finger_down(e.finger, p);
        break;
      case Kind::Move:
        input.post_finger_move(e.finger, p);
        break;
      case Kind::Up:
        input.post_finger_up(e.finger, p);
        break;
      case Kind::Wheel:
        input.post_wheel(e.amount, p);
        break;
      case Kind::Button:
        input.post_button_press(e.name);
        break;
      case Kind::Back:
        input.post_back();
        break;
    }
  }
}

}  // namespace kb

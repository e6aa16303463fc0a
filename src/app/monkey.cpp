/*
 * Plays the game with random input until the requested number of frames has passed or a fault
 * turns up, then prints one JSON summary. A single `Monkey` keeps its random stream across
 * launches, while each launch builds a new `World` on the same `Services`. Each frame `act` either
 * starts something, continues the running gesture or does nothing, and `check` then records the
 * scene and looks for bad positions. `check` also beats the `Watchdog`, whose own thread reads the
 * main loop's progress through atomics and ends the process when the beats stop.
 */
#include "app/monkey.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/assets.h"
#include "app/battle_run.h"
#include "app/headless.h"
#include "app/start_services.h"
#include "content/layer_matrix.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/services/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace kb {

namespace {

constexpr const char* kUsage =
    "usage: keepbreaker monkey [--seed N] [--seconds T] [--headless] [--hang-seconds H]\n"
    "                          [--window WxH] [--clock ISO] [--data-dir DIR]\n"
    "seeded random taps, drags, holds, pinches, wheel turns, back presses and button presses\n"
    "across the menus and battles for T seconds of play (default 600, at 60 frames a second),\n"
    "from a fresh save in a temporary folder unless --data-dir. It fails on a crash, a frame\n"
    "that runs longer than H seconds (default 60: a hang) or a non-finite position. At the end\n"
    "one JSON line tells what it did. Exit status: 0 no fault, 1 a fault, 2 a usage error.\n";

constexpr double kFrame = 1.0 / 60.0;
constexpr long long kFirstFinger = 500;

int usage(const std::string& message) {
  std::fprintf(stderr, "keepbreaker: %s\n%s", message.c_str(), kUsage);
  return 2;
}

class Monkey {
 public:
  // Seeds a step apart must not give the same stream a step apart: the seed is spread first.
  explicit Monkey(std::uint64_t seed) : state_(seed * 0xD1B54A32D192ED03ull ^ 0x5DEECE66Dull) {}

  // Gestures are counted when they begin, not when they finish. The final JSON line reads these
  // counters.
  long long taps = 0, button_taps = 0, button_presses = 0, drags = 0, holds = 0, pinches = 0,
            wheels = 0, backs = 0;

  // Posts this frame's input.
  void act(World& world) {
    auto& input = world.system<InputSystem>();
    const auto& render = world.system<RenderSystem>();
    // Read again on each call, so points follow a changed screen size. The minimum of 1 keeps the
    // range from being empty.
    w_ = static_cast<float>(std::max(1, render.screen_width()));
    h_ = static_cast<float>(std::max(1, render.screen_height()));
    // A running gesture takes the whole frame, so no other action mixes with its fingers.
    if (left_ > 0) {
      continue_gesture(input);
      return;
    }
    // About 12 in 100 free frames act, which is roughly seven actions a second at 60 frames.
    if (uniform() > 0.12f) return;  // most frames the monkey only watches
    const float r = uniform();
    // The limits below are cumulative, so each share is the gap to the previous one: 28% taps, 22%
    // button taps, 8% presses by name, 14% drags, 6% holds, 8% pinches, 9% wheel turns and 5% back
    // presses.
    if (r < 0.28f) {
      ++taps;
      const Vec2 p = point();
      input.post_finger_down(finger(), p);
      // Uses `finger_` rather than `finger()`, which would draw a new id and leave the first
      // finger down.
      input.post_finger_up(finger_, p);
    } else if (r < 0.50f) {
      tap_a_button(world, input, false);
    } else if (r < 0.58f) {
      tap_a_button(world, input, true);
    } else if (r < 0.72f) {
      ++drags;
      // Lasts 4 to 43 frames. Only the finger going down is posted now; `continue_gesture` does
      // the rest from the next frame on.
      start(Gesture::Drag, 4 + below(40));
      from_ = point();
      to_ = point();
      input.post_finger_down(finger(), from_);
    } else if (r < 0.78f) {
      ++holds;
      start(Gesture::Hold, 20 + below(120));
      from_ = to_ = point();
      input.post_finger_down(finger(), from_);
    } else if (r < 0.86f) {
      ++pinches;
      start(Gesture::Pinch, 8 + below(30));
      from_ = point();
      // Both spans are drawn independently, so a pinch may open or close. On a screen 720 high
      // they lie between 40 and 760.
      span_from_ = 40.0f + uniform() * h_;
      span_to_ = 40.0f + uniform() * h_;
      input.post_finger_down(finger(), from_ - Vec2{span_from_ * 0.5f, 0});
      input.post_finger_down(finger_ + 1, from_ + Vec2{span_from_ * 0.5f, 0});
    } else if (r < 0.95f) {
      ++wheels;
      const int steps = 1 + below(4);
      input.post_wheel(static_cast<float>(uniform() < 0.5f ? -steps : steps), point());
    } else {
      ++backs;
      input.post_back();
    }
  }

 private:
  enum class Gesture { Drag, Hold, Pinch };

  std::uint64_t next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  float uniform() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); }
  // Gives 0 to n - 1. `n` must be above zero, because the remainder by zero is undefined.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // Anywhere on the screen, now and then a little beyond its edge (a mouse dragged out).
  Vec2 point() {
    // One point in twenty is drawn from the wider area: on a screen 1280 wide, x then runs from
    // -40 to 1320.
    const float margin = uniform() < 0.05f ? 40.0f : 0.0f;
    return {-margin + uniform() * (w_ + 2 * margin), -margin + uniform() * (h_ + 2 * margin)};
  }
  // Gives even ids from 500 to 514, which leaves the odd id above each one free for a pinch's
  // second finger.
  long long finger() {
    finger_ = kFirstFinger + 2 * below(8);
    return finger_;
  }
  void start(Gesture g, int frames) {
    gesture_ = g;
    total_ = left_ = frames;
  }

  // Picks evenly among the enabled buttons that have a box with some area. A press by name needs
  // no position, while a tap goes to the centre of the box through the ordinary finger events.
  // With no such button nothing is posted or counted.
  void tap_a_button(World& world, InputSystem& input, bool by_name) {
    std::vector<Button*> shown;
    for (Button* b : world.find_components<Button>()) {
      const auto* rect = b->game_object().get<UiRect>();
      if (b->enabled && rect && rect->screen_box.w > 0 && rect->screen_box.h > 0)
        shown.push_back(b);
    }
    // Also keeps `below` from being called with zero.
    if (shown.empty()) return;
    Button* b = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
    if (by_name) {
      ++button_presses;
      input.post_button_press(b->game_object().name());
      return;
    }
    ++button_taps;
    const Vec2 c = b->game_object().get<UiRect>()->screen_box.centre();
    input.post_finger_down(finger(), c);
    input.post_finger_up(finger_, c);
  }

  void continue_gesture(InputSystem& input) {
    // Counting down first makes the last step land exactly on the end. A drag of 4 frames moves to
    // 0.25, 0.5 and 0.75 of the way and lifts its finger at 1.
    --left_;
    const float t = 1.0f - static_cast<float>(left_) / static_cast<float>(total_);
    switch (gesture_) {
      case Gesture::Drag: {
        const Vec2 p = from_ + (to_ - from_) * t;
        if (left_ > 0)
          input.post_finger_move(finger_, p);
        else
          input.post_finger_up(finger_, p, uniform() < 0.1f);  // now and then cancelled
        break;
      }
      case Gesture::Hold:
        if (left_ == 0) input.post_finger_up(finger_, from_);
        break;
      // `from_` is the fixed middle and the fingers stay level on either side of it. Both lift in
      // the same frame at the final span.
      case Gesture::Pinch: {
        const float span = span_from_ + (span_to_ - span_from_) * t;
        const Vec2 half{span * 0.5f, 0};
        if (left_ > 0) {
          input.post_finger_move(finger_, from_ - half);
          input.post_finger_move(finger_ + 1, from_ + half);
        } else {
          input.post_finger_up(finger_, from_ - half);
          input.post_finger_up(finger_ + 1, from_ + half);
        }
        break;
      }
    }
  }

  std::uint64_t state_;
  float w_ = 1, h_ = 1;
  Gesture gesture_ = Gesture::Drag;
  // `left_` at 0 means that no gesture is running. `total_` is the divisor for the progress.
  int left_ = 0, total_ = 1;
  long long finger_ = kFirstFinger;
  // A drag runs between the two points, a hold stays on `from_` and a pinch is centred on it.
  Vec2 from_{}, to_{};
  float span_from_ = 0, span_to_ = 0;
};

// Ends the process when a frame has not returned for that long.
class Watchdog {
 public:
  Watchdog(double limit_seconds, std::uint64_t seed) : limit_(limit_seconds), seed_(seed) {
    // The first beat must come before the thread starts, or the watcher would measure from a
    // `last_` of zero and could report a hang at once.
    beat(0);
    thread_ = std::thread([this] { watch(); });
  }
  ~Watchdog() {
    // The join is required, since destroying a running `std::thread` ends the program. It can wait
    // about 100 ms for the watcher's sleep to finish.
    stop_ = true;
    thread_.join();
  }
  void beat(long long frame) {
    frame_ = frame;
    last_ = now();
  }

 private:
  static long long now() {
    // The steady clock does not jump when the system time is changed, so such a change cannot look
    // like a hang.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void watch() {
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // Building a `World` and opening its scene count towards the limit too, as the next beat
      // comes only after a frame.
      if (static_cast<double>(now() - last_) > limit_ * 1000.0) {
        // `frame_` is the last frame that finished, so the stuck one is the next: after a beat of
        // 41 the message names frame 42.
        std::printf(
            "{\"result\": \"fault\", \"seed\": %llu, \"fault\": \"frame %lld has not returned "
            "after %.0f s: a hang\"}\n",
            static_cast<unsigned long long>(seed_), frame_.load() + 1, limit_);
        std::fflush(stdout);
        // Leaves without running destructors, which could wait on the stuck main thread. The
        // output is flushed by hand because `_Exit` need not do it.
        std::_Exit(1);
      }
    }
  }
  double limit_;
  std::uint64_t seed_;
  std::atomic<long long> frame_{0}, last_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Quotes and backslashes are escaped and control characters are dropped. The cast lets UTF-8 bytes
// through where `char` is signed and they would compare as negative.
std::string json_text(const std::string& s) {
  std::string out = "\"";
  for (char c : s)
    if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else if (static_cast<unsigned char>(c) >= 0x20)
      out += c;
  return out + "\"";
}

}  // namespace

int run_monkey_command(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  AppOptions opt;
  opt.ads = "instant";  // adverts load and finish at once: the monkey sees what follows them
  std::uint64_t seed = 1;
  double seconds = 600, hang = 60;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    const std::string v = has_value ? args[i + 1] : std::string();
    // The whole word must be a number within the range, so "12x" fails because parsing stops
    // before its end. NaN fails the range comparison, and a missing value leaves an empty text
    // that does not parse.
    auto number = [&](double& out, double lo, double hi) {
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
      ++i;
      return has_value && ec == std::errc() && p == v.data() + v.size() && out >= lo && out <= hi;
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--seed") {
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      ++i;
      if (!has_value || ec != std::errc() || p != v.data() + v.size())
        return usage("--seed needs a number");
    } else if (a == "--seconds") {
      if (!number(seconds, 0.1, 1e6)) return usage("--seconds needs a number above 0");
    } else if (a == "--hang-seconds") {
      if (!number(hang, 1, 1e5)) return usage("--hang-seconds needs a number of seconds");
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--window" || a == "--clock" || a == "--data-dir") {
      if (!has_value) return usage(a + " needs a value");
      std::string error;
      // Sends the pair through the game's own option parser, so the same forms are accepted here.
      // Only the named setting is then copied, which keeps the others in `opt` as they are.
      auto parsed = parse_options({a, v}, &error);
      if (!parsed) return usage(error);
      if (a == "--window") opt.width = parsed->width, opt.height = parsed->height;
      if (a == "--clock") opt.clock = v;
      if (a == "--data-dir") opt.data_dir = v;
      ++i;
    } else {
      return usage("unknown option " + a);
    }
  }
  // Without a chosen start the run would begin at the real time, and one seed could then meet
  // different days.
  if (opt.clock.empty()) opt.clock = "2026-12-23T10:00:00";
  // Declared before the services and the worlds, so it outlives them all.
  ScratchFolder scratch;
  if (opt.data_dir.empty()) {
    scratch.path = make_scratch_folder();
    if (scratch.path.empty()) return usage("no temporary folder for the monkey's save");
    opt.data_dir = scratch.path.string();
  }
  Services services;
  std::string error;
  if (!make_start_services(opt, assets_dir(), &services, &error)) return usage(error);
  prepare_battle_content();
  if (opt.headless) set_log_quiet(true);

  Monkey monkey(seed);
  Watchdog watchdog(hang, seed);
  const long long total = std::max(1ll, std::llround(seconds * 60.0));
  // The frame count, the scenes and the fault live outside the launch loop and add up over the
  // relaunches.
  long long frames = 0;
  int launches = 0;
  std::set<std::string> scenes;
  std::string fault;
  auto check = [&](World& world) {
    watchdog.beat(frames);
    scenes.insert(world.scene_name());
    // Looks at the whole world twice a second of play, so a position may have gone bad up to 29
    // frames before the frame named. The first fault is kept.
    if (frames % 30 == 0 && fault.empty()) {
      const std::string bad = non_finite_object(world);
      if (!bad.empty())
        fault = "a non-finite position on " + bad + " in " + world.scene_name() + " at frame " +
                std::to_string(frames);
    }
  };
  while (frames < total && fault.empty()) {
    ++launches;
    // Each launch gets its own seed: with seed 1 the first world uses 2 and the second 3. The
    // shared `services` carry the save from one to the next.
    World world(game_world_options(seed + static_cast<std::uint64_t>(launches), services));
    device_clock_follow(world, [&world] { return world.time().real_time; });
    struct Unfollow {
      World& world;
      ~Unfollow() { device_clock_follow(world, nullptr); }
    } unfollow{world};
    if (opt.headless) {
      if (!install_headless_media(world, display_options(opt), &error)) return usage(error);
      if (!open_start_scene(world, "")) return usage("the game cannot start");
      while (frames < total && fault.empty() && !world.quit_requested()) {
        monkey.act(world);
        world.frame(kFrame);
        ++frames;
        check(world);
      }
    } else {
      if (!open_start_scene(world, "")) return usage("the game cannot start");
      HostHooks hooks;
      // The input posted here is for the next frame, so the first windowed frame runs without any.
      // Headless, the input comes before the frame.
      hooks.after_frame = [&](long long) {
        ++frames;
        check(world);
        if (frames >= total || !fault.empty()) world.request_quit();
        monkey.act(world);
      };
      const int status = run_windowed(world, display_options(opt), hooks);
      // A failed windowed run returns its own status and prints no JSON line.
      if (status != 0) return status;
      break;  // closing the window ends the run
    }
  }
  std::string visited;
  // The set has already removed repeats, and the names come out sorted rather than in the order
  // visited.
  for (const auto& s : scenes) visited += (visited.empty() ? "" : ", ") + json_text(s);
  // The seconds are the frames actually played, which can be fewer than asked for after a fault or
  // a closed window. The temporary fault text lives until the call ends, so its `c_str()` stays
  // valid.
  std::printf(
      "{\"result\": \"%s\", \"seed\": %llu, \"seconds\": %.2f, \"frames\": %lld, \"launches\": "
      "%d, \"scenes\": [%s], \"taps\": %lld, \"button_taps\": %lld, \"button_presses\": %lld, "
      "\"drags\": %lld, \"holds\": %lld, \"pinches\": %lld, \"wheels\": %lld, \"backs\": %lld%s}\n",
      fault.empty() ? "ok" : "fault", static_cast<unsigned long long>(seed),
      static_cast<double>(frames) / 60.0, frames, launches, visited.c_str(), monkey.taps,
      monkey.button_taps, monkey.button_presses, monkey.drags, monkey.holds, monkey.pinches,
      monkey.wheels, monkey.backs,
      fault.empty() ? "" : (", \"fault\": " + json_text(fault)).c_str());
  std::fflush(stdout);
  return fault.empty() ? 0 : 1;
}

}  // namespace kb

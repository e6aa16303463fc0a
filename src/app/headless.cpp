/*
 * Plays the game without a window: opens the start scene, advances the world by a constant frame
 * time and reports on the way. `run_headless` ties the pieces together: it builds the `World`,
 * makes the device clock follow it, installs the headless media, opens the scene and then loops
 * over the frames. At each report it prints the state hash to standard output and the measured
 * times to standard error, so that output which varies between machines stays out of the
 * comparable stream. The helpers that open the scene, map the options and look for non-finite
 * poses are shared with the monkey.
 */
#include "app/headless.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/assets.h"
#include "content/catalogue.h"
#include "content/layer_matrix.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/host/startup_times.h"
#include "platform/physics/physics_world.h"
#include "platform/services/clock.h"

namespace kb {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The result depends on the order of the calls, so the same values visited in another order give
// another hash.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0x100000001B3ull;
}

// For example 1.25 becomes 1250, while 0.0004 and -0.0004 both become 0. NaN and the infinities
// share one fixed value because `llround` has no defined result for them.
std::uint64_t quantise(float v) {
  // Millimetre steps: small enough to see a change, coarse enough to ignore formatting noise.
  if (!std::isfinite(v)) return 0xFFFFFFFFull;
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::llround(v * 1000.0)));
}

}  // namespace

// With a boot scene and an empty `scene`, boot stays open and its starts are not forced here.
// Without a boot scene the fallback is `scene`, or "sandbox" when that is empty too.
bool open_start_scene(World& world, const std::string& scene) {
  const bool has_boot = SceneRegistry::instance().find("boot") != nullptr;
  if (has_boot) {
    world.open_scene("boot");
    // The kept store loads the save before its first frame: let that happen now, so the scene
    // opened instead of the main menu sees the player's progress.
    if (!scene.empty()) world.run_pending_starts();
  }
  if (!scene.empty()) return world.open_scene(scene);
  if (has_boot) return true;
  return world.open_scene("sandbox");
}

std::uint64_t world_state_hash(const World& world) {
  std::uint64_t h = 1469598103934665603ull;
  world.for_each_object([&](const GameObject& o) {
    if (!o.active()) return;
    // The cast makes bytes above 127 hash alike whether plain `char` is signed or not.
    for (char c : o.name()) h = mix(h, static_cast<unsigned char>(c));
    const Vec2 p = o.transform().position();
    h = mix(h, quantise(p.x));
    h = mix(h, quantise(p.y));
    h = mix(h, quantise(o.transform().rotation()));
  });
  return h;
}

// Inactive objects are examined too, unlike in the hash. The visit has no early exit, so the test
// on `found` is what keeps the first name.
std::string non_finite_object(const World& world) {
  std::string found;
  world.for_each_object([&](const GameObject& o) {
    const Vec2 p = o.transform().position();
    if (found.empty() && (!p.finite() || !std::isfinite(o.transform().rotation())))
      found = o.name();
  });
  return found;
}

// The windowed monkey run uses this mapping as well. The assets folder is the one value that does
// not come from the options.
DisplayOptions display_options(const AppOptions& opt) {
  DisplayOptions d;
  d.width = opt.width;
  d.height = opt.height;
  d.fullscreen = opt.fullscreen;
  d.headless = opt.headless;
  d.screenshot_path = opt.screenshot;
  d.screenshot_frame = opt.at_frame;
  d.max_frames = opt.frames;
  d.input_script = opt.input;
  d.assets_dir = assets_dir();
  return d;
}

int run_headless(const AppOptions& opt, const Services& services) {
  set_log_quiet(true);
  World world(game_world_options(opt.seed, services));
  // A --clock start runs on the fixed frame time, so a headless run is reproducible.
  device_clock_follow(world, [&world] { return world.time().real_time; });
  // Declared after `world`, so it is destroyed first on each return path, and the clock lets go of
  // the lambda's reference while the world still exists.
  struct Unfollow {  // the bundle may outlive this world
    World& world;
    ~Unfollow() { device_clock_follow(world, nullptr); }
  } unfollow{world};
  const DisplayOptions display = display_options(opt);
  std::string error;
  if (!install_headless_media(world, display, &error)) {
    log_error(error);
    return 1;
  }
  startup_mark("media");
  if (!open_start_scene(world, opt.scene)) return 1;
  startup_mark("start scene");
  const long long per_second = 60;
  // A chosen frame beyond the run is pulled back to the last one: frame 500 of 300 gives 300.
  // Frame 0 means a picture before any frame has run.
  const long long shot_frame = opt.at_frame >= 0 ? std::min(opt.at_frame, opt.frames) : opt.frames;
  bool shot_taken = opt.screenshot.empty();
  bool drawn_once = false;
  auto take_shot = [&] {
    // Set before drawing, so a shot is attempted once even if it fails.
    shot_taken = true;
    const bool first = !drawn_once;
    drawn_once = true;
    if (!draw_offscreen_frame(world, &error)) {
      log_error(error);
      return false;
    }
    // The frame is drawn here; writing the picture to a file is not part of the start-up.
    if (first) {
      startup_mark("drawing");
      std::fprintf(stderr, "first frame drawn %.0f ms after start (%s; main thread busy %.0f ms)\n",
                   startup_ms(), startup_phases().c_str(), thread_cpu_ms());
    }
    if (!write_screenshot(world, opt.screenshot, &error)) {
      log_error(error);
      return false;
    }
    return true;
  };
  if (!shot_taken && shot_frame == 0 && !take_shot()) return 1;
  double busy = 0.0, worst = 0.0, step_busy = 0.0;
  std::uint64_t steps_before = 0;
  for (long long f = 1; f <= opt.frames; ++f) {
    auto t0 = std::chrono::steady_clock::now();
    world.frame(kFrame);
    // Closes this phase before a later shot marks "drawing", so the two times stay apart. After a
    // shot at frame 0 the start-up report is already printed.
    if (f == 1 && !drawn_once) startup_mark("frame 1");
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    busy += ms;
    if (ms > worst) worst = ms;
    const PhysicsWorld* physics = world.find_system<PhysicsWorld>();
    if (physics) step_busy += ms;
    if (f % per_second == 0 || f == opt.frames) {
      const std::size_t bodies = physics ? physics->body_count() : 0;
      std::uint64_t hash = world_state_hash(world);
      // Multiplying by an odd constant loses no bits and keeps two equal hashes from cancelling to
      // zero in the XOR.
      if (physics) hash ^= physics->state_hash() * 0x9E3779B97F4A7C15ull;
      std::printf("t=%.2f scene=%s objects=%zu bodies=%zu hash=%016llx\n", world.time().game_time,
                  world.scene_name().c_str(), world.object_count(), bodies,
                  static_cast<unsigned long long>(hash));
      // The last report may cover less than a second: with 150 frames the reports come at 60, 120
      // and 150, and the last one averages over 30.
      const long long n = f % per_second == 0 ? per_second : f % per_second;
      // `step_count` is a running total, so `steps_before` holds its value at the previous report
      // and the difference belongs to this one.
      const std::uint64_t steps = physics ? physics->step_count() - steps_before : 0;
      steps_before += steps;
      std::fprintf(stderr, "frame cost: mean %.3f ms, worst %.3f ms over %lld frames", busy / n,
                   worst, n);
      if (steps > 0)
        std::fprintf(stderr, "; %.3f ms per physics step (frame time over %llu steps)",
                     step_busy / static_cast<double>(steps),
                     static_cast<unsigned long long>(steps));
      std::fputc('\n', stderr);
      busy = worst = step_busy = 0.0;
    }
    if (!shot_taken && f == shot_frame && !take_shot()) return 1;
    if (f == 1) finish_loading_content();  // read beside the boot scene's first frame
    if (world.quit_requested()) break;
  }
  if (!shot_taken && !take_shot()) return 1;  // the game quit before the chosen frame
  std::fflush(stdout);
  return 0;
}

}  // namespace kb

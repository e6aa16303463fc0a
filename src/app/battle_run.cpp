#include "app/battle_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <vector>

#include "app/assets.h"
#include "app/battle_cli.h"
#include "app/headless.h"
#include "app/start_services.h"
#include "content/catalogue.h"
#include "content/layer_matrix.h"
#include "content/register.h"
#include "data/vocabulary.h"
#include "platform/core/usage.h"
#include "platform/host/host.h"
#include "platform/input/input_recording.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/services/clock.h"
#include "platform/ui/ui_system.h"

namespace kb {

namespace {

constexpr double kWatchAfterEnd = 4.0;         // real seconds the window stays after the end
constexpr std::size_t kListedSlowFrames = 12;  // the slow frames the timings name

}  // namespace

std::filesystem::path make_scratch_folder() {
  std::error_code ec;
  const auto base = std::filesystem::temp_directory_path(ec);
  if (ec) return {};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int i = 0; i < 100; ++i) {
    auto p = base / ("keepbreaker-battle-" + std::to_string(stamp) + "-" + std::to_string(i));
    if (std::filesystem::create_directory(p, ec) && !ec) return p;
  }
  return {};
}

void prepare_battle_content() {
  static const bool loaded = [] {
    register_all_content();
    // Every layout is read before the first frame: read when first needed, the two or three a
    // battle uses cost its building frame 3-5 ms more and put it near the 8 ms worst-frame line.
    load_content(assets_dir(), CastleReading::AllAtOnce);
    return true;
  }();
  (void)loaded;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

BattleSession::~BattleSession() {
  if (world_) device_clock_follow(*world_, nullptr);  // the clock may outlive this world
  world_.reset();
}

std::unique_ptr<BattleSession> BattleSession::open(const AppOptions& options,
                                                   const BattleSpec& spec,
                                                   std::shared_ptr<InputRecording> record,
                                                   std::shared_ptr<InputRecording> playback,
                                                   std::string* error) {
  std::unique_ptr<BattleSession> s(new BattleSession());
  s->opt_ = options;
  s->spec_ = spec;
  s->playback_ = playback;
  AppOptions& opt = s->opt_;
  if (opt.data_dir.empty()) {
    s->scratch_.path = make_scratch_folder();
    if (s->scratch_.path.empty()) {
      *error = "no temporary folder for the battle's save";
      return nullptr;
    }
    opt.data_dir = s->scratch_.path.string();
  }
  Services services;
  if (!make_start_services(opt, assets_dir(), &services, error)) return nullptr;
  prepare_battle_content();
  opt.seed = spec.seed;
  opt.seed_given = true;
  s->world_ = std::make_unique<World>(game_world_options(spec.seed, std::move(services)));
  World& w = *s->world_;
  // A fixed clock start runs on the world's own time, so a battle is the same on every run.
  device_clock_follow(w, [&w] { return w.time().real_time; });
  // The media systems in the order a window makes them, so that a battle runs the same headless
  // and in a window.
  w.system<RenderSystem>();
  w.system<UiSystem>();
  auto& input = w.system<InputSystem>();
  if (record) input.set_recording(std::move(record));
  if (playback) input.set_playback(std::move(playback));
  if (opt.headless && !install_headless_media(w, display_options(opt), error)) return nullptr;
  if (!open_battle_scene(w, spec)) {
    *error = "the battle scene cannot be opened";
    return nullptr;
  }
  GameObject& o = w.create_object("DirectorBatalla");
  auto& d = o.add<BattleDirector>();
  d.spec = spec;
  s->director_ = Ref<BattleDirector>(&d);
  // Room beyond the limit for the frames of a time scale below 1 at the very end.
  s->most_frames_ = static_cast<long long>(spec.max_seconds * 60.0 * 12.0) + 600;
  return s;
}

void BattleSession::frame() {
  const long long next = static_cast<long long>(world_->time().frame) + 1;
  world_->frame(playback_ ? playback_->frame_seconds(next, kFrame) : kFrame);
  ++frames_run_;
}

bool BattleSession::over() {
  const BattleDirector* d = director_.get();
  return !d || d->finished() || frames_run_ >= most_frames_;
}

void BattleSession::run_headless(BattleTimings* timings) {
  if (!timings) {
    while (!over()) frame();
    return;
  }
  std::vector<double> costs;
  costs.reserve(static_cast<std::size_t>(spec_.max_seconds * 60.0));
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = thread_cpu_seconds();
  while (!over()) {
    const double t0 = thread_cpu_seconds();
    frame();
    costs.push_back((thread_cpu_seconds() - t0) * 1000.0);
  }
  timings->cpu_seconds = thread_cpu_seconds() - cpu_start;
  timings->wall_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!costs.empty()) {
    const auto worst = std::max_element(costs.begin(), costs.end());
    timings->frame_cpu_max_ms = *worst;
    timings->worst_frame = (worst - costs.begin()) + 1;
    timings->frames_over_8ms =
        std::count_if(costs.begin(), costs.end(), [](double ms) { return ms > 8.0; });
    for (std::size_t i = 0; i < costs.size() && timings->over_8ms_at.size() < kListedSlowFrames;
         ++i)
      if (costs[i] > 8.0) timings->over_8ms_at.push_back(static_cast<long long>(i) + 1);
    auto mid = costs.begin() + static_cast<std::ptrdiff_t>(costs.size() / 2);
    std::nth_element(costs.begin(), mid, costs.end());
    timings->frame_cpu_median_ms = *mid;
  }
  timings->peak_resident_mb = peak_resident_megabytes();
}

BattleReport BattleSession::report() {
  if (const BattleDirector* d = director_.get(); d && d->finished()) return d->report();
  BattleReport r;
  if (const BattleDirector* d = director_.get()) r = d->report();
  r.seed = spec_.seed;
  if (!director_.get()) r.error = "the battle scene was left before the end";
  fill_battle_report(*world_, r);
  return r;
}

int BattleSession::run_windowed(bool timings) {
  World& w = *world_;
  bool ended = false;
  double ended_at = 0;
  HostHooks hooks;
  hooks.after_frame = [&](long long) {
    ++frames_run_;
    const BattleDirector* d = director_.get();
    if (!ended && over()) {
      ended = true;
      ended_at = w.time().real_time;
      if (d) {  // the line as soon as the battle ends, while its end is still on screen
        std::printf("%s\n", report().json(spec_).c_str());
        std::fflush(stdout);
        printed_ = true;
      }
    }
    if (ended && (!d || w.time().real_time - ended_at > kWatchAfterEnd)) w.request_quit();
  };
  if (playback_)
    hooks.frame_seconds = [&](double measured) {
      return playback_->frame_seconds(static_cast<long long>(w.time().frame) + 1, measured);
    };
  DisplayOptions display = display_options(opt_);
  display.frame_timings = timings;
  const int status = kb::run_windowed(w, display, hooks);
  if (!printed_) {  // the window was closed first, or the scene was left
    std::printf("%s\n", report().json(spec_).c_str());
    std::fflush(stdout);
    printed_ = true;
  }
  return status;
}

}  // namespace kb

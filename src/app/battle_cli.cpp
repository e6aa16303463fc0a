#include "app/battle_cli.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "app/assets.h"
#include "app/battle_director.h"
#include "app/battle_kinds.h"
#include "app/headless.h"
#include "app/own_castle.h"
#include "app/start_services.h"
#include "content/catalogue.h"
#include "content/register.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/services/clock.h"

namespace kb {

namespace {

constexpr const char* kUsage =
    "usage: keepbreaker battle --kind individual --difficulty easy|medium|hard [options]\n"
    "       keepbreaker battle --kind time [options]\n"
    "       keepbreaker battle --kind level --level N [options]   (a hand-laid level, 0..12)\n"
    "options:\n"
    "  --turns               a turn battle (default: real time)\n"
    "  --seed N              fix all randomness (default 1)\n"
    "  --bot                 a bot plays the player's side, through the same taps a person uses\n"
    "  --max-seconds T       stop after T seconds of game time (default 1200)\n"
    "  --headless            no window or sound, a fixed 1/60 s frame\n"
    "  --window WxH, --fullscreen, --clock ISO, --ads MODE   as for the game\n"
    "  --data-dir DIR        play with the save in DIR (and change it); by default the battle\n"
    "                        starts from a fresh save in a temporary folder, removed afterwards\n"
    "  --screenshot FILE     write the last frame as PNG\n"
    "  --castle FAMILY N     fight with own castle N: cannon 1..8, laser 1..4, missile 1..4\n"
    "  --missiles A M        the automatic and manual missiles the store holds (a missile\n"
    "                        castle on a fresh save gets 12 and 4)\n"
    "  --enemy NAME          fight that enemy castle layout\n"
    "At the end one JSON line goes to standard output: result (victory, defeat, or none when\n"
    "the limit ran out), game seconds, frames, shots per side, enemy pieces destroyed of the\n"
    "total, soldiers left per side, battle gold, the seed and a hash of the final state; battles\n"
    "against a clock add what was left on it and whether it ran out.\n"
    "Exit status: 0 the battle finished, 1 the limit ran out first (or it could not start),\n"
    "2 a usage error.\n";

constexpr double kFrame = 1.0 / 60.0;
constexpr double kWatchAfterEnd = 4.0;  // real seconds the window stays after the end

int usage(const std::string& message) {
  std::fprintf(stderr, "keepbreaker: %s\n%s", message.c_str(), kUsage);
  return 2;
}

bool parse_number(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out == out;
}

// A fresh folder for a battle that must not touch the player's save.
std::filesystem::path scratch_folder() {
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

struct Removed {  // the scratch folder goes when the battle does
  std::filesystem::path path;
  ~Removed() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

int finish(const BattleReport& r, const BattleSpec& spec) {
  std::printf("%s\n", r.json(spec).c_str());
  std::fflush(stdout);
  return r.result == "victory" || r.result == "defeat" ? 0 : 1;
}

// Opens the battle scene with the director in it.
Ref<BattleDirector> open_battle(World& world, const BattleSpec& spec) {
  const BattleKind* kind = find_battle_kind(spec.kind);
  if (!kind || !kind->open(world, spec)) return {};
  GameObject& o = world.create_object("DirectorBatalla");
  auto& d = o.add<BattleDirector>();
  d.spec = spec;
  return Ref<BattleDirector>(&d);
}

}  // namespace

int run_battle_command(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  BattleSpec spec;
  AppOptions opt;
  opt.ads = "none";  // a battle of the command shows no adverts unless asked
  bool kind_given = false, difficulty_given = false, level_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (const int own = parse_own_castle_option(args, i, spec, &v); own != 0) {
      if (own < 0) return usage(v);
      continue;
    }
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--kind") {
      if (!value(spec.kind) || !find_battle_kind(spec.kind))
        return usage("--kind needs " + battle_kind_names());
      kind_given = true;
    } else if (a == "--level") {
      int n = -1;
      auto [p, ec] = value(v) ? std::from_chars(v.data(), v.data() + v.size(), n)
                              : std::from_chars_result{nullptr, std::errc::invalid_argument};
      if (ec != std::errc() || p != v.data() + v.size() || n < 0 || n > 12)
        return usage("--level needs a hand-laid level, 0..12");
      spec.level = n;
      level_given = true;
    } else if (a == "--difficulty") {
      if (!value(spec.difficulty) ||
          (spec.difficulty != "easy" && spec.difficulty != "medium" && spec.difficulty != "hard"))
        return usage("--difficulty needs easy, medium or hard");
      difficulty_given = true;
    } else if (a == "--turns") {
      spec.turns = true;
    } else if (a == "--bot") {
      spec.bot = true;
    } else if (a == "--max-seconds") {
      double t = 0;
      if (!value(v) || !parse_number(v, t) || t <= 0 || t > 1e6)
        return usage("--max-seconds needs a number of seconds above 0");
      spec.max_seconds = t;
    } else if (a == "--seed") {
      std::uint64_t s = 0;
      auto [p, ec] = value(v) ? std::from_chars(v.data(), v.data() + v.size(), s)
                              : std::from_chars_result{nullptr, std::errc::invalid_argument};
      if (ec != std::errc() || p != v.data() + v.size()) return usage("--seed needs a number");
      spec.seed = s;
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--fullscreen") {
      opt.fullscreen = true;
    } else if (a == "--window" || a == "--clock" || a == "--ads" || a == "--data-dir" ||
               a == "--screenshot") {
      // The game's own reader checks these.
      if (!value(v)) return usage(a + " needs a value");
      std::string error;
      auto parsed = parse_options({a, v}, &error);
      if (!parsed) return usage(error);
      opt.width = a == "--window" ? parsed->width : opt.width;
      opt.height = a == "--window" ? parsed->height : opt.height;
      if (a == "--clock") opt.clock = v;
      if (a == "--ads") opt.ads = v;
      if (a == "--data-dir") opt.data_dir = v;
      if (a == "--screenshot") opt.screenshot = v;
    } else {
      return usage("unknown option " + a);
    }
  }
  if (!kind_given) return usage("--kind is needed");
  const BattleKind* kind = find_battle_kind(spec.kind);
  if (kind->needs_difficulty && !difficulty_given)
    return usage("--kind " + spec.kind + " needs --difficulty");
  if (kind->needs_level && !level_given) return usage("--kind " + spec.kind + " needs --level");
  if (!kind->needs_difficulty && difficulty_given)
    return usage("--difficulty is for individual battles");
  if (!kind->needs_level && level_given) return usage("--level is for hand-laid levels");

  Removed scratch;
  if (opt.data_dir.empty()) {
    scratch.path = scratch_folder();
    if (scratch.path.empty()) {
      std::fprintf(stderr, "keepbreaker: no temporary folder for the battle's save\n");
      return 1;
    }
    opt.data_dir = scratch.path.string();
  } else {
    spec.fresh_save = false;
  }
  Services services;
  std::string error;
  if (!make_start_services(opt, assets_dir(), &services, &error)) return usage(error);
  register_all_content();
  load_content(assets_dir());
  opt.seed = spec.seed;
  opt.seed_given = true;

  if (opt.headless) {
    set_log_quiet(true);
    World world(WorldOptions{spec.seed, services});
    device_clock_follow(world, [&world] { return world.time().real_time; });
    struct Unfollow {
      World& world;
      ~Unfollow() { device_clock_follow(world, nullptr); }
    } unfollow{world};
    DisplayOptions display = display_options(opt);
    if (!install_headless_media(world, display, &error)) {
      log_error(error);
      return 1;
    }
    Ref<BattleDirector> director = open_battle(world, spec);
    if (!director) return 1;
    // Room beyond the limit for the frames of a time scale below 1 at the very end.
    const long long most = static_cast<long long>(spec.max_seconds * 60.0 * 12.0) + 600;
    for (long long f = 0; f < most; ++f) {
      world.frame(kFrame);
      auto* d = director.get();
      if (!d) break;  // the scene was left
      if (d->finished()) break;
    }
    BattleReport report;
    if (auto* d = director.get(); d && d->finished()) {
      report = d->report();
    } else {
      report.seed = spec.seed;
      report.error = "the battle scene was left before the end";
      fill_battle_report(world, report);
    }
    if (!opt.screenshot.empty() && !save_screenshot(world, opt.screenshot, &error))
      log_error(error);
    return finish(report, spec);
  }

  World world(WorldOptions{spec.seed, std::move(services)});
  Ref<BattleDirector> director = open_battle(world, spec);
  if (!director) return 1;
  BattleReport report;
  bool printed = false;
  double ended_at = 0;
  HostHooks hooks;
  hooks.after_frame = [&](long long) {
    auto* d = director.get();
    if (!printed && d && d->finished()) {
      report = d->report();
      printed = true;
      ended_at = world.time().real_time;
      std::printf("%s\n", report.json(spec).c_str());
      std::fflush(stdout);
    }
    // The end stays on screen a moment, then the window closes.
    if ((printed && world.time().real_time - ended_at > kWatchAfterEnd) || (!d && !printed))
      world.request_quit();
  };
  const int status = run_windowed(world, display_options(opt), hooks);
  if (status != 0) return status;
  if (!printed) {  // the window was closed first
    report.seed = spec.seed;
    if (auto* d = director.get()) report = d->report();
    fill_battle_report(world, report);
    std::printf("%s\n", report.json(spec).c_str());
    return 1;
  }
  return report.result == "none" ? 1 : 0;
}

}  // namespace kb

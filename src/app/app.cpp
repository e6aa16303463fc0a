/*
 * Turns the command line into a run of the game and an exit code. A first word of save, battle,
 * replay or monkey hands the remaining arguments to that command; anything else goes through
 * parse_options, whose AppOptions steers the rest of app_main. From there the order matters:
 * services are made, content is registered, the scene name is checked, content is read, and only
 * then does a headless or windowed run begin. Bad options, services that cannot be made and
 * unknown names return 2, a start scene that will not open returns 1, and otherwise the run's own
 * result is returned.
 */
#include "app/app.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/assets.h"
#include "app/battle_cli.h"
#include "app/headless.h"
#include "app/monkey.h"
#include "app/save_cli.h"
#include "app/scene_list.h"
#include "app/start_services.h"
#include "content/catalogue.h"
#include "content/dev/preview.h"
#include "content/layer_matrix.h"
#include "content/register.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/host/startup_times.h"
#include "platform/services/advertising.h"

namespace kb {
namespace {

// Printed to stderr after a bad option and to stdout for --help. It is kept in step with the
// branches of parse_options by hand. It is passed as a %s argument, so a percent sign in it would
// print as it stands.
constexpr const char* kUsage =
    "usage: keepbreaker [options]\n"
    "       keepbreaker save show FILE | save write FILE < record.json\n"
    "       keepbreaker battle --kind individual --difficulty easy|medium|hard [--turns]\n"
    "                          [--seed S] [--bot] [--max-seconds T] [--headless]\n"
    "                          (keepbreaker battle --help tells more)\n"
    "       keepbreaker replay FILE [--headless]    a battle recorded with battle --record\n"
    "       keepbreaker monkey [--seed S] [--seconds T] [--headless]   random input, for faults\n"
    "options:\n"
    "  --headless            run without window or sound at a fixed 1/60 s frame\n"
    "  --frames N            stop after N frames (required with --headless)\n"
    "  --seed N              fix all randomness\n"
    "  --scene NAME          open NAME instead of the main menu\n"
    "  --window WxH          window size (off-screen size when headless; default 1280x720)\n"
    "  --fullscreen          start in full screen\n"
    "  --clock ISO           fix the device clock's start, e.g. 2026-12-23T10:00:00\n"
    "  --data-dir DIR        folder of the save file and settings\n"
    "  --screenshot FILE     write what the screen shows as PNG\n"
    "  --at-frame K          ... at frame K (default: the last frame)\n"
    "  --input FILE.json     play scripted input (see below)\n"
    "  --ads MODE            adverts: none, instant (tests) or house (default)\n"
    "  --castle NAME         the castle layout (or landscape) --scene preview shows\n"
    "  --help, --version\n";

// The rest of --help: where the save is, what a script holds, and the scenes.
constexpr const char* kHelpMore =
    "\nsave file: DIR/datossfhy.dagoficialalfa, where DIR is --data-dir or else\n"
    "  $XDG_DATA_HOME/keepbreaker (~/.local/share/keepbreaker); settings.cfg sits beside it.\n"
    "\nscripted input (--input FILE.json): events at frames counted from 1, in reference\n"
    "coordinates (1920x1080, origin at the bottom-left, mapped onto the screen):\n"
    "  {\"events\": [\n"
    "    {\"frame\": 30, \"tap\": [960, 540]},\n"
    "    {\"frame\": 40, \"drag\": {\"from\": [300, 200], \"to\": [900, 200], \"frames\": 20}},\n"
    "    {\"frame\": 80, \"hold\": {\"at\": [500, 500], \"frames\": 60}},\n"
    "    {\"frame\": 150, \"pinch\": {\"center\": [960, 540], \"from\": 200, \"to\": 500, "
    "\"frames\": 15}},\n"
    "    {\"frame\": 170, \"wheel\": {\"at\": [960, 540], \"steps\": -2}},\n"
    "    {\"frame\": 200, \"button\": \"BotonFACIL\"},\n"
    "    {\"frame\": 210, \"key\": \"back\"},\n"
    "    {\"frame\": 220, \"key\": \"up\", \"frames\": 30}]}\n"
    "  keys: back, left, right, up, down, space, tab, shift+tab, 1 .. 9 (held \"frames\", "
    "default 1)\n"
    "\nscenes (--scene NAME):\n";

// Accepts only a string that is a decimal number from end to end. For "12x" from_chars reads 12
// and stops at the x, so p is not the end and the result is false, although out already holds 12.
// An empty string, a leading plus and a number too large for long long fail through ec.
bool parse_int(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// Reads the arguments from left to right, so a repeated option overwrites its earlier value, and
// the first mistake ends the parse with its message. Rules that join several options wait until
// after the loop, since options may come in any order. A null error is allowed and drops the
// message.
std::optional<AppOptions> parse_options(const std::vector<std::string>& args, std::string* error) {
  AppOptions o;
  auto fail = [&](std::string msg) -> std::optional<AppOptions> {
    if (error) *error = std::move(msg);
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves i onto it, so the loop does not read
    // it again as an option. It returns false when nothing follows. The reference a stays bound to
    // the option itself, so messages still name the right one.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--frames" || a == "--seed" || a == "--at-frame") {
      // Since negative numbers are refused here, a negative frames later on can only mean that
      // --frames was not given.
      if (!value(v) || !parse_int(v, n) || n < 0) return fail(a + " needs a number >= 0");
      if (a == "--frames") o.frames = n;
      if (a == "--at-frame") o.at_frame = n;
      // Zero is a valid seed, so a separate flag tells app_main whether one was chosen.
      if (a == "--seed") {
        o.seed = static_cast<std::uint64_t>(n);
        o.seed_given = true;
      }
    } else if (a == "--window") {
      long long w = 0, h = 0;
      // x is set inside the condition, so the find must come before the two substr calls.
      // "1280x720" gives x = 4, then "1280" and "720"; "1280x720x2" fails because parse_int
      // rejects "720x2". The limits are checked before the casts to int, so nothing is cut off.
      auto x = v.npos;
      if (!value(v) || (x = v.find('x')) == v.npos || !parse_int(v.substr(0, x), w) ||
          !parse_int(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
        return fail("--window needs WIDTHxHEIGHT, each from 64 to 16384");
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
    } else if (a == "--clock") {
      if (!value(o.clock)) return fail("--clock needs a date, e.g. 2026-12-23T10:00:00");
    } else if (a == "--data-dir") {
      if (!value(o.data_dir) || o.data_dir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
    } else if (a == "--input") {
      if (!value(o.input) || o.input.empty()) return fail("--input needs a file");
    } else if (a == "--ads") {
      // parse_ad_mode serves only as a check here; the options keep the mode as text.
      if (!value(o.ads) || !parse_ad_mode(o.ads)) return fail("--ads needs none, instant or house");
    } else if (a == "--castle") {
      if (!value(o.castle) || o.castle.empty()) return fail("--castle needs a layout name");
    } else {
      return fail("unknown option " + a);
    }
  }
  if (!o.castle.empty()) {
    // A castle preview ends by itself: a few frames let loose barrels come to rest.
    if (o.scene.empty()) o.scene = escenas::kPreview;
    // An empty scene has just been filled in, so this refuses only a different scene that was
    // named explicitly.
    if (o.scene != escenas::kPreview) return fail("--castle goes with --scene preview");
    // This has to come before the general check below, or --headless --castle NAME would be
    // refused for lack of --frames. A count that was given, even 0, is kept.
    if (o.headless && o.frames < 0) o.frames = 30;
  }
  if (o.headless && o.frames < 0) return fail("--headless needs --frames N");
  return o;
}

int app_main(int argc, char** argv) {
  // Commands are recognised only as the first argument. They receive what follows their own word:
  // for "keepbreaker save show FILE" argc is 4, so run_save_command gets 2 arguments, starting at
  // "show".
  if (argc >= 2 && std::string_view(argv[1]) == "save") {
    return run_save_command(argc - 2, argv + 2);
  }
  if (argc >= 2 && std::string_view(argv[1]) == "battle") {
    return run_battle_command(argc - 2, argv + 2);
  }
  if (argc >= 2 && std::string_view(argv[1]) == "replay")
    return run_replay_command(argc - 2, argv + 2);
  if (argc >= 2 && std::string_view(argv[1]) == "monkey")
    return run_monkey_command(argc - 2, argv + 2);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto parsed = parse_options(args, &error);
  if (!parsed) {
    std::fprintf(stderr, "keepbreaker: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  AppOptions opt = *parsed;
  // Help and version return before any services are made. Registration comes first here because
  // scene_list has to know the scenes.
  if (opt.help) {
    register_all_content();
    std::printf("%s%s%s", kUsage, kHelpMore, scene_list().c_str());
    return 0;
  }
  if (opt.version) {
    std::printf("keepbreaker %s\n", KB_VERSION);
    return 0;
  }
  Services services;
  if (!make_start_services(opt, assets_dir(), &services, &error)) {
    std::fprintf(stderr, "keepbreaker: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  startup_mark("services");
  register_all_content();
  // The name can be looked up only once the scenes are registered, and doing so before the content
  // is read lets a mistyped name fail early.
  if (!opt.scene.empty() && !SceneRegistry::instance().find(opt.scene)) {
    std::fprintf(stderr, "keepbreaker: no scene named \"%s\"; the scenes are:\n%s",
                 opt.scene.c_str(), scene_list().c_str());
    return 2;
  }
  startup_mark("registries");
  // The boot screen needs no content: it is read beside the window's opening and the first
  // frame, and put in place after that frame. A scene opened at once needs it at once.
  const bool boot_screen = opt.scene.empty();
  if (boot_screen)
    start_loading_content(assets_dir());
  else
    load_content(assets_dir(), CastleReading::WhenNeeded);
  startup_mark("content");
  // parse_options gives every --castle run the preview scene, so boot_screen is false and
  // load_content has already run when content() is asked here. The name may be a castle layout or
  // a landscape; only one that is neither is refused.
  if (!opt.castle.empty()) {
    if (!content().castle(opt.castle) && !content().landscape(opt.castle)) {
      std::fprintf(stderr, "keepbreaker: no castle layout or landscape named %s\n",
                   opt.castle.c_str());
      return 2;
    }
    set_preview_castle(opt.castle);
  }
  // Without --seed the clock's tick count varies the randomness from run to run. It must be
  // settled before the split below, as both kinds of run take opt.seed.
  if (!opt.seed_given) {
    opt.seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  // The headless run branches off before services is moved into the windowed World, so it still
  // receives them whole.
  if (opt.headless) return run_headless(opt, services);
  World world(game_world_options(opt.seed, std::move(services)));
  if (!open_start_scene(world, opt.scene)) return 1;
  startup_mark("start scene");
  HostHooks hooks;
  // Completes what start_loading_content began. Frames count from 1 here, so the work is done
  // once, after the first frame, and later frames pass straight through.
  hooks.after_frame = [](long long frame) {
    if (frame == 1) finish_loading_content();
  };
  return run_windowed(world, display_options(opt), hooks);
}

}  // namespace kb

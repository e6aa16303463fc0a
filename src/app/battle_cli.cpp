/*
 * Turns the words after "battle" into a BattleCommand, plays that battle and maps its outcome to
 * an exit status. Parsing comes first: a status of 0 or more ends the run there, while -1 lets it
 * go on to the help text, to play_battle, or to record_battle when a record file was named.
 * play_battle opens a BattleSession, runs it headless or in a window and copies the report out of
 * it. Here standard output carries the result line and the help text, while usage errors and
 * timings go to standard error.
 */
#include "app/battle_cli.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "app/assets.h"
#include "app/battle_director.h"
#include "app/battle_kinds.h"
#include "app/battle_league.h"
#include "app/battle_run.h"
#include "app/headless.h"
#include "app/own_castle.h"
#include "content/catalogue.h"
#include "data/vocabulary.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/render/render_system.h"

namespace kb {

namespace {

constexpr const char* kUsage =
    "usage: keepbreaker battle --kind individual --difficulty easy|medium|hard [options]\n"
    "       keepbreaker battle --kind league --league 1-5 --level N [--castle FAMILY N] [options]\n"
    "       keepbreaker battle --kind time [options]\n"
    "       keepbreaker battle --kind level --level N [options]   (a hand-laid level, 0..12)\n"
    "options:\n"
    "  (league battles fight with the league's family: cannon in 1-3, laser in 4, missile in 5;\n"
    "  own castle 1 unless --castle says otherwise)\n"
    "  --turns               a turn battle (default: real time)\n"
    "  --seed N              fix all randomness (default 1)\n"
    "  --bot                 a bot plays the player's side, through the same taps a person uses\n"
    "  --max-seconds T       stop after T seconds of game time (default 1200)\n"
    "  --headless            no window or sound, a fixed 1/60 s frame\n"
    "  --window WxH, --fullscreen, --clock ISO, --ads MODE   as for the game\n"
    "  --data-dir DIR        play with the save in DIR (and change it); by default the battle\n"
    "                        starts from a fresh save in a temporary folder, removed afterwards\n"
    "  --screenshot FILE     write the last frame as PNG\n"
    "  --record FILE         write every input of the battle to FILE, for keepbreaker replay\n"
    "  --timings             headless: print processor time, frame costs and peak memory\n"
    "                        to standard error; in a window: where the frames went\n"
    "                        (simulation, update, drawing by layer, present)\n"
    "  --castle FAMILY N     fight with own castle N: cannon 1..8, laser 1..4, missile 1..4,\n"
    "                        or the slingshot variant of castle N: slingshot 1..16\n"
    "  --missiles A M        the automatic and manual missiles the store holds (a missile\n"
    "                        castle on a fresh save gets 12 and 4)\n"
    "  --enemy NAME          fight that enemy castle layout\n"
    "At the end one JSON line goes to standard output: result (victory, defeat, or none when\n"
    "the limit ran out), game seconds, frames, shots per side, enemy pieces destroyed of the\n"
    "total, soldiers left per side, battle gold, the seed and a hash of the final state; battles\n"
    "against a clock add what was left on it and whether it ran out; battles with enemy\n"
    "missiles or a missile-defence station add what the defence did.\n"
    "Exit status: 0 the battle finished, 1 the limit ran out first (or it could not start),\n"
    "2 a usage error.\n";

// Returns the exit status as well as printing, so the parser can leave with "return usage(...)" at
// the point where it finds the error.
int usage(const std::string& message) {
  std::fprintf(stderr, "keepbreaker: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// The whole text must be a number: "12x" stops short of the end and an empty string is an error.
// from_chars accepts "nan", which the comparison of out with itself turns away; "inf" still
// passes, so callers need their own upper bound.
bool parse_number(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out == out;
}

// Takes a minus sign but no plus sign or spaces, and fails on a value too large for int. Ranges
// are left to the caller: "-3" is a valid number here.
bool parse_int(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Goes to standard error so that standard output keeps just the JSON line. The speed is game time
// over processor time, so 90 game seconds in 1.5 s print as 60x; with no processor time measured
// it prints 0 instead of dividing by zero.
void print_timings(const BattleReport& r, const BattleTimings& t) {
  std::fprintf(stderr,
               "battle timings: %.2f game s in %.3f s of processor time (%.0fx real time); frame "
               "processor time median %.3f ms, max %.3f ms (frame %lld; %lld frames over 8 ms); "
               "peak resident %.1f MB\n",
               r.game_seconds, t.cpu_seconds,
               t.cpu_seconds > 0 ? r.game_seconds / t.cpu_seconds : 0, t.frame_cpu_median_ms,
               t.frame_cpu_max_ms, t.worst_frame, t.frames_over_8ms, t.peak_resident_mb);
  if (t.over_8ms_at.empty()) return;
  std::string at;
  for (long long f : t.over_8ms_at) at += (at.empty() ? "" : ", ") + std::to_string(f);
  // The list of frames can be shorter than the count of slow frames; the dots say that it was cut.
  if (t.frames_over_8ms > static_cast<long long>(t.over_8ms_at.size())) at += ", ...";
  std::fprintf(stderr, "battle timings: frames over 8 ms: %s\n", at.c_str());
}

}  // namespace

// Works in two steps: the loop reads the options in whatever order they come, then the checks that
// depend on several options run once all of them are known. -1 means "go on", since 0 and above
// are exit statuses.
int parse_battle_command(const std::vector<std::string>& args, BattleCommand* out) {
  BattleSpec& spec = out->spec;
  AppOptions& opt = out->opt;
  opt.ads = "none";  // a battle of the command shows no adverts unless asked
  bool kind_given = false, difficulty_given = false, level_given = false;
  // Stays empty until after the kind's own check, which therefore sees whether a difficulty was
  // given; the default is filled in near the end.
  spec.difficulty.clear();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word as the option's value and moves i onto it, so the loop does not read it
    // again as an option. Returns false when the option was the last word.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // The own-castle options get the first look at each word: 0 means the word is not theirs, a
    // negative result is an error with its message in v, and a positive one means it has been
    // dealt with.
    if (const int own = parse_own_castle_option(args, i, spec, &v); own != 0) {
      if (own < 0) return usage(v);
      continue;
    }
    if (a == "--help" || a == "-h") {
      // Leaves at once, so help works without --kind and the words after it are not read.
      out->help = true;
      return -1;
    } else if (a == "--kind") {
      if (!value(spec.kind) || !find_battle_kind(spec.kind))
        return usage("--kind needs " + battle_kind_names());
      kind_given = true;
    } else if (a == "--difficulty") {
      if (!value(spec.difficulty) ||
          (spec.difficulty != "easy" && spec.difficulty != "medium" && spec.difficulty != "hard"))
        return usage("--difficulty needs easy, medium or hard");
      difficulty_given = true;
    } else if (a == "--league" || a == "--level") {
      int n = 0;
      if (!value(v) || !parse_int(v, n)) return usage(a + " needs a whole number");
      (a == "--league" ? spec.league : spec.level) = n;
      // Or-ed in, so that a later --league does not clear it: "--level 3 --league 2" still counts
      // as having a level.
      level_given |= a == "--level";
    } else if (a == "--turns") {
      spec.turns = true;
    } else if (a == "--bot") {
      spec.bot = true;
    } else if (a == "--max-seconds") {
      double t = 0;
      // The upper bound also keeps out infinity, which parse_number lets through.
      if (!value(v) || !parse_number(v, t) || t <= 0 || t > 1e6)
        return usage("--max-seconds needs a number of seconds above 0");
      spec.max_seconds = t;
    } else if (a == "--seed") {
      std::uint64_t s = 0;
      // A missing value is turned into the same error as a bad one, so a single test covers both.
      // The target is unsigned, so "-1" is refused too.
      auto [p, ec] = value(v) ? std::from_chars(v.data(), v.data() + v.size(), s)
                              : std::from_chars_result{nullptr, std::errc::invalid_argument};
      if (ec != std::errc() || p != v.data() + v.size()) return usage("--seed needs a number");
      spec.seed = s;
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--fullscreen") {
      opt.fullscreen = true;
    } else if (a == "--timings") {
      out->timings = true;
    } else if (a == "--record") {
      if (!value(out->record) || out->record.empty()) return usage("--record needs a file");
    } else if (a == "--window" || a == "--clock" || a == "--ads" || a == "--data-dir" ||
               a == "--screenshot") {
      // The game's own reader checks these.
      if (!value(v)) return usage(a + " needs a value");
      std::string error;
      // Only this option and its value are parsed, so all other fields of the result hold
      // defaults. Just the matching field is copied: after "--window 800x600", a following
      // "--clock" must not put the width back to 1280.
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
  const BattleKind* kind = find_battle_kind(spec.kind);  // known: checked at --kind
  // Both directions are checked: a kind that needs a difficulty or level must get one, and a kind
  // that has no use for it refuses it rather than ignoring it.
  if (kind->needs_difficulty && !difficulty_given)
    return usage("--kind " + spec.kind + " needs --difficulty");
  if (kind->needs_level && !level_given) return usage("--kind " + spec.kind + " needs --level");
  if (!kind->needs_difficulty && difficulty_given)
    return usage("--difficulty is for individual battles");
  if (!kind->needs_level && level_given)
    return usage("--level is for hand-laid levels and league battles");
  if (spec.kind == "level" && (spec.level < 0 || spec.level > 12))
    return usage("--level needs a hand-laid level, 0..12");
  // The time battle and the hand-laid levels field the castles their scenes lay out.
  if ((spec.kind == "time" || spec.kind == "level") &&
      (!spec.castle_family.empty() || !spec.enemy_castle.empty()))
    return usage("--castle and --enemy are for individual and league battles");
  // Must come before the kind's check and the castle lookup below, which both read the content
  // tables.
  prepare_battle_content();  // the kinds check their options against the tables
  if (kind->check)
    if (const std::string e = kind->check(spec); !e.empty()) return usage(e);
  // An empty layout name means no own castle was asked for. A name that the catalogue lacks is
  // reported here, before a scene is opened.
  if (const std::string own = own_castle_layout(spec); !own.empty() && !content().castle(own))
    return usage("--castle: there is no castle layout " + own + " yet");
  if (spec.difficulty.empty()) spec.difficulty = "easy";
  if (!out->record.empty() && !opt.data_dir.empty())
    return usage("--record plays from a fresh save, without --data-dir");
  // A named folder means playing with the save that is in it, so it must not be replaced by a
  // fresh one.
  if (!opt.data_dir.empty()) spec.fresh_save = false;
  return -1;
}

// Returns false for an unknown kind as well as when the kind fails to open its scene.
bool open_battle_scene(World& world, const BattleSpec& spec) {
  const BattleKind* kind = find_battle_kind(spec.kind);
  return kind && kind->open(world, spec);
}

// report must not be null, whereas width and height may be. If the session cannot be opened, the
// report is left untouched and the status is 1.
int play_battle(const BattleCommand& command, std::shared_ptr<InputRecording> record,
                std::shared_ptr<InputRecording> playback, BattleReport* report, int* width,
                int* height) {
  const BattleSpec& spec = command.spec;
  std::string error;
  auto session =
      BattleSession::open(command.opt, spec, std::move(record), std::move(playback), &error);
  if (!session) {
    std::fprintf(stderr, "keepbreaker: %s\n", error.c_str());
    return 1;
  }
  if (command.opt.headless) {
    set_log_quiet(true);
    BattleTimings timings;
    session->run_headless(command.timings ? &timings : nullptr);
    *report = session->report();
    // A screenshot that fails is logged and no more: the result line is still printed and the exit
    // status still follows the battle.
    if (!command.opt.screenshot.empty() &&
        !save_screenshot(session->world(), command.opt.screenshot, &error))
      log_error(error);
    std::printf("%s\n", report->json(spec).c_str());
    // Flushed before the timings, so that the result line comes first when both streams end up in
    // the same place.
    std::fflush(stdout);
    if (command.timings) print_timings(*report, timings);
  } else {
    const int status = session->run_windowed(command.timings);  // prints the line itself
    *report = session->report();
    // The report is already copied at this point, but the screen size is not: on a non-zero status
    // width and height keep their old values.
    if (status != 0) return status;
  }
  const auto& render = session->world().system<RenderSystem>();
  if (width) *width = render.screen_width();
  if (height) *height = render.screen_height();
  // Every result other than victory or defeat gives 1, so a battle ended by an error, which
  // reports "none", counts the same as one that ran out of time.
  return report->result == "victory" || report->result == "defeat" ? 0 : 1;
}

int run_battle_command(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  BattleCommand command;
  // A status of 0 or more is final; only -1 goes on, and it can also mean that help was asked for,
  // hence the test that follows.
  if (const int status = parse_battle_command(args, &command); status >= 0) return status;
  if (command.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command.record.empty()) {
    BattleReport report;
    return play_battle(command, nullptr, nullptr, &report);
  }
  // The original words go along with the parsed command.
  return record_battle(command, args);
}

}  // namespace kb

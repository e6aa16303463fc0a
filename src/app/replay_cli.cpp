// Recording a battle of the battle command (--record FILE) and playing it back
// (`keepbreaker replay FILE [--headless]`).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/assets.h"
#include "app/battle_cli.h"
#include "app/replay_file.h"
#include "platform/input/input_recording.h"
#include "platform/services/clock.h"
#include "platform/services/date_text.h"

namespace kb {

namespace {

// The statuses promised here are returned by replay_usage and run_replay_command, so text and code
// have to change together.
constexpr const char* kReplayUsage =
    "usage: keepbreaker replay FILE [--headless] [--screenshot FILE]\n"
    "plays back a battle recorded with keepbreaker battle ... --record FILE: the same battle,\n"
    "shown in a window (at the recorded screen size) or headless, ending with\n"
    "the same JSON line. A replay recorded with other content or another build is refused.\n"
    "Exit status: as for the battle, 2 for a usage error or a replay that cannot be played,\n"
    "3 when the battle ended otherwise than it did when recorded.\n";

int replay_usage(const std::string& message) {
  std::fprintf(stderr, "keepbreaker: %s\n%s", message.c_str(), kReplayUsage);
  return 2;
}

// Options that only say how the battle is shown or measured: a replay chooses its own.
bool presentation_option(const std::string& word, bool* takes_value) {
  *takes_value = word == "--record" || word == "--screenshot" || word == "--window";
  // An option that takes a value must also be in the list above; otherwise record_battle would
  // drop the option but keep its value as a stray word.
  return *takes_value || word == "--headless" || word == "--timings" || word == "--fullscreen";
}

}  // namespace

// Plays the battle while recording it, then writes the file. It works on a copy of the command,
// because the clock may have to be filled in so that the battle and the file share one start.
int record_battle(const BattleCommand& command, const std::vector<std::string>& words) {
  BattleCommand c = command;
  if (c.opt.clock.empty()) {
    // The device clock starts now, to the second, and runs on the battle's own time: the
    // replay starts it at the same moment.
    DateTime now = SystemClock().now();
    now.ticks -= now.ticks % 10'000'000;
    c.opt.clock = format_date_text(now);
  }
  ReplayFile file;
  file.game_version = KB_VERSION;
  file.content_version = content_version(assets_dir());
  file.clock = c.opt.clock;
  for (std::size_t i = 0; i < words.size(); ++i) {
    bool takes_value = false;
    if (presentation_option(words[i], &takes_value)) {
      // Adds 1 when the option has a value, which skips that value too: "--screenshot a.png" loses
      // both words.
      i += takes_value;
      continue;
    }
    // The start is stored in file.clock, from which run_replay_command sets it again.
    if (words[i] == "--clock") {  // kept on its own
      ++i;
      continue;
    }
    file.command.push_back(words[i]);
  }
  // The file and the battle share this one recording, so the inputs play_battle adds are in the
  // file when it is written. The screen size and the result are also known only after that call.
  auto inputs = std::make_shared<InputRecording>();
  file.inputs = inputs;
  BattleReport report;
  const int status = play_battle(c, inputs, nullptr, &report, &file.width, &file.height);
  file.result = report.json(c.spec);
  std::string error;
  if (!file.write(c.record, &error)) {
    std::fprintf(stderr, "keepbreaker: %s\n", error.c_str());
    // A failed write turns a success into 1, but does not hide a status the battle itself set.
    return status == 0 ? 1 : status;
  }
  return status;
}

int run_replay_command(int argc, char** argv) {
  // The words start with the first argument after the command's name, so the loop below begins at
  // 0.
  const std::vector<std::string> args(argv, argv + argc);
  std::string path, screenshot;
  bool headless = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kReplayUsage, stdout);
      return 0;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--screenshot") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return replay_usage(a + " needs a file");
      screenshot = args[++i];
    } else if (path.empty() && !a.empty() && a[0] != '-') {
      // Only the first bare word is the file; a second one falls through to the unknown option
      // error.
      path = a;
    } else {
      return replay_usage("unknown option " + a);
    }
  }
  if (path.empty()) return replay_usage("which replay? give its file");
  std::string error;
  auto file = ReplayFile::read(path, &error);
  if (!file) return replay_usage(error);
  // Both versions are compared before anything is played, since other rules or content could make
  // the same inputs lead to another battle.
  if (file->game_version != KB_VERSION)
    return replay_usage("the replay " + path + " was recorded by keepbreaker " +
                        file->game_version + ", this is " + KB_VERSION +
                        ": it would not play the same battle, so it is not played");
  const std::string content = content_version(assets_dir());
  if (file->content_version != content)
    return replay_usage("the replay " + path + " was recorded with other content (" +
                        file->content_version + ", this build has " + content +
                        "): it would not play the same battle, so it is not played");
  BattleCommand command;
  // Only a negative result lets the battle go on here. A command that names a data folder is
  // refused too, because the replay file does not carry that folder's contents.
  if (parse_battle_command(file->command, &command) >= 0 || command.help ||
      !command.opt.data_dir.empty())
    return replay_usage("the replay " + path + " holds a battle command this build cannot play");
  // These fields are set after parsing, so they override whatever the recorded words gave.
  command.spec.replay = true;
  command.opt.clock = file->clock;
  command.opt.headless = headless;
  command.opt.screenshot = screenshot;
  // The recorded screen size: a tap lands on what it landed on then.
  command.opt.width = file->width;
  command.opt.height = file->height;
  BattleReport report;
  const int status = play_battle(command, nullptr, file->inputs, &report);
  // The JSON lines are compared as exact text, and a difference returns 3 in place of the battle's
  // own status.
  if (report.json(command.spec) != file->result) {
    std::fprintf(stderr,
                 "keepbreaker: the replay ended otherwise than the recorded battle, which "
                 "ended with\n%s\n",
                 file->result.c_str());
    return 3;
  }
  return status;
}

}  // namespace kb

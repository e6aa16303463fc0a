// The command line and the headless runner, driven as a player's shell would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.h"
#include "run_game.h"

namespace kb {
namespace {

using test::Outcome;

// Without `errors` the game's standard error is dropped, so `out` holds standard output alone and
// can be compared exactly.
Outcome run(const std::string& args, bool errors = false) {
  return test::run_game(args, errors);
}

TEST(Headless, SandboxIsDeterministicForASeedAndPrintsOneLinePerSecond) {
  // At one line for each 60 frames, 180 frames give the three lines counted below.
  const Outcome a = run("--headless --scene sandbox --frames 180 --seed 1");
  const Outcome b = run("--headless --scene sandbox --frames 180 --seed 1");
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
  int lines = 0;
  // The comparison adds 1 for each newline, so a last line without one would not be counted.
  for (char c : a.out) lines += c == '\n';
  EXPECT_EQ(lines, 3);
  EXPECT_NE(a.out.find("bodies="), std::string::npos);
}

TEST(Headless, UsageErrorsExitWithTwo) {
  for (const char* args :
       {"--headless", "--frames x", "--window 10x10", "--bogus", "--scene", "--ads sometimes"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(run(args).status, 2);
  }
  EXPECT_EQ(run("--version").status, 0);
}

// A newcomer learns the scene names from a wrong one and from --help, which also tells where
// the save is and what a script of input holds.
TEST(Headless, SceneNamesSaveFolderAndInputAreExplained) {
  // Standard error is merged in here, so the list of names is found whichever stream the game
  // prints it to.
  const Outcome wrong = run("--headless --frames 1 --scene no_such_scene", true);
  EXPECT_EQ(wrong.status, 2);
  const Outcome help = run("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* part :
       {"Scenemenudespuesdecarga  main menu", "construir", "sandbox", "menuligamisil"}) {
    EXPECT_NE(wrong.out.find(part), std::string::npos) << part;
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  // These parts are looked for in the help alone; the message for a wrong scene need not hold
  // them.
  for (const char* part : {"datossfhy.dagoficialalfa", "~/.local/share/keepbreaker", "\"tap\"",
                           "\"button\"", "\"key\": \"back\"", "\"wheel\""})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

TEST(Headless, AScreenshotThatCannotBeWrittenFailsTheRunAndLeavesNoFile) {
  char pattern[] = "/tmp/kb-shot-test-XXXXXX";
  // mkdtemp replaces the X's in place, so the pattern must be a writable array and is copied into
  // `dir` only after the call.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern, shot = dir + "/shot.png";
  const std::string args = "--headless --frames 3 --data-dir " + dir + " --screenshot " + shot;
  // A disk with room for 1 KB more: the picture does not fit.
  const char* bin = std::getenv("KB_BIN");
  const std::string exe = bin ? bin : KB_BINARY_DIR "/keepbreaker";
  // The shell lowers its own file size limit and then becomes the game through exec, so neither
  // this process nor the later run is limited. A write past the limit raises SIGXFSZ, which would
  // kill the game; ignored signals stay ignored across exec, so the write fails with an error
  // instead and the game can exit with its own status.
  const std::string cmd = "ulimit -f 1; trap '' XFSZ; exec '" + exe + "' " + args + " 2>/dev/null";
  const int st = std::system(cmd.c_str());
  // std::system returns a wait status, not an exit code: a death by signal must fail here rather
  // than be read as a code.
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
  EXPECT_FALSE(std::filesystem::exists(shot)) << "no truncated picture";
  // With room it works, and writes a whole PNG.
  ASSERT_EQ(run(args).status, 0);
  std::ifstream in(shot, std::ios::binary);
  // If the file cannot be opened the eight zero bytes stay, and the comparison with the PNG
  // signature fails.
  std::string head(8, '\0');
  in.read(head.data(), 8);
  EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
  std::filesystem::remove_all(dir);
}

TEST(Options, ParsesEveryOption) {
  std::string error;
  auto o = parse_options({"--headless",
                          "--frames",
                          "10",
                          "--seed",
                          "7",
                          "--scene",
                          "sandbox",
                          "--window",
                          "2400x1080",
                          "--clock",
                          "2026-12-23T10:00:00",
                          "--data-dir",
                          "/tmp/x",
                          "--screenshot",
                          "a.png",
                          "--at-frame",
                          "5",
                          "--input",
                          "in.json",
                          "--ads",
                          "instant"},
                         &error);
  // The checks below read through `o`, so a refused command line has to stop the test here, with
  // the parser's message.
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 10);
  EXPECT_EQ(o->seed, 7u);
  // The one value 2400x1080 is split into width and height.
  EXPECT_EQ(o->width, 2400);
  EXPECT_EQ(o->height, 1080);
  EXPECT_EQ(o->at_frame, 5);
  EXPECT_EQ(o->clock, "2026-12-23T10:00:00");
  EXPECT_EQ(o->ads, "instant");
  // An empty command line is valid and leaves the adverts at their default.
  EXPECT_EQ(parse_options({}, &error)->ads, "house");
}

}  // namespace
}  // namespace kb

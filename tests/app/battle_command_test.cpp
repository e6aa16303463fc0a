// The battle command, run as a shell would run it: one JSON line on standard output with the
// battle's figures, the exit status telling a finished battle from one the limit cut short, the
// same line for the same seed, the player's save left alone, and usage errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "run_game.h"

namespace kb {
namespace {

using test::Outcome;

Outcome run(const std::string& args) {
  return test::run_game("battle " + args);
}

// A save file as JSON, through the game's own tool.
nlohmann::json save_of(const std::filesystem::path& folder) {
  const Outcome o = test::run_command(test::game_binary() + " save show " +
                                      (folder / "datossfhy.dagoficialalfa").string());
  return nlohmann::json::parse(o.out, nullptr, false);
}

// A temporary folder of the test's own, handed to the game as TMPDIR: other battles running on
// the machine at the same time make their scratch folders elsewhere.
struct OwnTemp {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("keepbreaker-command-test-" + std::to_string(::getpid()));
  OwnTemp() { std::filesystem::create_directories(path); }
  ~OwnTemp() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  Outcome run(const std::string& args) const {
    return test::run_command("TMPDIR=" + path.string() + " " + test::game_binary() + " battle " +
                             args + " 2>/dev/null");
  }
};

// The bot wins an easy battle in real time, told in one line, the same line again for the same
// seed, and no trace left of the battle's own fresh save.
TEST(BattleCommand, TheBotWinsAnEasyBattleAndOneLineTellsIt) {
  const OwnTemp temp;
  const std::string args = "--kind individual --difficulty easy --seed 2 --bot --headless";
  const Outcome a = temp.run(args);
  ASSERT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 1) << a.out;
  const auto j = nlohmann::json::parse(a.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << a.out;
  EXPECT_EQ(j["result"], "victory");
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(j["kind"], "individual");
  EXPECT_EQ(j["difficulty"], "easy");
  EXPECT_EQ(j["turns"], false);
  EXPECT_EQ(j["seed"], 2);
  EXPECT_GT(j["game_seconds"].get<double>(), 5.0);
  EXPECT_GT(j["frames"].get<int>(), 300);
  EXPECT_GE(j["shots"]["player"].get<int>(), 2) << "both cannons fired";
  EXPECT_GE(j["shots"]["enemy"].get<int>(), 1) << "the enemy fought back";
  EXPECT_GT(j["enemy_pieces"]["destroyed"].get<int>(), 0);
  EXPECT_LE(j["enemy_pieces"]["destroyed"].get<int>(), j["enemy_pieces"]["total"].get<int>());
  EXPECT_EQ(j["soldiers"]["enemy"], 0);
  EXPECT_GT(j["soldiers"]["player"].get<int>(), 0);
  EXPECT_GT(j["battle_gold"].get<int>(), 0);
  EXPECT_EQ(j["hash"].get<std::string>().size(), 16u);
  EXPECT_EQ(temp.run(args).out, a.out) << "the same seed plays the same battle";
  EXPECT_TRUE(std::filesystem::is_empty(temp.path)) << "the battle's fresh save is gone";
}

TEST(BattleCommand, TheBotWinsAnEasyTurnBattle) {
  const Outcome a = run("--kind individual --difficulty easy --turns --seed 2 --bot --headless");
  const auto j = nlohmann::json::parse(a.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << a.out;
  EXPECT_EQ(j["result"], "victory");
  EXPECT_EQ(j["turns"], true);
  EXPECT_EQ(a.status, 0);
}

TEST(BattleCommand, ATurnBattleWithoutTheBotRunsToItsLimit) {
  const Outcome a =
      run("--kind individual --difficulty hard --turns --seed 2 --headless "
          "--max-seconds 8");
  EXPECT_EQ(a.status, 1) << "the limit ran out";
  const auto j = nlohmann::json::parse(a.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << a.out;
  EXPECT_EQ(j["result"], "none");
  EXPECT_EQ(j["turns"], true);
  EXPECT_NEAR(j["game_seconds"].get<double>(), 8.0, 0.05);
  EXPECT_EQ(j["shots"]["player"], 0);
}

// With --data-dir the battle plays with the save there: it spends its ammunition and pays the
// victory into it.
TEST(BattleCommand, AChosenSaveFolderIsPlayedWith) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("kb-battle-command-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  run("--kind individual --difficulty easy --seed 4 --bot --headless --data-dir " + dir.string());
  const auto j = save_of(dir);
  ASSERT_TRUE(j.is_object());
  EXPECT_LT(j["bombanucleardatos"].get<int>(), 7) << "a fresh save's seven, some fired";
  EXPECT_GT(j["oro"].get<int>(), 5000) << "a fresh save's gold, and the victory's";
  std::filesystem::remove_all(dir);
}

// The scripted battle of tests/weapons/data/nine_kinds.json: in a turn battle of the individual
// battle scene, each turn opens the front cannon's panel with a tap, picks the next of the nine
// kinds in the ammunition grid and fires it at the enemy castle, then does the same with the
// cannon behind it, and ends the turn (the enemy's turn takes up to some 10 s, so the turns are
// 1000 frames apart); each counted kind's unit is taken and saved. (Kind k, from 0, leaves at
// frame 354 + 1000 (k / 2), 40 frames later for odd k.)
TEST(BattleCommand, AScriptedBattleFiresEachOfTheNineKindsThroughThePanel) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("kb-nine-kinds-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const Outcome o = test::run_game(
      "--headless --scene SceneFACIL --seed 3 --frames 4786 --data-dir " + dir.string() +
      " --input " KB_SOURCE_DIR "/tests/weapons/data/nine_kinds.json");
  ASSERT_EQ(o.status, 0);
  const auto j = save_of(dir);
  ASSERT_TRUE(j.is_object());
  for (const char* count :
       {"bombagrandeguard", "bombatiempodguard", "bombatripledguard", "bombaquintupledatos",
        "bombacombodatos", "bombademolitiondatos", "bombapenetrantedatos"})
    EXPECT_EQ(j[count], 14) << count << ": one of a fresh save's 15 fired";
  EXPECT_EQ(j["bombanucleardatos"], 6);
  std::filesystem::remove_all(dir);
}

// The time battle against its clock, won before it runs out and lost when it does, and the
// hand-laid levels of one castle and of rounds, each told with what the kind adds to the line.
TEST(BattleCommand, TimeBattlesAndHandLaidLevelsEndAndTellTheirClock) {
  struct Case {
    const char* args;
    const char* result;
    bool timed, ran_out;
  } cases[] = {
      {"--kind time --seed 3", "victory", true, false},
      {"--kind time --seed 1", "defeat", true, true},
      {"--kind level --level 0 --seed 1", "victory", false, false},
      {"--kind level --level 9 --seed 1", "victory", false, false},  // two rounds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome o = run(std::string(c.args) + " --bot --headless");
    const auto j = nlohmann::json::parse(o.out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << o.out;
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(j["result"], c.result);
    EXPECT_EQ(j.contains("clock"), c.timed);
    if (c.timed) {
      EXPECT_EQ(j["clock"]["ran_out"], c.ran_out);
      EXPECT_GE(j["clock"]["budget"].get<double>(), 24.0);
    }
    EXPECT_FALSE(j.contains("difficulty"));
    EXPECT_EQ(j["kind"], std::string(c.args).find("level") != std::string::npos ? "level" : "time");
  }
}

// An own missile castle fights for real: the bot launches the missiles a fresh save is given for
// the battle. (Laser castles are swept by tools/weapon_sweep; one battle is enough here.)
TEST(BattleCommand, TheBotFightsWithAMissileCastle) {
  for (const char* castle : {"missile 1"}) {
    SCOPED_TRACE(castle);
    const Outcome a = run(std::string("--kind individual --difficulty easy --seed 1 --bot "
                                      "--headless --max-seconds 300 --castle ") +
                          castle);
    const auto j = nlohmann::json::parse(a.out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << a.out;
    EXPECT_EQ(j["result"], "victory");
    EXPECT_EQ(j["castle"], std::string(castle).replace(std::string(castle).find(' '), 1, "_"));
    EXPECT_GT(j[std::string(castle).rfind("laser", 0) == 0 ? "beams" : "missiles"].get<int>(), 0);
  }
}

TEST(BattleCommand, UsageErrorsExitWithTwo) {
  for (const char* args :
       {"", "--kind individual", "--difficulty easy", "--kind individual --difficulty silly",
        "--kind time --difficulty easy", "--kind individual --difficulty easy --max-seconds -3",
        "--kind individual --difficulty easy --seed x",
        "--kind individual --difficulty easy --bogus", "--kind level", "--kind level --level 13",
        "--kind time --level 2", "--kind siege",
        "--kind individual --difficulty easy --castle laser 5",
        "--kind individual --difficulty easy --castle catapult 1",
        "--kind individual --difficulty easy --castle missile",
        "--kind individual --difficulty easy --missiles 3", "--kind time --castle laser 1",
        "--kind level --level 2 --enemy enemy_laser_1"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(run(args).status, 2);
  }
  EXPECT_EQ(run("--help").status, 0);
}

}  // namespace
}  // namespace kb

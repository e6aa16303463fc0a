// The battle command, run as a shell would run it: one JSON line on standard output with the
// battle's figures, the exit status telling a finished battle from one the limit cut short, the
// same line for the same seed, the player's save left alone, and usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/method_table.h"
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

// Until the enemy fights back, the bot wins: easy battles in real time and in turns. (Without
// the soldiers' and blocks' components in the game there is nothing to win yet.)
TEST(BattleCommand, TheBotWinsEasyBattles) {
  if (!find_method_table("destruirsoldado")) GTEST_SKIP() << "no soldiers to defeat in this build";
  for (const char* args : {"--seed 1", "--seed 2 --turns"}) {
    SCOPED_TRACE(args);
    const Outcome a = run(std::string("--kind individual --difficulty easy --bot --headless "
                                      "--max-seconds 600 ") +
                          args);
    const auto j = nlohmann::json::parse(a.out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << a.out;
    EXPECT_EQ(j["result"], "victory") << a.out;
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(j["soldiers"]["enemy"], 0);
    EXPECT_GT(j["soldiers"]["player"].get<int>(), 0);
    EXPECT_GT(j["enemy_pieces"]["destroyed"].get<int>(), 0);
    EXPECT_GT(j["battle_gold"].get<int>(), 0);
  }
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
  EXPECT_EQ(j["shots"]["player"], 0);
}

int battle_folders() {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
    n += e.path().filename().string().rfind("keepbreaker-battle-", 0) == 0;
  return n;
}

// By default a battle starts from a fresh save in a folder of its own and removes it; with
// --data-dir it plays with (and spends from) the save there.
TEST(BattleCommand, AChosenSaveFolderIsPlayedWithAndTheDefaultLeavesNoTrace) {
  const int folders = battle_folders();
  const std::string args =
      "--kind individual --difficulty easy --seed 1 --bot --headless "
      "--max-seconds 60";
  run(args);
  EXPECT_EQ(battle_folders(), folders);

  const auto dir = std::filesystem::temp_directory_path() / "kb-battle-command-test";
  std::filesystem::remove_all(dir);
  run(args + " --data-dir " + dir.string());
  ASSERT_TRUE(std::filesystem::exists(dir / "datossfhy.dagoficialalfa"))
      << "the bot's special shots were saved";
  const auto j = save_of(dir);
  ASSERT_TRUE(j.is_object());
  EXPECT_LT(j["bombanucleardatos"].get<int>(), 7) << "a fresh save's seven, some fired";
  std::filesystem::remove_all(dir);
}

// The scripted battle of tests/weapons/data/nine_kinds.json: in a turn battle of the individual
// battle scene, each turn opens the cannon's panel with a tap, picks the next of the nine kinds
// in the ammunition grid and fires it at the enemy castle; each counted kind's unit is taken and
// saved. (Screenshots of each explosion: --screenshot F --at-frame 360 + 600 k + 130.)
TEST(BattleCommand, AScriptedBattleFiresEachOfTheNineKindsThroughThePanel) {
  const auto dir = std::filesystem::temp_directory_path() / "kb-nine-kinds-test";
  std::filesystem::remove_all(dir);
  const Outcome o = test::run_game(
      "--headless --scene SceneFACIL --seed 2 --frames 5800 --data-dir " + dir.string() +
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

TEST(BattleCommand, UsageErrorsExitWithTwo) {
  for (const char* args :
       {"", "--kind individual", "--difficulty easy", "--kind individual --difficulty silly",
        "--kind time --difficulty easy", "--kind individual --difficulty easy --max-seconds -3",
        "--kind individual --difficulty easy --seed x",
        "--kind individual --difficulty easy --bogus"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(run(args).status, 2);
  }
  EXPECT_EQ(run("--help").status, 0);
}

}  // namespace
}  // namespace kb

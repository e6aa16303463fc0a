// `keepbreaker battle --kind league`: a sample of the campaign (the whole of it is
// tools/campaign's), its report line and its usage errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_game.h"

namespace kb {
namespace {

nlohmann::json battle(const std::string& args, int* status = nullptr) {
  const test::Outcome o = test::run_game("battle --headless --bot " + args);
  if (status) *status = o.status;
  return nlohmann::json::parse(o.out, nullptr, false);
}

// The first level of the first league and a laser league sprint against the clock: the bot
// wins both, with the castle a player has by then, and the line says which level it was.
TEST(LeagueCommand, TheBotWinsASampleOfLevels) {
  struct Case {
    int league, level, rounds;
  } cases[] = {{1, 0, 1}, {4, 11, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.league);
    int status = -1;
    const auto j = battle("--kind league --league " + std::to_string(c.league) + " --level " +
                              std::to_string(c.level) + " --seed 3",
                          &status);
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(j["result"], "victory");
    EXPECT_EQ(j["kind"], "league");
    EXPECT_EQ(j["league"], c.league);
    EXPECT_EQ(j["level"], c.level);
    EXPECT_EQ(j["rounds"], c.rounds);
    EXPECT_EQ(j["rounds_fought"], c.rounds);
    EXPECT_GE(j["stars"].get<int>(), 1);
    EXPECT_LE(j["stars"].get<int>(), 3);
    EXPECT_EQ(j["soldiers"]["enemy"], 0);
  }
}

TEST(LeagueCommand, UsageErrorsExitWithTwo) {
  for (const char* args :
       {"--kind league", "--kind league --league 6 --level 0",
        "--kind league --league 1 --level 84", "--kind league --league 1 --level -1",
        "--kind league --league 4 --level 0 --castle 5", "--kind league --league 1 --level x",
        "--kind cup --league 1"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(test::run_game(std::string("battle ") + args).status, 2);
  }
}

}  // namespace
}  // namespace kb

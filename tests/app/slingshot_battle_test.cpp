// The battle command with a slingshot castle: the bot pulls and lets go through finger events
// beside its cannons and wins; the castle option refuses kinds, numbers and layouts it has not.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "run_game.h"

namespace kb {
namespace {

TEST(SlingshotBattle, TheBotThrowsWithTheSlingshotBesideItsCannonsAndWins) {
  const std::string args = "battle --kind individual --difficulty easy --seed 2 --bot --headless ";
  const auto cannons =
      nlohmann::json::parse(test::run_game(args + "--castle cannon 1").out, nullptr, false);
  const test::Outcome o = test::run_game(args + "--castle slingshot 1");
  const auto j = nlohmann::json::parse(o.out, nullptr, false);
  ASSERT_TRUE(j.is_object() && cannons.is_object()) << o.out;
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(j["result"], "victory");
  // The same castle and cannons, and the slingshot's throws on top.
  EXPECT_GT(j["shots"]["player"].get<int>(), cannons["shots"]["player"].get<int>());
}

TEST(SlingshotBattle, TheCastleOptionRefusesWhatItHasNot) {
  for (const char* bad :
       {"--castle", "--castle slingshot", "--castle slingshot 0", "--castle slingshot 17",
        "--castle slingshot 2.5", "--castle catapult 1", "--castle cannon 9"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(
        test::run_game(std::string("battle --kind individual --difficulty easy --headless ") + bad)
            .status,
        2);
  }
}

}  // namespace
}  // namespace kb

// Short samples of the long runs kept outside the tests: the soak (tools/soak, bot battles of
// every difficulty, real time and turns, with every family of own castle and in the laser and
// missile leagues) and the monkey (random input across menus and battles), both failing on a
// crash, a hang, a sanitizer report or a non-finite value.
#include <gtest/gtest.h>

#include <string>

#include "../app/run_game.h"

namespace kb {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;  // battles start and run many times slower
#else
constexpr bool kSanitized = false;
#endif

TEST(Soak, AShortSoakOfEveryKindOfBattlePasses) {
  const std::string args =
      kSanitized ? "--battles 6 --max-seconds 3" : "--battles 12 --max-seconds 12";
  const test::Outcome o = test::run_command(KB_SOURCE_DIR "/tools/soak --jobs 2 --may-stop " +
                                            args + " --bin " + test::game_binary() + " 2>&1");
  EXPECT_EQ(o.status, 0) << o.out;
  EXPECT_NE(o.out.find(kSanitized ? "6 of 6 battles passed" : "12 of 12 battles passed"),
            std::string::npos)
      << o.out;
}

TEST(Monkey, RandomInputAcrossMenusAndBattlesFindsNoFault) {
  const test::Outcome o = test::run_game(std::string("monkey --headless --seed 3 --seconds ") +
                                         (kSanitized ? "25" : "90"));
  EXPECT_EQ(o.status, 0) << o.out;
  EXPECT_NE(o.out.find("\"result\": \"ok\""), std::string::npos) << o.out;
}

}  // namespace
}  // namespace kb

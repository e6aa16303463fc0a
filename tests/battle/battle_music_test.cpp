// The battle's music: the battle theme takes over from the menus' as the battle opens, pauses
// with the battle's pause and goes on where it was when the battle resumes.
#include "battle_fixture.h"

#include "content/sounds/music.h"

namespace kb::test {
namespace {

TEST_F(BattleTest, TheBattleThemePlaysAndPausesWithTheBattle) {
  start_battle({});
  auto& audio = world_->system<AudioSystem>();
  EXPECT_EQ(audio.music(), kBattleTheme);
  EXPECT_TRUE(audio.music_playing());
  EXPECT_EQ(played(kBattleTheme), 1);
  seconds(1.0);
  ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonPausa"));
  frames(1);
  EXPECT_TRUE(audio.paused());
  EXPECT_TRUE(audio.music_playing()) << "paused where it was, not stopped";
  ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonReanudar"));
  frames(1);
  EXPECT_FALSE(audio.paused());
  EXPECT_EQ(played(kBattleTheme), 1) << "resumed, not started again";
}

}  // namespace
}  // namespace kb::test

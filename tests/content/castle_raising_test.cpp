// Castles stand up over a few frames: the real individual battle's hardest castles, watched frame
// by frame from the chooser's start button (never more than a frame's share placed, nothing of a
// castle drawn or found by its tag until it is whole, then everything the layout holds), and a
// castle removed while it is standing up.
#include <vector>

#include "../menus/menu_fixture.h"
#include "content/castles/castle_info.h"
#include "content/castles/castle_raising.h"
#include "content/catalogue.h"
#include "content/layer_matrix.h"
#include "data/vocabulary.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_system.h"

namespace kb::test {
namespace {

// Pieces are known by three tags alone. The frame-by-frame test uses this to pick a castle's
// pieces out of its children, while the count below takes the same three tags over the whole
// world; a new piece tag has to be added to both.
bool is_piece(const GameObject& o) {
  return o.compare_tag(tags::kTablacorte) || o.compare_tag(tags::kColumnas) ||
         o.compare_tag(tags::kColumnasmetal);
}

std::size_t pieces_standing(const World& w) {
  return w.count_with_tag(tags::kTablacorte) + w.count_with_tag(tags::kColumnas) +
         w.count_with_tag(tags::kColumnasmetal);
}

class RaisingBattle : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    load_content(KB_SOURCE_DIR "/assets");
  }
};

// Starts a battle with a hard castle on each side, then checks three things after every frame: how
// many pieces were added, whether each castle is still hidden and untagged, and, once it is
// tagged, whether its counts match its layout.
TEST_F(RaisingBattle, BothCastlesStandUpOverFramesUnseenUntilWhole) {
  write_player_save();
  start("SceneFACIL");
  touch("BotonCastilloDificil");
  touch("BotonEnemigoDificil");
  ASSERT_TRUE(world_->system<UiSystem>().press_button("BotonLuchar"));
  std::size_t before = pieces_standing(*world_);
  int frames_raising = 0, whole = 0;
  // Ends when both castles are whole or after 60 frames, one second; the count of whole castles
  // starts again from zero each frame.
  for (int f = 0; f < 60 && whole < 2; ++f) {
    frames(1);
    const std::size_t now = pieces_standing(*world_);
    // The count covers both castles, so they share one frame's allowance rather than having one
    // each.
    EXPECT_LE(now, before + CastleRaising::kPerFrame) << "frame " << f;
    before = now;
    whole = 0;
    for (CastleInfo* info : world_->find_components<CastleInfo>()) {
      GameObject& root = info->game_object();
      const CastleLayout* layout = content().castle(info->layout);
      ASSERT_NE(layout, nullptr) << info->layout;
      const bool tagged = root.compare_tag(layout->tag);
      // The tag must arrive in the same frame that the raising ends, neither earlier nor later.
      EXPECT_EQ(tagged, !CastleRaising::raising(root));
      int drawn = 0, pieces = 0;
      // Only direct children of the root are looked at, and each piece among them must carry a
      // sprite renderer, since it is read without a check.
      for (GameObject* child : root.transform().children())
        if (is_piece(*child)) {
          ++pieces;
          if (child->get<SpriteRenderer>()->enabled) ++drawn;
        }
      if (!tagged) {
        // Counts castles, not frames: two unfinished castles in the same frame add 2.
        ++frames_raising;
        EXPECT_EQ(drawn, 0) << info->layout << " is seen half built";
        EXPECT_EQ(info->soldiers + info->weapons + info->tnt, 0) << "before its pieces stand";
        continue;
      }
      ++whole;
      EXPECT_EQ(info->pieces, static_cast<int>(layout->pieces.size())) << info->layout;
      EXPECT_EQ(drawn, pieces);
      EXPECT_EQ(info->soldiers, static_cast<int>(layout->soldiers.size()));
      EXPECT_EQ(info->weapons, static_cast<int>(layout->weapons.size()));
    }
  }
  EXPECT_EQ(whole, 2) << "both castles stand within a second";
  EXPECT_GT(frames_raising, 2) << "a hard castle takes several frames";
  EXPECT_EQ(world_->count_with_tag(tags::kCastilloenemigo), 1u);
  EXPECT_EQ(world_->count_with_tag(tags::kCastillomio), 1u);
}

// Raises two copies of the largest castle at once and destroys the first midway, to show that the
// work left for it neither stops the second nor leaves pieces behind.
TEST(CastleRaising, ACastleRemovedWhileItStandsUpIsDroppedAndTheNextStillStands) {
  register_all_content();
  load_content(KB_SOURCE_DIR "/assets");
  const CastleLayout* big = nullptr;
  for (const auto& [name, layout] : content().castles)
    if (!big || layout.pieces.size() > big->pieces.size()) big = &layout;
  ASSERT_NE(big, nullptr);
  // More than two frames' worth of pieces means at least three frames of placing; with an
  // allowance of 10, for instance, 21 pieces would go 10, 10 and 1.
  ASSERT_GT(big->pieces.size(), 2u * CastleRaising::kPerFrame);
  World world(game_world_options(1));
  GameObject* first = world.spawn(castle_template(big->name), big->origin);
  GameObject* second = world.spawn(castle_template(big->name), big->origin + Vec2{60, 0});
  ASSERT_TRUE(first && second);
  for (int f = 0; f < 3; ++f) world.frame(1.0 / 60.0);
  // The removal only tests something if the first castle is still unfinished here, so the test
  // stops otherwise.
  ASSERT_TRUE(CastleRaising::raising(*first));
  world.destroy(*first);
  for (int f = 0; f < 40 && CastleRaising::raising(*second); ++f) world.frame(1.0 / 60.0);
  EXPECT_FALSE(CastleRaising::raising(*second));
  EXPECT_TRUE(second->compare_tag(big->tag));
  EXPECT_EQ(second->get<CastleInfo>()->pieces, static_cast<int>(big->pieces.size()));
  // The count spans the whole world, so a piece of the first castle left standing, or placed after
  // its removal, would push it above one layout's number.
  EXPECT_EQ(pieces_standing(world), big->pieces.size()) << "nothing of the first is left";
}

}  // namespace
}  // namespace kb::test

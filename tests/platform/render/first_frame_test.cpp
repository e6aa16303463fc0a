// The first frames of a window and of an off-screen run: only the art a frame shows is waited
// for, and what it shows is never a one-pixel stand-in.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace kb {
namespace {

struct Scene {
  World world;
  RenderSystem& render = world.system<RenderSystem>();
  Scene() {
    render.set_assets_dir(KB_SOURCE_DIR "/assets");
    GameObject& cam = world.create_object("Cam");
    cam.set_tag("MainCamera");
    cam.add<Camera>().orthographic_size = 6;
    world.create_object("Plank").add<SpriteRenderer>().sprite = "wood_plank";
  }
  const SpriteFrame& frame(const char* sprite) {
    return render.sprites().frame(render.sprites().find(sprite));
  }
  void show(const char* sprite) {
    world.create_object(sprite).add<SpriteRenderer>().sprite = sprite;
  }
};

// A window's first frame is prepared before its renderer exists (the sprite files read beside
// the video system's start); the whole atlas is started only after that frame.
TEST(FirstFrame, PreparedBeforeTheRendererShowsItsOwnArtAndTheRestFollows) {
  Scene s;
  s.render.start_loading_sprites();
  s.render.prepare_first_frame(1280, 720);
  ASSERT_EQ(s.render.build_frame().size(), 1u);
  EXPECT_GT(s.frame("wood_plank").w, 100);  // the real art
  EXPECT_TRUE(s.render.sprites().partial());
  EXPECT_FALSE(s.render.sprites().rasterising());  // this frame had the processor to itself
  ASSERT_EQ(s.render.build_frame().size(), 1u);
  s.show("stone_column");
  ASSERT_EQ(s.render.build_frame().size(), 2u);
  EXPECT_FALSE(s.render.sprites().partial());  // the new sprite waited for the whole atlas
  EXPECT_GT(s.frame("stone_column").h, 1);
}

// Off-screen runs rasterise what their frames show, when they first show it, and nothing more.
TEST(FirstFrame, OffScreenRunsRasteriseOnlyWhatTheyShow) {
  Scene s;
  std::string error;
  ASSERT_TRUE(s.render.load_sprites(&error)) << error;
  s.render.set_screen_size(1280, 720);
  s.render.set_shown_art_only(true);
  ASSERT_EQ(s.render.build_frame().size(), 1u);
  EXPECT_GT(s.frame("wood_plank").w, 100);
  EXPECT_EQ(s.frame("stone_column").h, 1);
  ASSERT_LT(s.render.sprites().pages()[0].height, SpriteLibrary::kPageSize);  // a small page
  s.show("stone_column");
  ASSERT_EQ(s.render.build_frame().size(), 2u);
  EXPECT_GT(s.frame("stone_column").h, 1);
  EXPECT_GT(s.frame("wood_plank").w, 100);  // still drawn after the atlas was made again
  EXPECT_TRUE(s.render.sprites().partial());
  EXPECT_FALSE(s.render.sprites().rasterising());
}

}  // namespace
}  // namespace kb

// The first frames of a window and of an off-screen run: only the art a frame shows is waited
// for, and what it shows is never a one-pixel stand-in.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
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

// The software renderer keeps the part of the world's backdrop that did not change as one
// picture: a backdrop that moves, or one that comes back, is drawn as it is now, never stale.
TEST(SoftwareBackdrop, AKeptBackdropNeverShowsAStaleFrame) {
  SpriteLibrary lib;
  std::string error;
  ASSERT_TRUE(lib.add_svg("block",
                          "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                          "<rect width='100' height='100' fill='#FF0000'/></svg>",
                          false, &error))
      << error;
  lib.rasterise(100, 1);
  const SpriteFrame& f = lib.frame(lib.find("block"));
  auto target = RenderTarget::offscreen(64, 32, &error);
  ASSERT_TRUE(target) << error;
  auto block_at = [&](float x, int order) {
    DrawQuad q;
    q.order = order, q.texture = f.page, q.cx = x, q.cy = 16, q.w = q.h = 8;
    q.sx = static_cast<float>(f.x), q.sy = static_cast<float>(f.y);
    q.sw = static_cast<float>(f.w), q.sh = static_cast<float>(f.h);
    return q;
  };
  auto red_at = [&](const std::vector<DrawQuad>& quads, int x) {
    DrawList list;
    for (const DrawQuad& q : quads) list.add() = q;
    target->render(list, lib, Color::hex(0x0000FF));
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_TRUE(target->read_pixels(rgb, &w, &h));
    return rgb[(16 * static_cast<std::size_t>(w) + x) * 3] > 200;
  };
  const std::vector<DrawQuad> still{block_at(10, -10), block_at(30, -5), block_at(50, 0)};
  for (int frame = 0; frame < 3; ++frame) {  // drawn, then kept, then from the picture
    SCOPED_TRACE(frame);
    EXPECT_TRUE(red_at(still, 10));
    EXPECT_TRUE(red_at(still, 30));
    EXPECT_TRUE(red_at(still, 50));
  }
  std::vector<DrawQuad> moved = still;
  moved[1] = block_at(40, -5);  // the second backdrop quad moves
  EXPECT_TRUE(red_at(moved, 10));
  EXPECT_FALSE(red_at(moved, 30));
  EXPECT_TRUE(red_at(moved, 40));
  moved[0] = block_at(20, -10);  // then the first
  EXPECT_FALSE(red_at(moved, 10));
  EXPECT_TRUE(red_at(moved, 20));
  EXPECT_TRUE(red_at(still, 10));  // and back
  EXPECT_FALSE(red_at(still, 40));
}

}  // namespace
}  // namespace kb

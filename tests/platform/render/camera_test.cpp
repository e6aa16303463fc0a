// The camera's screen mapping (origin bottom-left, y up) and the art following the screen size.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace kb {
namespace {

TEST(Camera, ScreenAndWorldMapBothWays) {
  World w;
  w.system<RenderSystem>().set_screen_size(1280, 720);
  GameObject& o = w.create_object("Cam");
  o.transform().set_position({2, 1});
  auto& cam = o.add<Camera>();
  cam.orthographic_size = 5;
  EXPECT_FLOAT_EQ(cam.view_height(), 10);
  EXPECT_NEAR(cam.view_width(), 10 * 1280.0f / 720.0f, 1e-4f);
  Vec2 bl = cam.screen_to_world({0, 0});
  EXPECT_NEAR(bl.x, 2 - cam.view_width() / 2, 1e-4f);
  EXPECT_NEAR(bl.y, 1 - 5.0f, 1e-4f);
  Vec2 top = cam.screen_to_world({640, 720});
  EXPECT_NEAR(top.y, 6.0f, 1e-4f);  // y grows upwards on screen as in the world
  for (Vec2 p : {Vec2{0, 0}, Vec2{-3.5f, 2.25f}, Vec2{7, -4}}) {
    Vec2 back = cam.screen_to_world(cam.world_to_screen(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
  }
  cam.orthographic_size = 0;  // a broken zoom never divides by zero
  EXPECT_TRUE(cam.screen_to_world({10, 10}).finite());
}

TEST(RenderSystem, MainCameraIsTheTaggedOneAndArtFollowsTheScreen) {
  World w;
  auto& r = w.system<RenderSystem>();
  r.set_assets_dir(KB_SOURCE_DIR "/assets");
  std::string err;
  ASSERT_TRUE(r.load_sprites(&err)) << err;
  w.create_object("A").add<Camera>();
  GameObject& main = w.create_object("B");
  main.set_tag("MainCamera");
  auto& cam = main.add<Camera>();
  EXPECT_EQ(r.main_camera(), &cam);

  r.set_screen_size(1280, 720);
  r.set_closest_view_height(6);
  r.ensure_atlas();
  EXPECT_FLOAT_EQ(r.sprites().world_density(), 120.0f);
  r.set_screen_size(1920, 1080);  // a resize waits for the size to settle...
  r.ensure_atlas();
  EXPECT_FLOAT_EQ(r.sprites().world_density(), 120.0f);
  for (int i = 0; i < 15; ++i) w.frame(1.0 / 60);
  r.ensure_atlas();  // ...then the art is rasterised sharp for the new screen
  EXPECT_FLOAT_EQ(r.sprites().world_density(), 180.0f);

  // A sprite is drawn at its SVG size: 2 x 0.4 units for the plank at 90 px per unit.
  auto& s = w.create_object("Plank").add<SpriteRenderer>();
  s.sprite = "wood_plank";
  cam.orthographic_size = 6;
  const DrawList& list = r.build_frame();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NEAR(list.quads()[0].w, 180.0f, 0.01f);
  EXPECT_NEAR(list.quads()[0].h, 36.0f, 0.01f);
  s.enabled = false;
  EXPECT_EQ(r.build_frame().size(), 0u);
}

// A window's first frame has only its own sprites rasterised; the rest follow on other threads,
// and a later frame that shows a sprite not drawn yet waits for them rather than show nothing.
TEST(RenderSystem, QuickFirstFrameDrawsItsOwnSpritesAndNeverAPlaceholder) {
  World w;
  auto& r = w.system<RenderSystem>();
  r.set_assets_dir(KB_SOURCE_DIR "/assets");
  std::string err;
  ASSERT_TRUE(r.load_sprites(&err)) << err;
  r.set_screen_size(1280, 720);
  GameObject& cam = w.create_object("Cam");
  cam.set_tag("MainCamera");
  cam.add<Camera>().orthographic_size = 6;
  auto& plank = w.create_object("Plank").add<SpriteRenderer>();
  plank.sprite = "wood_plank";
  r.set_quick_first_frame(true);
  const DrawList& first = r.build_frame();
  ASSERT_EQ(first.size(), 1u);
  const SpriteFrame& drawn = r.sprites().frame(r.sprites().find("wood_plank"));
  EXPECT_GT(drawn.w, 100);  // the real art, not a one-pixel stand-in
  auto& column = w.create_object("Column").add<SpriteRenderer>();
  column.sprite = "stone_column";
  const DrawList& second = r.build_frame();
  ASSERT_EQ(second.size(), 2u);
  EXPECT_FALSE(r.sprites().partial());  // it waited for the whole atlas
  EXPECT_GT(r.sprites().frame(r.sprites().find("stone_column")).h, 1);
  EXPECT_FLOAT_EQ(r.sprites().world_density(), 120.0f);
}

}  // namespace
}  // namespace kb

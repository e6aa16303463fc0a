// The gallery drawn off-screen, checked for known colours at known places at two screen sizes:
// world art through the camera, interface art through the canvas scale.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "content/register.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/ui/canvas.h"

namespace kb {
namespace {

struct Rgb {
  int r, g, b;
};

class Shot {
 public:
  Shot(int w, int h) {
    register_all_content();
    DisplayOptions opt;
    opt.width = w;
    opt.height = h;
    opt.headless = true;
    opt.screenshot_path = "unused.png";
    opt.assets_dir = KB_SOURCE_DIR "/assets";
    std::string error;
    EXPECT_TRUE(install_headless_media(world, opt, &error)) << error;
    EXPECT_TRUE(world.open_scene("gallery"));
    for (int i = 0; i < 30; ++i) world.frame(1.0 / 60);
    auto& r = world.system<RenderSystem>();
    r.render_frame();
    EXPECT_TRUE(r.target()->read_pixels(rgb, &width, &height));
  }
  Rgb at_screen(Vec2 p) const {  // bottom-left origin
    int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const std::uint8_t* px = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {px[0], px[1], px[2]};
  }
  Rgb at_world(Vec2 w) {
    return at_screen(world.system<RenderSystem>().main_camera()->world_to_screen(w));
  }
  // Reference layout point; `from_right`/`from_top` measure from those edges.
  Rgb at_ui(Vec2 ref, bool from_right = false, bool from_top = false) {
    float k = world.system<RenderSystem>().ui_scale();
    Vec2 p = ref * k;
    if (from_right) p.x = width + p.x;
    if (from_top) p.y = height + p.y;
    return at_screen(p);
  }
  World world;
  std::vector<std::uint8_t> rgb;
  int width = 0, height = 0;
};

void expect_near(Rgb got, unsigned hex, int tolerance, const char* what) {
  Rgb want{static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
           static_cast<int>(hex & 0xFF)};
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

class GalleryShot : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GalleryShot, KnownColoursAtKnownPlaces) {
  auto [w, h] = GetParam();
  Shot s(w, h);
  ASSERT_EQ(s.width, w);
  ASSERT_EQ(s.height, h);
  // World art, through the camera: plank, stone column, iron beam, grass, earth, TNT.
  expect_near(s.at_world({-3.4f, 2.7f}), 0xB07A45, 12, "wood plank body");
  expect_near(s.at_world({1.2f, 1.95f}), 0x9AA0A6, 12, "stone column body");
  expect_near(s.at_world({-0.9f + 0.15f, 2.7f - 0.02f}), 0x5B6770, 14, "iron beam body");
  expect_near(s.at_world({0.3f, -2.35f}), 0x5FA347, 14, "grass");
  expect_near(s.at_world({-9.5f, -3.3f}), 0x7A5533, 14, "earth under the grass");
  expect_near(s.at_world({3.7f + 0.08f, 1.1f - 0.25f}), 0xD83A34, 20, "TNT barrel");
  // Sky between the clouds: blue over a light tone.
  Rgb sky = s.at_world({1.6f, 3.9f});
  EXPECT_GT(sky.b, 200);
  EXPECT_GT(sky.b, sky.r + 20);
  // Interface art, through the canvas scale: the Play button and the gold coin.
  expect_near(s.at_ui({960 - 680 + 120, 145 + 40}), 0x2F6FDB, 12, "Play button");
  expect_near(s.at_ui({-255 - 110 - 23, -125}, true, true), 0xF2B705, 24, "gold coin");
  // The dark 85 % panel over the ground keeps its tone.
  Rgb panel = s.at_ui({960 + 250, 145 + 85});
  EXPECT_LT(panel.r, 60);
  EXPECT_LT(panel.g, 70);
  EXPECT_LT(panel.b, 80);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GalleryShot,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}));

TEST(Screenshot, WritesAPngOfTheScreenSize) {
  Shot s(640, 360);
  const std::string path = KB_BINARY_DIR "/gallery_test_shot.png";
  std::filesystem::remove(path);
  std::string error;
  ASSERT_TRUE(save_screenshot(s.world, path, &error)) << error;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char head[24];
  ASSERT_EQ(std::fread(head, 1, 24, f), 24u);
  std::fclose(f);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 640);
  EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 360);
}

TEST(Screenshot, UnwritablePathIsAnErrorNotACrash) {
  Shot s(320, 180);
  std::string error;
  EXPECT_FALSE(save_screenshot(s.world, "/nonexistent-folder/x/shot.png", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

// The real window loop, on SDL's dummy video and audio drivers: it runs its frames, writes the
// screenshot at the asked frame and exits cleanly.
TEST(WindowedRun, DummyDriversRunTheLoopAndTakeAScreenshot) {
  const char* bin = std::getenv("KB_BIN");
  if (!bin) GTEST_SKIP() << "run through ctest (KB_BIN names the game)";
  const std::string shot = KB_BINARY_DIR "/windowed_gallery.png";
  std::filesystem::remove(shot);
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + bin +
                          "' --scene gallery --window 480x270 --frames 20 --at-frame 12"
                          " --screenshot '" +
                          shot + "' 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
}  // namespace kb

// Castle pictures: the preview command draws one layout on its landscape, and the shop's
// pictures fit the castle into their frame without cutting anything off.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "content/castles/castle_picture.h"
#include "content_fixture.h"
#include "platform/render/sprite_atlas.h"

namespace kb {
namespace {

int run(const std::string& args) {
  const char* bin = std::getenv("KB_BIN");
  const std::string cmd =
      std::string(bin ? bin : KB_BINARY_DIR "/keepbreaker") + " " + args + " >/dev/null 2>&1";
  const int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(Preview, TheCommandDrawsOneCastleAndRefusesUnknownOnes) {
  namespace fs = std::filesystem;
  // A folder of this run's own: test runs of several checkouts may share /tmp.
  std::string pattern = (fs::temp_directory_path() / "kb-preview-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const fs::path shot = dir / "cannon_3.png";
  const fs::path data = dir / "data";
  EXPECT_EQ(run("--headless --castle cannon_3 --screenshot " + shot.string() + " --data-dir " +
                data.string()),
            0);
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 20000u);  // a picture, not an empty screen
  EXPECT_EQ(run("--headless --castle no_such_castle --data-dir " + data.string()), 2);
  EXPECT_EQ(run("--headless --castle cannon_1 --scene gallery"), 2);
  fs::remove_all(dir);

  std::string error;
  auto o = parse_options({"--headless", "--castle", "cannon_2"}, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->scene, "preview");
  EXPECT_EQ(o->frames, 30);  // a preview ends by itself
}

// Drawn at the interface's own size, the picture keeps a clear border on every side and shows
// the castle in between.
TEST(Preview, ShopPicturesFitTheirFrameWithAMargin) {
  const ContentCatalogue& c = test::loaded_content();
  for (const char* name : {"cannon_1", "cannon_8", "enemy_sample_5"}) {
    SCOPED_TRACE(name);
    const CastleLayout* layout = c.castle(name);
    ASSERT_NE(layout, nullptr);
    const float w = 680, h = 408, margin = 24;
    SpriteLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.add_svg("picture", castle_picture_svg(*layout, c.assets_dir, w, h, margin),
                            true, &error))
        << error;
    lib.rasterise(100.0f, 1.0f);
    const SpriteFrame& f = lib.frame(lib.find("picture"));
    ASSERT_EQ(f.w, static_cast<int>(w));
    ASSERT_EQ(f.h, static_cast<int>(h));
    const AtlasPage& page = lib.pages()[static_cast<std::size_t>(f.page)];
    auto alpha = [&](int x, int y) {
      const std::uint32_t px = page.pixels[static_cast<std::size_t>(f.y + y) * page.width +
                                           static_cast<std::size_t>(f.x + x)];
      return (px >> 24) & 0xFF;
    };
    int border = 0, inside = 0;
    const int edge = static_cast<int>(margin * 0.3f);
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) {
        const bool on_border = x < edge || y < edge || x >= f.w - edge || y >= f.h - edge;
        if (alpha(x, y) > 8) (on_border ? border : inside)++;
      }
    EXPECT_EQ(border, 0) << "the castle reaches the frame's edge";
    EXPECT_GT(inside, static_cast<int>(w * h * 0.08f)) << "the castle fills its frame";
  }
}

}  // namespace
}  // namespace kb

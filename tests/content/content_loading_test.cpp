// The game reads its content on a thread of its own while the window opens, and each castle
// layout when it is first needed: what it puts in place is what a direct read of everything
// gives, refusals included, whichever call meets it first.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/catalogue.h"
#include "content_fixture.h"
#include "platform/core/world.h"

namespace kb {
namespace {

TEST(ContentLoading, ABackgroundReadPutsInPlaceWhatADirectReadGives) {
  namespace fs = std::filesystem;
  register_all_content();
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const fs::path dir = fs::temp_directory_path() / ("kb_content_loading-" + std::to_string(stamp));
  fs::remove_all(dir);
  fs::copy(test::assets(), dir, fs::copy_options::recursive);
  std::ofstream(dir / "castles" / "broken.json") << "{\"side\": \"enemy\", \"pieces\": [";
  struct Way {
    const char* name;
    std::function<bool()> load;
    bool castles_read;  // every layout read (and the broken one refused) when it returns
  };
  const std::string d = dir.string();
  const Way ways[] = {
      {"read directly", [&] { return load_content(d); }, true},
      {"read directly, castles when needed",
       [&] { return load_content(d, CastleReading::WhenNeeded); }, false},
      {"started, then finished",
       [&] {
         start_loading_content(d);
         return finish_loading_content();
       },
       false},
      {"started, then looked at",
       [&] {
         start_loading_content(d);
         return content().errors.empty();
       },
       false},
  };
  set_log_quiet(true);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    EXPECT_EQ(way.load(), !way.castles_read);
    const ContentCatalogue& c = content();
    EXPECT_EQ(c.errors.size(), way.castles_read ? 1u : 0u);
    EXPECT_EQ(c.assets_dir, d);
    EXPECT_TRUE(c.sprite_exists("wood_plank"));
    World world;
    EXPECT_NE(world.spawn(castle_template("cannon_1")), nullptr);
    EXPECT_EQ(world.spawn(castle_template("broken")), nullptr);
    EXPECT_EQ(world.spawn(castle_template("no_such_castle")), nullptr);
    EXPECT_TRUE(c.castle("cannon_1"));
    EXPECT_FALSE(c.castle("broken"));
    // The refusal is known (once) as soon as the layout was asked for, and reading the rest
    // finds nothing more.
    ASSERT_EQ(c.errors.size(), 1u);
    EXPECT_NE(c.errors[0].find("broken.json"), std::string::npos) << c.errors[0];
    if (!way.castles_read) {
      EXPECT_LT(c.castles.size(), c.castle_files.size());
    }
    EXPECT_FALSE(read_every_castle());
    EXPECT_EQ(c.errors.size(), 1u);
    EXPECT_EQ(c.castles.size() + 1, c.castle_files.size());
    EXPECT_TRUE(load_content(test::assets()));  // back to the real content
  }
  set_log_quiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kb

// The game reads its content on a thread of its own while the window opens: what it puts in
// place is what a direct read gives, refusals included, whichever call meets it first.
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
  };
  const std::string d = dir.string();
  const Way ways[] = {
      {"read directly", [&] { return load_content(d); }},
      {"started, then finished",
       [&] {
         start_loading_content(d);
         return finish_loading_content();
       }},
      {"started, then looked at",
       [&] {
         start_loading_content(d);
         return content().errors.empty();
       }},
  };
  set_log_quiet(true);
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    EXPECT_FALSE(way.load());
    const ContentCatalogue& c = content();
    ASSERT_EQ(c.errors.size(), 1u);
    EXPECT_NE(c.errors[0].find("broken.json"), std::string::npos) << c.errors[0];
    EXPECT_EQ(c.assets_dir, d);
    EXPECT_TRUE(c.castle("cannon_1"));
    EXPECT_FALSE(c.castle("broken"));
    EXPECT_TRUE(c.sprite_exists("wood_plank"));
    World world;
    EXPECT_NE(world.spawn(castle_template("cannon_1")), nullptr);
    EXPECT_EQ(world.spawn(castle_template("broken")), nullptr);
    EXPECT_TRUE(load_content(test::assets()));  // back to the real content
  }
  set_log_quiet(false);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kb

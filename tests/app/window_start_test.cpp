// A window's start on a virtual X screen (Xvfb), where OpenGL is Mesa's software rasteriser: the
// first frame is drawn by the software renderer into the window's surface, the OpenGL renderer
// takes over after it, and the frames after the change still show the scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run_game.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(WindowStart, TheRendererThatTakesOverAfterTheFirstFrameShowsTheScene) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xvfb-run (tools/deps.sh --test installs it)";
  const fs::path dir = fs::path(KB_BINARY_DIR) / ("window_start_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path first = dir / "first.png", later = dir / "later.png", log = dir / "log";
  // Frame 1 comes from the first renderer; frame 12 from the one made after it was shown.
  // Under the sanitizers: Mesa's driver keeps allocations to the end and is unloaded before the
  // leak report, so its stacks cannot be named in a suppression; leaks are looked for elsewhere.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string sanitizer =
      asan ? " ASAN_OPTIONS='" + std::string(asan) + ":detect_leaks=0'" : std::string();
  // Each run looks for a free X display from a number of its own: two test runs at once (two
  // build trees) starting from the same one could both take it and one would wait forever. The
  // time limit turns any stall into a failure with the log, well before ctest's own limit.
  const std::string display_from = std::to_string(100 + getpid() % 800);
  auto run = [&](const fs::path& shot, int frame) {
    return std::system(("timeout 240 xvfb-run -a -n " + display_from +
                        " -s '-screen 0 1024x768x24 -nolisten tcp' env" + sanitizer +
                        " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy '" + test::game_binary() +
                        "' --scene gallery --window 480x270 --frames 16 " + "--at-frame " +
                        std::to_string(frame) + " --screenshot '" + shot.string() +
                        "' --data-dir '" + (dir / "data").string() + "' 2>>'" + log.string() + "'")
                           .c_str());
  };
  ASSERT_EQ(run(first, 1), 0) << read_all(log);
  ASSERT_EQ(run(later, 12), 0) << read_all(log);
  const std::string text = read_all(log);
  EXPECT_NE(text.find("first frame drawn"), std::string::npos) << text;
  // Without a graphics card the OpenGL renderer is made after the first frame (or, without
  // OpenGL, the software one stays); with one it is made first. Each way the game says so.
  EXPECT_TRUE(text.find("renderer made after the first frame") != std::string::npos ||
              text.find("the software renderer stays") != std::string::npos ||
              fs::exists("/dev/dri"))
      << text;
  // A blank or black picture of this size compresses to a few hundred bytes; the gallery's art
  // takes tens of kilobytes.
  for (const fs::path& shot : {first, later}) {
    SCOPED_TRACE(shot.string());
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 10000u);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kb

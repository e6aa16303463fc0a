#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kb {

// Everything the command line can say (see the README).
struct AppOptions {
  bool headless = false;
  long long frames = -1;
  std::uint64_t seed = 0;
  bool seed_given = false;
  std::string scene;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string clock;
  std::string data_dir;
  std::string screenshot;
  long long at_frame = -1;
  std::string input;
  std::string ads = "house";  // none | instant | house
  std::string castle;         // the layout the preview scene shows
  bool help = false;
  bool version = false;
};

// Parses the options after the program name; on a usage error returns nullopt and sets *error.
std::optional<AppOptions> parse_options(const std::vector<std::string>& args, std::string* error);

int app_main(int argc, char** argv);

}  // namespace kb

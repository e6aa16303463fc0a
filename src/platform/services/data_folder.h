#pragma once
// The app's persistent data folder: $XDG_DATA_HOME/keepbreaker (by default
// ~/.local/share/keepbreaker), or the folder given with --data-dir. It is created on the first
// save, not when it is asked for.
#include <string>
#include <string_view>

namespace kb {

class DataFolder {
 public:
  // The folder without a trailing slash (the root folder stays "/").
  static std::string path();
  // The folder followed by "/" and the file name, never with a doubled slash.
  static std::string file(std::string_view name);
  // --data-dir; an empty string goes back to the XDG default.
  static void set_override(std::string folder);
  // The default from the environment, ignoring any override.
  static std::string xdg_default();
};

}  // namespace kb

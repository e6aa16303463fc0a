#pragma once
// The app's persistent data folder: $XDG_DATA_HOME/keepbreaker (by default
// ~/.local/share/keepbreaker), or the folder given with --data-dir. It is created on the first
// save, not when it is asked for.
#include <string>
#include <string_view>

namespace kb {

class World;

class DataFolder {
 public:
  // The XDG default.
  DataFolder() = default;
  // A chosen folder (--data-dir); an empty string means the XDG default.
  explicit DataFolder(std::string folder) : chosen_(std::move(folder)) {}

  // The folder without a trailing slash (the root folder stays "/").
  std::string path() const;
  // The folder followed by "/" and the file name, never with a doubled slash.
  std::string file(std::string_view name) const;
  // The default from the environment, ignoring any chosen folder.
  static std::string xdg_default();

 private:
  std::string chosen_;
};

// The data folder of the world's services (the XDG default when none was given).
const DataFolder& data_folder(World& world);

}  // namespace kb

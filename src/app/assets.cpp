#include "app/assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kb {

namespace {

namespace fs = std::filesystem;

// A folder that holds the game's assets (its string table is the sign).
bool holds_assets(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "strings" / "strings.json", ec);
}

}  // namespace

std::string assets_folder_for(const std::string& executable) {
  if (!executable.empty()) {
    const fs::path bin = fs::path(executable).parent_path();
    // A self-contained folder (the binary beside its assets), then an installed tree (the
    // binary in .../bin, the assets in .../share/keepbreaker).
    for (const fs::path& dir : {bin / "assets", bin / ".." / "share" / "keepbreaker" / "assets"})
      if (holds_assets(dir)) return fs::weakly_canonical(dir).string();
  }
  return KB_ASSETS_DIR;  // the source tree the binary was built from
}

std::string assets_dir() {
  if (const char* env = std::getenv("KEEPBREAKER_ASSETS"); env && *env) return env;
  static const std::string found = [] {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return assets_folder_for(ec ? std::string() : self.string());
  }();
  return found;
}

}  // namespace kb

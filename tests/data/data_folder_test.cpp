/*
 * Checks how DataFolder picks its path from HOME, XDG_DATA_HOME or an explicit folder, and how it
 * joins file names to it, with the environment changed only for the length of a scope.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/services/data_folder.h"

namespace kb {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may go stale once the variable is
    // changed; old_ stays empty if it was unset.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsXdgAndTheOverrideWithoutDoubledSlashes) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder().path(), "/home/player/.local/share/keepbreaker");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg/");
    EXPECT_EQ(DataFolder().path(), "/data/xdg/keepbreaker");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // the XDG rules ignore relative paths
    EXPECT_EQ(DataFolder().path(), "/home/player/.local/share/keepbreaker");
  }
  const std::pair<const char*, const char*> overrides[] = {
      {"/saves", "/saves/datossfhy.dagoficialalfa"},
      {"/saves/", "/saves/datossfhy.dagoficialalfa"},
      {"/saves///", "/saves/datossfhy.dagoficialalfa"},
      {"/", "/datossfhy.dagoficialalfa"},
      {"rel", "rel/datossfhy.dagoficialalfa"},
  };
  for (auto [dir, file] : overrides)
    EXPECT_EQ(DataFolder(dir).file("datossfhy.dagoficialalfa"), file) << dir;
  // An empty override counts as none. XDG_DATA_HOME is back to the process's own value here, so
  // the expected path is computed, not spelled out.
  EXPECT_EQ(DataFolder("").path(), DataFolder::xdg_default());
}

}  // namespace
}  // namespace kb

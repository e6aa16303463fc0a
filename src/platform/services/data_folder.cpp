/*
 * Works out where the app's files live, as plain path strings. A folder given to the constructor
 * wins; otherwise the environment is read afresh on each call, XDG_DATA_HOME first and then the
 * home folder. No folder is created here.
 */
#include "platform/services/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/core/world.h"

namespace kb {

namespace {

// Stops at one character, so "///" becomes "/" and not an empty path.
std::string without_trailing_slashes(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// a + "/" + b with exactly one slash between them.
std::string join(std::string a, std::string_view b) {
  a = without_trailing_slashes(std::move(a));
  if (a.empty() || a.back() != '/') a += '/';
  a += b;
  return a;
}

std::string home_folder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  // No usable HOME (a service account, a stripped environment): ask the user database.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd pw{};
  passwd* found = nullptr;
  // A user with no entry also returns 0, with found left null, so both are checked. pw_dir points
  // into buf and is copied into the result before buf goes away.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  // Last resort: a path relative to the working directory.
  return ".";
}

}  // namespace

std::string DataFolder::xdg_default() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return join(xdg, "keepbreaker");
  return join(home_folder(), ".local/share/keepbreaker");
}

std::string DataFolder::path() const {
  return chosen_.empty() ? xdg_default() : without_trailing_slashes(chosen_);
}

std::string DataFolder::file(std::string_view name) const {
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  return join(path(), name);
}

const DataFolder& data_folder(World& world) {
  auto& f = world.services().data_folder;
  if (!f) f = std::make_shared<DataFolder>();
  return *f;
}

}  // namespace kb

#pragma once
// The key-value settings store: one text file in the data folder, "key=value" a line, written
// atomically (temporary file, flush, rename) on every change, so a crash never leaves half a file.
// A damaged line is skipped with a log line; the rest of the file still counts. A file over the
// size limit is kept aside like a damaged save; one that cannot be opened (no permission, not a
// regular file) is left alone and never written over in that run.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

class SettingsStore {
 public:
  // A store kept in `file_path`, read at once (a missing file is an empty store).
  explicit SettingsStore(std::string file_path);

  bool has(std::string_view key) const;
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;
  // Numbers that do not read as numbers (or are not finite) give the fallback.
  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;

  // Each change is written to the file at once; false (and a log line) when writing failed, in
  // which case the value still holds for this run. Keys are letters, digits, '_', '.', '-'.
  bool set_string(std::string_view key, std::string_view value);
  bool set_int(std::string_view key, int value);
  bool set_float(std::string_view key, float value);
  bool remove(std::string_view key);

  const std::string& file_path() const { return path_; }
  void reload();

  static bool valid_key(std::string_view key);
  static constexpr std::size_t kMaxValueLength = 4096;
  static constexpr std::size_t kMaxFileSize = 1 << 20;

 private:
  bool save() const;
  std::string path_;
  bool blocked_ = false;  // the file there cannot be read: changes stay in memory
  std::map<std::string, std::string, std::less<>> values_;
};

class DataFolder;
class World;

inline constexpr const char* kSettingsFileName = "settings.cfg";
// The settings file of a data folder.
std::string settings_file(const DataFolder& folder);
// The settings of the world's services (by default the data folder's "settings.cfg", read on
// first use).
SettingsStore& settings(World& world);

}  // namespace kb

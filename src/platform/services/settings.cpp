/*
 * Keeps settings in a sorted map that mirrors a small text file. The constructor loads the file
 * through reload(), getters answer from the map alone, and each accepted change updates the map
 * and then rewrites the whole file through save(). When the existing file can be neither read nor
 * moved aside, blocked_ stops saving while the map goes on working. The path is fixed at
 * construction, so the world's data folder must be chosen before the first call to settings().
 */
#include "platform/services/settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/atomic_file.h"
#include "platform/services/data_folder.h"

namespace kb {
namespace {

// Keeps a value on one line. The backslash must be escaped too: a value holding a backslash
// followed by n would otherwise read back as a line break. An '=' needs no escape, since reload()
// splits at the first one and keys cannot contain it.
std::string escape(std::string_view v) {
  std::string out;
  for (char c : v) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

// Reverses escape(). A lone backslash at the end or an unknown escape gives false with out partly
// filled, so the caller must not use it then.
bool unescape(std::string_view v, std::string* out) {
  out->clear();
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\') {
      *out += v[i];
      continue;
    }
    if (++i >= v.size()) return false;
    if (v[i] == '\\') {
      *out += '\\';
    } else if (v[i] == 'n') {
      *out += '\n';
    } else if (v[i] == 'r') {
      *out += '\r';
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string file_path) : path_(std::move(file_path)) {
  reload();
}

// Leaving out '=', '#' and line breaks is what lets a key be written without escaping and never be
// taken for a comment.
bool SettingsStore::valid_key(std::string_view key) {
  if (key.empty() || key.size() > 128) return false;
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'))
      return false;
  return true;
}

// Starts from nothing, so changes that could not be saved are lost, and a block from an earlier
// read is lifted if the file is readable now.
void SettingsStore::reload() {
  values_.clear();
  blocked_ = false;
  std::vector<std::uint8_t> bytes;
  std::string error;
  switch (read_regular_file(path_, kMaxFileSize, bytes, error)) {
    case ReadStatus::Missing:
      // Not blocked: the first save creates the file.
      return;
    case ReadStatus::Unusable:
      // Whatever it is, it is not ours to replace.
      blocked_ = true;
      log_warn("settings file ", path_, " cannot be opened (", error,
               "); using the defaults, and changes are not saved");
      return;
    case ReadStatus::TooLarge: {
      // An empty result means the move failed and the file is still in place, so saving is blocked
      // to protect it. After a successful move the path is free, and the next change starts a new
      // file.
      const std::string kept = move_aside(path_, "damaged");
      if (kept.empty()) {
        blocked_ = true;
        log_warn("settings file ", path_, " is ", error,
                 " and could not be moved aside; using the defaults, and changes are not saved");
      } else {
        log_warn("settings file ", path_, " is ", error, "; it was kept as ", kept,
                 " and the defaults apply");
      }
      return;
    }
    case ReadStatus::Ok:
      break;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  int number = 0;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++number;
    // Accepts files with Windows line ends. A carriage return that belongs to a value is stored
    // escaped, so it is not lost here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    std::string value;
    // The missing '=' must be tested first, because the later checks use eq as a position. Length
    // is measured after unescaping, the same measure set_string() uses.
    if (eq == std::string_view::npos || !valid_key(line.substr(0, eq)) ||
        !unescape(line.substr(eq + 1), &value) || value.size() > kMaxValueLength) {
      log_warn("settings file ", path_, " line ", number, " is not key=value; skipped");
      continue;
    }
    // When a key appears twice, the later line wins.
    values_[std::string(line.substr(0, eq))] = std::move(value);
  }
}

bool SettingsStore::has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

int SettingsStore::get_int(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  int v = 0;
  const auto& s = it->second;
  auto [p, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must fill the whole value: "12px", " 12", an empty value and one too large for int
  // all give the fallback.
  return err == std::errc() && p == s.data() + s.size() ? v : fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  float v = 0;
  const auto& s = it->second;
  auto [p, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", hence the extra check.
  return err == std::errc() && p == s.data() + s.size() && std::isfinite(v) ? v : fallback;
}

bool SettingsStore::set_string(std::string_view key, std::string_view value) {
  if (!valid_key(key) || value.size() > kMaxValueLength) {
    log_warn("setting '", key, "' refused: bad key or value too long");
    return false;
  }
  // Stored before saving, so the new value holds for this run even when save() returns false. A
  // refused key or value leaves the old one in place.
  values_[std::string(key)] = std::string(value);
  return save();
}

bool SettingsStore::set_int(std::string_view key, int value) {
  return set_string(key, std::to_string(value));
}

bool SettingsStore::set_float(std::string_view key, float value) {
  if (!std::isfinite(value)) return false;
  char buf[32];
  // Writes the shortest text that reads back as the same float, whatever the locale. It adds no
  // terminating zero, so the length comes from p.
  auto [p, err] = std::to_chars(buf, buf + sizeof buf, value);
  if (err != std::errc()) return false;
  return set_string(key, std::string_view(buf, static_cast<std::size_t>(p - buf)));
}

bool SettingsStore::remove(std::string_view key) {
  auto it = values_.find(key);
  // Removing an absent key succeeds without touching the file.
  if (it == values_.end()) return true;
  values_.erase(it);
  return save();
}

bool SettingsStore::save() const {
  if (blocked_) return false;  // said once, when the file was read
  std::string text = "# Keepbreaker settings\n";
  // The file is rebuilt from the map in key order, so comments and skipped lines from the old file
  // do not survive a save.
  for (const auto& [k, v] : values_) text += k + "=" + escape(v) + "\n";
  std::string error;
  AtomicWriteOptions how;
  // The data folder may not exist before the first save.
  how.create_folder = true;
  if (!write_file_atomic(path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                         error, how)) {
    log_warn("cannot write the settings file ", path_, ": ", error);
    return false;
  }
  return true;
}

std::string settings_file(const DataFolder& folder) {
  return folder.file(kSettingsFileName);
}

SettingsStore& settings(World& world) {
  auto& s = world.services().settings;
  if (!s) s = std::make_shared<SettingsStore>(settings_file(data_folder(world)));
  return *s;
}

}  // namespace kb

#include "platform/services/settings.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/data_folder.h"

namespace kb {
namespace {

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

bool SettingsStore::valid_key(std::string_view key) {
  if (key.empty() || key.size() > 128) return false;
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'))
      return false;
  return true;
}

void SettingsStore::reload() {
  values_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  const auto size = std::filesystem::file_size(path_, ec);
  if (ec || size > kMaxFileSize) {
    log_warn("settings file ", path_, " is unreadable or too large; using the defaults");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    log_warn("cannot open the settings file ", path_, "; using the defaults");
    return;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    std::string value;
    if (eq == std::string::npos || !valid_key(std::string_view(line).substr(0, eq)) ||
        !unescape(std::string_view(line).substr(eq + 1), &value) ||
        value.size() > kMaxValueLength) {
      log_warn("settings file ", path_, " line ", number, " is not key=value; skipped");
      continue;
    }
    values_[line.substr(0, eq)] = std::move(value);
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
  return err == std::errc() && p == s.data() + s.size() ? v : fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  float v = 0;
  const auto& s = it->second;
  auto [p, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  return err == std::errc() && p == s.data() + s.size() && std::isfinite(v) ? v : fallback;
}

bool SettingsStore::set_string(std::string_view key, std::string_view value) {
  if (!valid_key(key) || value.size() > kMaxValueLength) {
    log_warn("setting '", key, "' refused: bad key or value too long");
    return false;
  }
  values_[std::string(key)] = std::string(value);
  return save();
}

bool SettingsStore::set_int(std::string_view key, int value) {
  return set_string(key, std::to_string(value));
}

bool SettingsStore::set_float(std::string_view key, float value) {
  if (!std::isfinite(value)) return false;
  char buf[32];
  auto [p, err] = std::to_chars(buf, buf + sizeof buf, value);
  if (err != std::errc()) return false;
  return set_string(key, std::string_view(buf, static_cast<std::size_t>(p - buf)));
}

bool SettingsStore::remove(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return true;
  values_.erase(it);
  return save();
}

bool SettingsStore::save() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string text = "# Keepbreaker settings\n";
  for (const auto& [k, v] : values_) text += k + "=" + escape(v) + "\n";
  const std::string tmp = path_ + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_warn("cannot write the settings file ", tmp, ": ", std::strerror(errno));
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path_.c_str()) != 0) ok = false;
  if (!ok) {
    log_warn("cannot write the settings file ", path_, ": ", std::strerror(errno));
    ::unlink(tmp.c_str());
  }
  return ok;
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

#include "data/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/log.h"

namespace kb {

namespace {

std::string errno_text(int e) {
  return std::strerror(e);
}

std::string parent_folder(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool write_all(int fd, const std::uint8_t* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool fsync_folder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
  ::close(fd);
  return ok;
}

// Writes bytes to a new file and flushes it to disk.
bool write_synced(const std::string& path, std::span<const std::uint8_t> bytes,
                  std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path + ": " + errno_text(errno);
    return false;
  }
  bool ok = write_all(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  int e = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) error = "cannot write " + path + ": " + errno_text(e);
  return ok;
}

bool is_regular_file(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Keeps the current save as the backup. The backup is first made under a temporary name, so
// that at every instant the save itself and a whole backup exist.
bool keep_backup(const std::string& path, std::string& error) {
  if (!is_regular_file(path)) return true;  // first save: nothing to keep
  const std::string bak = backup_path(path);
  const std::string bak_tmp = bak + ".tmp";
  ::unlink(bak_tmp.c_str());
  if (::link(path.c_str(), bak_tmp.c_str()) != 0) {
    // No hard links here (some removable file systems): copy instead.
    std::vector<std::uint8_t> old;
    if (!read_file_limited(path, std::size_t{64} << 20, old, error)) return false;
    if (!write_synced(bak_tmp, old, error)) return false;
  }
  if (::rename(bak_tmp.c_str(), bak.c_str()) != 0) {
    error = "cannot keep the backup " + bak + ": " + errno_text(errno);
    ::unlink(bak_tmp.c_str());
    return false;
  }
  return true;
}

std::string local_stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Moves an unreadable file aside, never over another file. Returns the new name, or "" if the
// file could not be moved.
std::string move_aside(const std::string& path) {
  const std::string base = path + ".damaged-" + local_stamp();
  std::string target = base;
  for (int n = 2; exists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
  if (exists(target) || ::rename(path.c_str(), target.c_str()) != 0) return "";
  fsync_folder(parent_folder(path));
  return target;
}

// One attempt at one file: true when it holds a readable record.
bool try_load(const std::string& path, SaveLoad& out, const char* what) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (read_file_limited(path, nrbf::kMaxInputBytes, bytes, error)) {
    if (auto record = Datosaguardar::from_bytes(bytes, error)) {
      out.record = std::move(*record);
      return true;
    }
  }
  std::string kept = move_aside(path);
  if (kept.empty()) {
    log_error("the ", what, " ", path, " cannot be read (", error,
              ") and could not be moved aside; it is left where it is");
    out.damaged_kept_at.push_back(path);
  } else {
    log_error("the ", what, " ", path, " cannot be read (", error, "); it was kept as ", kept);
    out.damaged_kept_at.push_back(kept);
  }
  return false;
}

}  // namespace

std::string backup_path(const std::string& path) {
  return path + ".bak";
}

bool read_file_limited(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                       std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open: " + errno_text(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "not a regular file";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    ::close(fd);
    error = "larger than " + std::to_string(limit) + " bytes";
    return false;
  }
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // Read one byte beyond the expected size, so a file that grew meanwhile is noticed.
  std::uint8_t extra;
  for (;;) {
    ssize_t r =
        got < out.size() ? ::read(fd, out.data() + got, out.size() - got) : ::read(fd, &extra, 1);
    if (r < 0) {
      if (errno == EINTR) continue;
      error = "cannot read: " + errno_text(errno);
      ::close(fd);
      return false;
    }
    if (r == 0) break;
    if (got >= out.size()) {
      ::close(fd);
      error = "changed while being read";
      return false;
    }
    got += static_cast<std::size_t>(r);
  }
  ::close(fd);
  out.resize(got);
  return true;
}

SaveLoad load_save_file(const std::string& path) {
  SaveLoad out;
  if (exists(path) && try_load(path, out, "save file")) {
    out.source = SaveLoad::Source::Main;
    return out;
  }
  const std::string bak = backup_path(path);
  if (exists(bak) && try_load(bak, out, "backup save file")) {
    out.source = SaveLoad::Source::Backup;
    log_warn("loaded the backup save file ", bak);
  }
  return out;
}

bool write_save_file(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string& error) {
  const std::string folder = parent_folder(path);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create the folder " + folder + ": " + ec.message();
    return false;
  }
  const std::string tmp = path + ".tmp";
  if (!write_synced(tmp, bytes, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (!keep_backup(path, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + errno_text(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (!fsync_folder(folder)) {
    // The new file is in place; only its durability across a power cut is in doubt.
    error = "cannot flush the folder " + folder + ": " + errno_text(errno);
    return false;
  }
  return true;
}

}  // namespace kb

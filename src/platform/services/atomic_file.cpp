#include "platform/services/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/log.h"

namespace kb {

namespace {

constexpr const char* kTempMark = ".tmp-";
constexpr int kNameAttempts = 100;

std::string errno_text(int e) {
  return std::strerror(e);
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

// "<path>.tmp-<pid>-<16 hex digits>": the process id tells a later run whose temporary it is;
// the rest is drawn at random, so that nobody can plant something at the name beforehand.
std::string temporary_name(const std::string& path) {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t r = 0;
  if (::getrandom(&r, sizeof r, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof r))
    r = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  r ^= ++counter * 0x9E3779B97F4A7C15ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(r));
  return path + kTempMark + std::to_string(::getpid()) + "-" + hex;
}

// Creates a new file for writing under a fresh temporary name beside `path`. Never opens
// anything that was already there (a planted file, a link, a FIFO): such a name is skipped.
int create_temporary(const std::string& path, std::string& tmp, std::string& error) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    tmp = temporary_name(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) {
      error = "cannot create " + tmp + ": " + errno_text(errno);
      return -1;
    }
  }
  error = "cannot create a temporary file beside " + path + ": every name tried is taken";
  return -1;
}

// Writes `bytes` into a new temporary file beside `path`; returns its name, or "".
std::string write_temporary(const std::string& path, std::span<const std::uint8_t> bytes,
                            bool durable, std::string& error) {
  std::string tmp;
  int fd = create_temporary(path, tmp, error);
  if (fd < 0) return "";
  bool ok = write_all(fd, bytes.data(), bytes.size()) && (!durable || ::fsync(fd) == 0);
  int e = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    e = errno;
  }
  if (!ok) {
    error = "cannot write " + tmp + ": " + errno_text(e);
    ::unlink(tmp.c_str());
    return "";
  }
  return tmp;
}

// Keeps the file at `path` as its backup. The backup is first made under a temporary name, so
// that at every instant the file itself and a whole backup exist.
bool keep_backup(const std::string& path, bool durable, std::string& error) {
  struct stat st {};
  // Only a regular file is kept: there is nothing to keep on the first save, and the target of a
  // symbolic link stays untouched anyway.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  const std::string bak = backup_path(path);
  struct stat bst {};
  if (::lstat(bak.c_str(), &bst) == 0 && !S_ISREG(bst.st_mode) && !S_ISLNK(bst.st_mode)) {
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
      log_warn("the backup ", bak, " is not a regular file; it is left alone and not renewed");
    return true;
  }
  std::string tmp;
  bool linked = false;
  for (int attempt = 0; attempt < kNameAttempts && !linked; ++attempt) {
    tmp = temporary_name(bak);
    if (::link(path.c_str(), tmp.c_str()) == 0) {
      linked = true;
    } else if (errno != EEXIST) {
      break;
    }
  }
  if (!linked) {
    // No hard links here (some removable file systems): copy instead.
    std::vector<std::uint8_t> old;
    if (read_regular_file(path, std::size_t{64} << 20, old, error) != ReadStatus::Ok) return false;
    tmp = write_temporary(bak, old, durable, error);
    if (tmp.empty()) return false;
  }
  if (::rename(tmp.c_str(), bak.c_str()) != 0) {
    error = "cannot keep the backup " + bak + ": " + errno_text(errno);
    ::unlink(tmp.c_str());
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

// Renames `from` to `to` unless `to` exists, atomically where the file system allows it.
bool rename_no_replace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0;
  if (errno == EEXIST) return false;
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// The process id in a temporary's name "<file>.tmp-<pid>-<16 hex digits>", or 0.
pid_t temporary_owner(std::string_view name) {
  const auto mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  std::string_view rest = name.substr(mark + std::strlen(kTempMark));
  const auto dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 >= rest.size()) return 0;
  long long pid = 0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc() || p != rest.data() + dash || pid <= 0) return 0;
  const std::string_view tail = rest.substr(dash + 1);
  if (tail.size() != 16) return 0;
  for (char c : tail)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return 0;
  return static_cast<pid_t>(pid);
}

}  // namespace

ReadStatus read_regular_file(const std::string& path, std::size_t limit,
                             std::vector<std::uint8_t>& out, std::string& error) {
  // Looked at before it is opened, so that a FIFO or a device is never opened at all.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int e = errno;
    error = "cannot open: " + errno_text(e);
    return e == ENOENT ? ReadStatus::Missing : ReadStatus::Unusable;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return ReadStatus::Unusable;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    error = "cannot open: " + errno_text(e);
    return e == ENOENT ? ReadStatus::Missing : ReadStatus::Unusable;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // It may have been swapped for something else in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return ReadStatus::Unusable;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    error = "larger than " + std::to_string(limit) + " bytes";
    return ReadStatus::TooLarge;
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
      return ReadStatus::Unusable;
    }
    if (r == 0) break;
    if (got >= out.size()) {
      error = "changed while being read";
      return ReadStatus::Unusable;
    }
    got += static_cast<std::size_t>(r);
  }
  out.resize(got);
  return ReadStatus::Ok;
}

bool write_file_atomic(const std::string& path, std::span<const std::uint8_t> bytes,
                       std::string& error, const AtomicWriteOptions& options) {
  const std::string folder = parent_folder(path);
  if (options.create_folder && !make_folder(folder, error)) return false;
  const std::string tmp = write_temporary(path, bytes, options.durable, error);
  if (tmp.empty()) return false;
  if (options.keep_backup && !keep_backup(path, options.durable, error)) {
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + errno_text(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (options.durable && !fsync_folder(folder)) {
    // The new file is in place; only its durability across a power cut is in doubt.
    error = "cannot flush the folder " + folder + ": " + errno_text(errno);
    return false;
  }
  return true;
}

std::string backup_path(const std::string& path) {
  return path + ".bak";
}

std::string move_aside(const std::string& path, std::string_view tag) {
  const std::string base = path + "." + std::string(tag) + "-" + local_stamp();
  std::string target = base;
  for (int n = 2; n < 1000; ++n) {
    if (rename_no_replace(path, target)) {
      fsync_folder(parent_folder(path));
      return target;
    }
    if (errno != EEXIST) return "";
    target = base + "-" + std::to_string(n);
  }
  return "";
}

void remove_stale_temporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dfd = ::dirfd(dir);
  while (dirent* e = ::readdir(dir)) {
    const pid_t owner = temporary_owner(e->d_name);
    if (owner == 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno == EPERM) continue;  // its writer still runs
    struct stat st {};
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) continue;  // not one of ours
    if (::unlinkat(dfd, e->d_name, 0) == 0)
      log_info("removed ", folder, "/", e->d_name, ", left by a run that was stopped mid-write");
  }
  ::closedir(dir);
}

FileStamp file_stamp(const std::string& path) {
  FileStamp s;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return s;
  s.exists = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = static_cast<std::uint64_t>(st.st_size);
  s.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

bool make_folder(const std::string& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create the folder " + folder + ": " + ec.message();
    return false;
  }
  return true;
}

std::string parent_folder(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(other.fd_), state_(other.state_) {
  other.fd_ = -1;
  other.state_ = State::None;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    state_ = other.state_;
    other.fd_ = -1;
    other.state_ = State::None;
  }
  return *this;
}

FolderLock FolderLock::acquire(const std::string& folder, std::string& error) {
  FolderLock lock;
  lock.state_ = State::Unavailable;
  const std::string file = folder + "/" + kFileName;
  // Read-only is enough for the lock, and works with a lock file another user left behind.
  int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                  0644);
  if (fd < 0) {
    error = "cannot open the lock file " + file + ": " + errno_text(errno);
    return lock;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "the lock file " + file + " is not a regular file";
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) {
      lock.state_ = State::HeldElsewhere;
      error = "another copy of the game is using the folder " + folder;
    } else {
      error = "cannot lock " + file + ": " + errno_text(e);
    }
    return lock;
  }
  lock.fd_ = fd;
  lock.state_ = State::Held;
  return lock;
}

}  // namespace kb

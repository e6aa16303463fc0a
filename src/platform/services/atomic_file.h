#pragma once
// Files the game keeps in its data folder (the save, its backup, the settings) and the files it
// writes on request (screenshots), read and written so that neither a crash, a second copy of the
// game nor a hostile folder can damage them or make the game hang:
//
// - reading opens without blocking and takes regular files only (a FIFO, device or folder is
//   refused, and left where it is), up to a size limit;
// - writing goes to a new temporary file beside the target, created exclusively under a unique
//   name and never through a symbolic link, flushed, then renamed over the target (so the target
//   is either the old file or the whole new one), optionally keeping the old one as a backup;
// - a lock on a folder tells two copies of the game that use it apart.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

enum class ReadStatus {
  Ok,
  Missing,   // nothing at the path
  Unusable,  // there is something, but it cannot be opened or is not a regular file
  TooLarge,  // a regular file over the limit
};

// Reads a whole regular file of at most `limit` bytes into `out`. `error` says why otherwise.
ReadStatus read_regular_file(const std::string& path, std::size_t limit,
                             std::vector<std::uint8_t>& out, std::string& error);

struct AtomicWriteOptions {
  bool keep_backup = false;    // keep the file being replaced as backup_path(path)
  bool durable = true;         // flush the file and its folder to the disk
  bool create_folder = false;  // create the target's folder (and its parents) when missing
};

// Replaces the file at `path` by `bytes` as described above. On failure nothing at `path` has
// changed and `error` says what went wrong (the new file may be in place when only flushing its
// folder failed, which `error` then says too).
bool write_file_atomic(const std::string& path, std::span<const std::uint8_t> bytes,
                       std::string& error, const AtomicWriteOptions& options = {});

// Name of the backup that write_file_atomic keeps beside `path`.
std::string backup_path(const std::string& path);

// Moves a file that cannot be used to "<path>.<tag>-YYYYMMDD-HHMMSS" (local time), or with "-N"
// added when that name is taken; never over another file. Returns the new name, or "" when the
// file could not be moved.
std::string move_aside(const std::string& path, std::string_view tag);

// Removes the temporary files that write_file_atomic left in `folder` when its process was
// killed mid-write (those of processes still running are kept). Call only while holding the
// folder's lock.
void remove_stale_temporaries(const std::string& folder);

// What is at a path, without following a symbolic link there: enough to tell whether another
// process replaced the file since it was last looked at.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp file_stamp(const std::string& path);

// Creates a folder and its parents when missing.
bool make_folder(const std::string& folder, std::string& error);

// The folder part of a path ("." for a bare name).
std::string parent_folder(const std::string& path);

// An exclusive lock on a folder, through the lock file "keepbreaker.lock" in it, held until the
// object is destroyed (or the process ends, however it ends). Only one holder at a time in the
// whole system, also within one process.
class FolderLock {
 public:
  enum class State {
    None,           // not asked for yet
    Held,           // this object holds the lock
    HeldElsewhere,  // another process (or another holder in this one) has it
    Unavailable,    // no lock could be made here (missing folder, unusable lock file, no locks)
  };
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock without waiting. `error` says why when the state is not Held.
  static FolderLock acquire(const std::string& folder, std::string& error);
  static constexpr const char* kFileName = "keepbreaker.lock";

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }

 private:
  int fd_ = -1;
  State state_ = State::None;
};

}  // namespace kb

#include "data/save_file.h"

#include "platform/core/log.h"

namespace kb {

namespace {

enum class Attempt { Loaded, Missing, Unusable, Damaged };

// One attempt at one file.
Attempt try_load(const std::string& path, SaveLoad& out, const char* what, bool may_move) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  switch (read_regular_file(path, nrbf::kMaxInputBytes, bytes, error)) {
    case ReadStatus::Missing:
      return Attempt::Missing;
    case ReadStatus::Unusable:
      log_error("the ", what, " ", path, " cannot be opened (", error,
                "); it is left where it is and the game will not save over it");
      out.unusable_path = path;
      out.unusable_reason = error;
      return Attempt::Unusable;
    case ReadStatus::TooLarge:
      break;
    case ReadStatus::Ok:
      if (auto record = Datosaguardar::load_from_bytes(bytes, error)) {
        out.record = std::move(*record);
        return Attempt::Loaded;
      }
      break;
  }
  std::string kept = may_move ? move_aside(path, "damaged") : "";
  if (kept.empty()) {
    log_error("the ", what, " ", path, " cannot be read (", error, ")",
              may_move ? " and could not be moved aside" : "", "; it is left where it is");
    out.damaged_kept_at.push_back(path);
  } else {
    log_error("the ", what, " ", path, " cannot be read (", error, "); it was kept as ", kept);
    out.damaged_kept_at.push_back(kept);
  }
  return Attempt::Damaged;
}

}  // namespace

SaveLoad load_save_file(const std::string& path, bool may_move) {
  SaveLoad out;
  switch (try_load(path, out, "save file", may_move)) {
    case Attempt::Loaded:
      out.source = SaveLoad::Source::Main;
      return out;
    case Attempt::Unusable:
      // The progress is in there: neither the older backup nor a fresh start may replace it.
      return out;
    case Attempt::Missing:
    case Attempt::Damaged:
      break;
  }
  const std::string bak = backup_path(path);
  if (try_load(bak, out, "backup save file", may_move) == Attempt::Loaded) {
    out.source = SaveLoad::Source::Backup;
    log_warn("loaded the backup save file ", bak);
  }
  return out;
}

bool write_save_file(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string& error) {
  AtomicWriteOptions how;
  how.keep_backup = true;
  how.create_folder = true;
  return write_file_atomic(path, bytes, error, how);
}

bool SaveFile::lock_folder(bool creating) {
  std::string error;
  lock_ = FolderLock::acquire(folder(), error);
  switch (lock_.state()) {
    case FolderLock::State::Held:
      remove_stale_temporaries(folder());
      return true;
    case FolderLock::State::HeldElsewhere:
      block_ = Block::AlreadyRunning;
      log_error("the game is already running with the data folder ", folder(),
                creating ? "; this copy will not save your progress"
                         : "; this copy shows the progress saved there but will not save");
      return false;
    default:
      // A folder where no lock can be made (read-only, or a file system without locks): the
      // writes themselves stay atomic, only a second copy could not be told apart.
      log_warn("cannot lock the data folder (", error, "); saving goes on without the lock");
      return true;
  }
}

SaveLoad SaveFile::load() {
  loaded_ = true;
  const std::string bak = backup_path(path_);
  // With something to protect the folder is locked now; otherwise at the first save, so that a
  // first run writes nothing before it saves.
  bool may_move = true;
  if (file_stamp(path_).exists || file_stamp(bak).exists) may_move = lock_folder(false);
  SaveLoad out = load_save_file(path_, may_move);
  if (!out.unusable_path.empty() && block_ == Block::None) block_ = Block::Unusable;
  seen_main_ = file_stamp(path_);
  seen_backup_ = file_stamp(bak);
  return out;
}

SaveFile::Write SaveFile::write(std::span<const std::uint8_t> bytes, std::string& error) {
  if (block_ != Block::None) return Write::Blocked;
  if (lock_.state() == FolderLock::State::None) {
    if (!make_folder(folder(), error)) return Write::Failed;
    if (!lock_folder(true)) return Write::Blocked;
    // Locked only now: if another copy saved here since our load, our progress is older than
    // what is on the disk, and must not replace it.
    if (loaded_ &&
        (file_stamp(path_) != seen_main_ || file_stamp(backup_path(path_)) != seen_backup_)) {
      block_ = Block::AlreadyRunning;
      log_error("another copy of the game saved in the data folder ", folder(),
                " while this one ran; this copy will not save over it");
      return Write::Blocked;
    }
  }
  return write_save_file(path_, bytes, error) ? Write::Written : Write::Failed;
}

}  // namespace kb

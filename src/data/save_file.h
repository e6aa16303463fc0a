#pragma once
// The save file on disk: atomic replacement with a backup of the previous good file, and loading
// that never loses a file. A file that was read and found malformed is moved aside (the backup is
// tried next); a file that cannot be opened at all (no permission, not a regular file) is left
// exactly where it is, and the game must not save over it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/datosaguardar.h"
#include "platform/services/atomic_file.h"

namespace kb {

struct SaveLoad {
  enum class Source { None, Main, Backup };
  Source source = Source::None;  // None: no usable file, the caller starts afresh
  Datosaguardar record;
  // Files that could not be read, where they were moved (empty when none was damaged).
  std::vector<std::string> damaged_kept_at;
  // A save or backup that exists but cannot be opened: its path and why (empty when none).
  std::string unusable_path, unusable_reason;
};

// Reads the save at `path`, else its backup. An existing file that is not one readable record
// (or one that could not be written back within a save's size) is renamed to
// "<file>.damaged-YYYYMMDD-HHMMSS" (local time) and logged, unless `may_move` is false (another
// copy of the game owns the folder), when it is only logged.
SaveLoad load_save_file(const std::string& path, bool may_move = true);

// Writes `bytes` as the new save, atomically, keeping the previous file as the backup; creates
// the folder if needed. On failure the old file is left as it was and `error` says why.
bool write_save_file(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string& error);

// The game's own save file for one run: it holds the data folder's lock from the load on (from
// the first save when there was nothing to load), so that a second copy of the game started on
// the same folder runs without saving instead of overwriting the first one's progress.
class SaveFile {
 public:
  enum class Block {
    None,
    AlreadyRunning,  // another copy of the game holds the folder, or saved there since our load
    Unusable,        // the save (or the backup it depends on) cannot be opened
  };
  enum class Write { Written, Failed, Blocked };

  explicit SaveFile(std::string path) : path_(std::move(path)) {}

  SaveLoad load();
  Write write(std::span<const std::uint8_t> bytes, std::string& error);

  Block blocked() const { return block_; }
  const std::string& path() const { return path_; }
  std::string folder() const { return parent_folder(path_); }

 private:
  // Takes the folder's lock; false (and blocked) when another copy has it.
  bool lock_folder(bool creating);

  std::string path_;
  FolderLock lock_;
  Block block_ = Block::None;
  bool loaded_ = false;
  // The save and the backup as they were after the load, to notice another copy's saves when the
  // lock was only taken at the first save.
  FileStamp seen_main_, seen_backup_;
};

}  // namespace kb

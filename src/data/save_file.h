#pragma once
// The save file on disk: atomic replacement with a backup of the previous good file, and loading
// that never loses a file it cannot read (such a file is moved aside, the backup is tried next).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/datosaguardar.h"

namespace kb {

struct SaveLoad {
  enum class Source { None, Main, Backup };
  Source source = Source::None;  // None: no usable file, the caller starts afresh
  Datosaguardar record;
  // Files that could not be read, where they were moved (empty when none was damaged).
  std::vector<std::string> damaged_kept_at;
};

// Name of the backup beside the save file.
std::string backup_path(const std::string& path);

// Reads the save at `path`, else its backup. An existing file that is not one readable record
// is renamed to "<file>.damaged-YYYYMMDD-HHMMSS" (local time) and logged.
SaveLoad load_save_file(const std::string& path);

// Writes `bytes` as the new save: a temporary file beside it, flushed to disk, the previous file
// kept as the backup (a hard link, or a copy where links are not possible), then renamed over the
// old one and the folder flushed. Creates the folder if needed. On failure the old file is left
// as it was and `error` says what went wrong.
bool write_save_file(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string& error);

// Reads a whole file of at most `limit` bytes.
bool read_file_limited(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out,
                       std::string& error);

}  // namespace kb

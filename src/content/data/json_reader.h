#pragma once
// The small kit every content reader uses: fields are read with their type and range checked,
// fields nobody asked for are refused, and the first error names the file and the entry
// ("assets/castles/cannon_3.json: pieces[12].size: ..."). Reading never throws and never
// crashes on a hostile file; the caller keeps what it had when the read fails.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

namespace kb {

inline constexpr std::size_t kMaxContentFileBytes = 8u << 20;
inline constexpr int kMaxContentDepth = 32;

// Where a read is, and its first error.
class DataReader {
 public:
  explicit DataReader(std::string source) : source_(std::move(source)) {}
  const std::string& source() const { return source_; }
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Keeps the first failure only: later ones are usually its consequences.
  void fail(std::string_view entry, std::string_view message);

  // Parses a whole file's text; a JSON syntax error or a non-object document fails.
  bool parse(std::string_view text, nlohmann::json& out);

 private:
  std::string source_;
  std::string error_;
};

// Reads one JSON object. Each getter marks its key as known; finish() refuses the rest.
class ObjectReader {
 public:
  ObjectReader(DataReader& reader, const nlohmann::json& object, std::string entry);
  ObjectReader(const ObjectReader&) = delete;
  ObjectReader& operator=(const ObjectReader&) = delete;

  bool ok() const { return reader_.ok(); }
  const std::string& entry() const { return entry_; }
  std::string entry_of(std::string_view key) const;
  DataReader& reader() { return reader_; }
  bool has(std::string_view key) const;
  void fail(std::string_view key, std::string_view message);

  // Optional fields fall back to `fallback` when absent; present ones must be valid.
  float number(std::string_view key, float fallback, float min, float max);
  int integer(std::string_view key, int fallback, int min, int max);
  bool boolean(std::string_view key, bool fallback);
  std::string text(std::string_view key, std::string fallback = {});
  // Two finite numbers, each within [-limit, limit] (and each at least `min_each`, if given).
  Vec2 vec2(std::string_view key, Vec2 fallback, float limit, float min_each = -1e30f);
  // One number n (read as [n, n]) or a range [low, high], within [min, max].
  Vec2 range(std::string_view key, Vec2 fallback, float min, float max);
  // A list of points, each two numbers within [-limit, limit].
  std::vector<Vec2> points(std::string_view key, float limit, std::size_t min_count,
                           std::size_t max_count);
  std::vector<std::string> texts(std::string_view key, std::size_t max_count);

  // Required variants: absent is an error.
  float required_number(std::string_view key, float min, float max);
  int required_integer(std::string_view key, int min, int max);
  std::string required_text(std::string_view key);

  // Sub-entries. nullptr when absent (or not of the kind, which fails).
  const nlohmann::json* object(std::string_view key, bool required = false);
  const nlohmann::json* array(std::string_view key, bool required = false,
                              std::size_t max_size = 100000);
  // Visits every element of an array field that is an object, with its entry name.
  void each_object(std::string_view key, bool required, std::size_t max_size,
                   const std::function<void(ObjectReader&)>& visit);

  // Refuses every field of the object that no getter asked for.
  void finish();

 private:
  const nlohmann::json* find(std::string_view key);

  DataReader& reader_;
  const nlohmann::json& object_;
  std::string entry_;
  std::set<std::string, std::less<>> known_;
};

// Reads a whole file; false (with `error` naming the file) when it cannot be opened.
bool read_text_file(const std::string& path, std::string& out, std::string* error);
// Stems of the *.json files in a folder, sorted. Empty when the folder is missing.
std::vector<std::string> json_stems(const std::string& folder);
// A content name: 1..64 of a-z, A-Z, 0-9, '_' and '-' (file stems, template parts).
bool is_content_name(std::string_view name);

}  // namespace kb

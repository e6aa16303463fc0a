/*
 * Stores a recorded battle as one line of JSON and reads it back, and computes the content digest
 * by which a replay is matched to its assets. The keys in write and read must agree, and a change
 * to their meaning needs a new kFormat. Reading checks size, format, field types and ranges in
 * turn, and hands out an object only when all of them pass.
 */
#include "app/replay_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>

#include "platform/input/input_recording.h"
#include "platform/services/atomic_file.h"

namespace kb {

namespace {

using json = nlohmann::json;

// Limits for reading: the number of command words, and the bytes in each word or other text field.
constexpr std::size_t kMaxWords = 64, kMaxWord = 4096;

// Takes the running hash and returns the new one, so names and contents can be chained. The cast
// to unsigned char keeps bytes above 127 from being sign-extended, which would differ between
// platforms.
std::uint64_t fnv(std::uint64_t h, const char* data, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    h ^= static_cast<unsigned char>(data[i]);
    h *= 0x100000001B3ull;
  }
  return h;
}

}  // namespace

std::string content_version(const std::string& assets_dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(assets_dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  std::sort(files.begin(), files.end());  // the same order on every machine
  std::uint64_t h = 1469598103934665603ull;
  std::vector<char> buf(1 << 16);
  for (const fs::path& p : files) {
    // The relative path with forward slashes keeps the digest independent of where the assets lie
    // and of the platform's separator.
    const std::string name = p.lexically_relative(assets_dir).generic_string();
    // The extra byte is the terminating zero, which marks where the name ends and the contents
    // begin.
    h = fnv(h, name.c_str(), name.size() + 1);
    std::ifstream in(p, std::ios::binary);
    // The last, short block makes read fail but still has a count. A file of 100000 bytes is
    // hashed as 65536 and then 34464.
    while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0)
      h = fnv(h, buf.data(), static_cast<std::size_t>(in.gcount()));
    h = fnv(h, "\n", 1);
  }
  // Sixteen hex digits, padded with zeros, and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

bool ReplayFile::write(const std::string& path, std::string* error) const {
  json j = {{"keepbreaker_replay", kFormat},
            {"game_version", game_version},
            {"content_version", content_version},
            {"command", command},
            {"clock", clock},
            {"screen", {width, height}},
            {"result", result},
            {"inputs", inputs ? inputs->to_json() : json()}};
  const std::string text = j.dump() + "\n";
  std::string why;
  if (!write_file_atomic(path,
                         std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                         why, {.keep_backup = false, .durable = false, .create_folder = false})) {
    *error = "the replay cannot be written to " + path + ": " + why;
    return false;
  }
  return true;
}

std::unique_ptr<ReplayFile> ReplayFile::read(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "the replay " + path + " cannot be read";
    return nullptr;
  }
  auto bad = [&](const std::string& why) -> std::unique_ptr<ReplayFile> {
    *error = "the replay " + path + " is damaged: " + why;
    return nullptr;
  };
  // Read at most one byte more than a replay may have.
  std::string text;
  std::vector<char> buf(1 << 16);
  // Exactly kMaxBytes still passes; the loop ends once a block takes the text beyond it, so an
  // oversized file is never loaded whole.
  while (text.size() <= kMaxBytes &&
         (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0))
    text.append(buf.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return bad("it cannot be read to its end");
  if (text.size() > kMaxBytes) return bad("it is larger than a replay may be");
  // Parsing without exceptions gives a discarded value for broken JSON, which the object test
  // below refuses.
  const json j = json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("keepbreaker_replay")) return bad("it is not a replay");
  // Checked before the other fields, so a replay of another format is reported as that and not as
  // damaged in some field.
  if (j["keepbreaker_replay"] != kFormat)
    return bad("it is of another replay format than this build reads");
  auto r = std::make_unique<ReplayFile>();
  auto text_of = [&](const char* key, std::string& out) {
    // The key must be tested first: on a const json, operator[] with an absent key is undefined.
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().size() > kMaxWord)
      return false;
    out = j[key].get<std::string>();
    return true;
  };
  if (!text_of("game_version", r->game_version) ||
      !text_of("content_version", r->content_version) || !text_of("clock", r->clock) ||
      !text_of("result", r->result))
    return bad("its versions, clock or result are missing");
  if (!j.contains("command") || !j["command"].is_array() || j["command"].size() > kMaxWords)
    return bad("its command is missing");
  for (const json& w : j["command"]) {
    if (!w.is_string() || w.get<std::string>().size() > kMaxWord)
      return bad("its command holds something other than words");
    r->command.push_back(w.get<std::string>());
  }
  const json& screen = j.contains("screen") ? j["screen"] : json();
  if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() ||
      !screen[1].is_number_integer())
    return bad("its screen size is missing");
  r->width = screen[0].get<int>();
  r->height = screen[1].get<int>();
  if (r->width < 16 || r->height < 16 || r->width > 16384 || r->height > 16384)
    return bad("its screen size is out of range");
  std::string why;
  // Absent inputs are passed on as null, so from_json decides about them and gives the reason.
  auto inputs = InputRecording::from_json(j.contains("inputs") ? j["inputs"] : json(), &why);
  if (!inputs) return bad("its inputs: " + why);
  r->inputs = std::move(inputs);
  return r;
}

}  // namespace kb

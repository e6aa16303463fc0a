/*
 * Checks JSON text and reads it field by field into typed values, keeping the first problem found
 * as one stored message. DataReader holds the source name and that message, and each ObjectReader
 * borrows a DataReader, so a failure in a nested entry shows in ok() for the whole read. The
 * getters look their key up through find(), which records it, and finish() compares the object's
 * keys with that record, so finish() must come after the last getter. A getter that fails returns
 * a usable value instead of throwing, so callers have to test ok() before they keep the result.
 */
#include "content/data/json_reader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kb {

namespace {

// Shows text from the file inside a message: it is cut to 80 bytes and control characters become
// '?', so a long or multi-line key cannot spoil the one-line error.
std::string quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  if (s.size() > 80) out += "...";
  return out + "\"";
}

std::string range_text(double min, double max) {
  std::ostringstream o;
  o << min << " to " << max;
  return o.str();
}

}  // namespace

void DataReader::fail(std::string_view entry, std::string_view message) {
  if (!error_.empty()) return;
  // The message is "source: entry: message"; an empty entry drops the middle part, as for errors
  // about the whole file.
  error_ = source_;
  if (!entry.empty()) error_ += ": " + std::string(entry);
  error_ += ": " + std::string(message);
}

bool DataReader::parse(std::string_view text, nlohmann::json& out) {
  // Content files are small and shallow; a huge or deeply nested file is refused before parsing
  // (nesting costs stack when the document is freed).
  if (text.size() > kMaxContentFileBytes) {
    fail("", "is larger than a content file may be");
    return false;
  }
  // Brackets are counted by a plain scan that skips strings: {"a": "[["} reaches depth 1, not 3.
  // Mismatched pairs such as [} pass here and are left to the parser.
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Depth 32 is still accepted; the 33rd open bracket fails.
      if (++depth > kMaxContentDepth) {
        fail("", "nests deeper than a content file may");
        return false;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  // The last argument turns exceptions off, so bad syntax comes back as a discarded value.
  out = nlohmann::json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    fail("", "not valid JSON");
    return false;
  }
  if (!out.is_object()) {
    fail("", "the file must hold one JSON object");
    return false;
  }
  return true;
}

ObjectReader::ObjectReader(DataReader& reader, const nlohmann::json& object, std::string entry)
    : reader_(reader), object_(object), entry_(std::move(entry)) {
  // The reader stays usable after this failure, because find() gives nullptr for a non-object. It
  // keeps only a reference to the JSON, so the document must outlive it.
  if (!object_.is_object()) reader_.fail(entry_, "must be an object");
}

// Within entry "pieces[12]" the key "size" gives "pieces[12].size"; at the top level, where the
// entry is empty, it is just "size".
std::string ObjectReader::entry_of(std::string_view key) const {
  return entry_.empty() ? std::string(key) : entry_ + "." + std::string(key);
}

// Unlike find(), this does not record the key, so a field that is only tested here is still
// refused by finish().
bool ObjectReader::has(std::string_view key) const {
  return object_.is_object() && object_.find(key) != object_.end();
}

void ObjectReader::fail(std::string_view key, std::string_view message) {
  reader_.fail(key.empty() ? entry_ : entry_of(key), message);
}

const nlohmann::json* ObjectReader::find(std::string_view key) {
  known_.emplace(key);
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

float ObjectReader::number(std::string_view key, float fallback, float min, float max) {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  // The comparison is made in double before narrowing, so 1e300 fails instead of overflowing the
  // float.
  if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < min ||
      v->get<double>() > max) {
    fail(key, "must be a number from " + range_text(min, max));
    return fallback;
  }
  return v->get<float>();
}

int ObjectReader::integer(std::string_view key, int fallback, int min, int max) {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  // A value written as 3.0 is refused, since the parser stores it as floating point. Comparing as
  // long long first makes 5000000000 fail instead of wrapping in an int.
  if (!v->is_number_integer() || v->get<long long>() < min || v->get<long long>() > max) {
    fail(key, "must be a whole number from " + range_text(min, max));
    return fallback;
  }
  return static_cast<int>(v->get<long long>());
}

bool ObjectReader::boolean(std::string_view key, bool fallback) {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    fail(key, "must be true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string ObjectReader::text(std::string_view key, std::string fallback) {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  // size() counts bytes, so accented letters in UTF-8 use up the limit faster.
  if (!v->is_string() || v->get_ref<const std::string&>().size() > 200) {
    fail(key, "must be a text of at most 200 characters");
    return fallback;
  }
  return v->get<std::string>();
}

Vec2 ObjectReader::vec2(std::string_view key, Vec2 fallback, float limit, float min_each) {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  auto good = [&](const nlohmann::json& n) {
    return n.is_number() && std::isfinite(n.get<double>()) && std::fabs(n.get<double>()) <= limit &&
           n.get<double>() >= min_each;
  };
  if (!v->is_array() || v->size() != 2 || !good((*v)[0]) || !good((*v)[1])) {
    // The lower bound shown is the stricter one: limit 1000 with min_each 0 reads "0 to 1000", and
    // with the default min_each "-1000 to 1000".
    fail(key, "must be two numbers from " +
                  range_text(std::max<double>(-limit, min_each), static_cast<double>(limit)));
    return fallback;
  }
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vec2 ObjectReader::range(std::string_view key, Vec2 fallback, float min, float max) {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  auto good = [&](const nlohmann::json& n) {
    return n.is_number() && std::isfinite(n.get<double>()) && n.get<double>() >= min &&
           n.get<double>() <= max;
  };
  // good() tests for a number first, so it can be tried on an array as well.
  if (good(*v)) return {v->get<float>(), v->get<float>()};
  // The size test comes before the indexing. Equal ends such as [4, 4] pass; [6, 3] fails.
  if (v->is_array() && v->size() == 2 && good((*v)[0]) && good((*v)[1]) &&
      (*v)[0].get<double>() <= (*v)[1].get<double>())
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  fail(key, "must be a number or a range [low, high] from " + range_text(min, max));
  return fallback;
}

std::vector<Vec2> ObjectReader::points(std::string_view key, float limit, std::size_t min_count,
                                       std::size_t max_count) {
  std::vector<Vec2> out;
  const nlohmann::json* v = find(key);
  if (!v) {
    // min_count doubles as the required flag: with 0, an absent list is simply empty.
    if (min_count > 0) fail(key, "is missing");
    return out;
  }
  if (!v->is_array() || v->size() < min_count || v->size() > max_count) {
    fail(key, "must be a list of " + std::to_string(min_count) + " to " +
                  std::to_string(max_count) + " points");
    return out;
  }
  for (std::size_t i = 0; i < v->size(); ++i) {
    const auto& p = (*v)[i];
    auto good = [&](const nlohmann::json& n) {
      return n.is_number() && std::isfinite(n.get<double>()) && std::fabs(n.get<double>()) <= limit;
    };
    if (!p.is_array() || p.size() != 2 || !good(p[0]) || !good(p[1])) {
      fail(std::string(key) + "[" + std::to_string(i) + "]",
           "must be two numbers from " + range_text(-limit, limit));
      // One bad point drops the points already read, so no partial outline is returned.
      return {};
    }
    out.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return out;
}

std::vector<std::string> ObjectReader::texts(std::string_view key, std::size_t max_count) {
  std::vector<std::string> out;
  const nlohmann::json* v = find(key);
  if (!v) return out;
  if (!v->is_array() || v->size() > max_count) {
    fail(key, "must be a list of at most " + std::to_string(max_count) + " texts");
    return out;
  }
  for (const auto& t : *v) {
    if (!t.is_string() || t.get_ref<const std::string&>().size() > 200) {
      fail(key, "must hold texts only");
      return {};
    }
    out.push_back(t.get<std::string>());
  }
  return out;
}

float ObjectReader::required_number(std::string_view key, float min, float max) {
  if (!has(key)) {
    find(key);
    fail(key, "is missing");
    // Returning min keeps the value in range even though the read has failed.
    return min;
  }
  return number(key, min, min, max);
}

int ObjectReader::required_integer(std::string_view key, int min, int max) {
  if (!has(key)) {
    find(key);
    fail(key, "is missing");
    return min;
  }
  return integer(key, min, min, max);
}

std::string ObjectReader::required_text(std::string_view key) {
  if (!has(key)) {
    find(key);
    fail(key, "is missing");
    return {};
  }
  std::string t = text(key);
  // text() also returns an empty string when it fails, but then its own message is already stored
  // and this one is ignored.
  if (t.empty()) fail(key, "must not be empty");
  return t;
}

const nlohmann::json* ObjectReader::object(std::string_view key, bool required) {
  const nlohmann::json* v = find(key);
  if (!v) {
    if (required) fail(key, "is missing");
    return nullptr;
  }
  if (!v->is_object()) {
    fail(key, "must be an object");
    return nullptr;
  }
  return v;
}

const nlohmann::json* ObjectReader::array(std::string_view key, bool required,
                                          std::size_t max_size) {
  const nlohmann::json* v = find(key);
  if (!v) {
    if (required) fail(key, "is missing");
    return nullptr;
  }
  if (!v->is_array()) {
    fail(key, "must be a list");
    return nullptr;
  }
  if (v->size() > max_size) {
    fail(key, "has more than " + std::to_string(max_size) + " entries");
    return nullptr;
  }
  return v;
}

// Stops at the first failure. An element that is not an object is caught before visit is called,
// and finish() runs after it, so visit must ask for every field it accepts but need not call
// finish() itself.
void ObjectReader::each_object(std::string_view key, bool required, std::size_t max_size,
                               const std::function<void(ObjectReader&)>& visit) {
  const nlohmann::json* list = array(key, required, max_size);
  if (!list) return;
  for (std::size_t i = 0; i < list->size() && ok(); ++i) {
    ObjectReader item(reader_, (*list)[i], entry_of(key) + "[" + std::to_string(i) + "]");
    if (!ok()) return;
    visit(item);
    item.finish();
  }
}

void ObjectReader::finish() {
  // After an error a visitor may have returned early without asking for its remaining fields,
  // which would then be wrongly reported as unknown.
  if (!ok() || !object_.is_object()) return;
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (!known_.count(it.key())) {
      reader_.fail(entry_, "unknown field " + quote(it.key()));
      return;
    }
}

bool read_text_file(const std::string& path, std::string& out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be opened";
    return false;
  }
  std::stringstream buf;
  // An empty file sets buf's fail bit, but str() still gives an empty text, so it counts as read.
  buf << in.rdbuf();
  out = buf.str();
  return true;
}

std::vector<std::string> json_stems(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  // Subfolders are not entered and the extension must match in case. "cannon_3.json" gives
  // "cannon_3"; directory order is unspecified, hence the sort.
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file(ec) && e.path().extension() == ".json")
      out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Dots, slashes and spaces are refused, so a name cannot carry an extension or a folder part.
bool is_content_name(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-'))
      return false;
  return true;
}

}  // namespace kb

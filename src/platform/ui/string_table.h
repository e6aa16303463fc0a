#pragma once
// The game's texts in every language, from one table (assets/strings/strings.json):
//   { "languages": ["en", "es"],
//     "strings": { "menu.play": { "en": "Play", "es": "Jugar" }, ... } }
// Every entry must give every language. The language is the "language" setting; without one,
// the system's LANG picks Spanish for "es*" and English otherwise.
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kb {

class StringTable {
 public:
  // Reads and checks a table; on failure returns false with a message naming the file and the
  // entry, and keeps what it held before.
  bool load_file(const std::string& path, std::string* error);
  bool load_text(std::string_view json, const std::string& source_name, std::string* error);

  const std::vector<std::string>& languages() const { return languages_; }
  const std::string& language() const { return language_; }
  // Unknown languages are refused (false).
  bool set_language(std::string_view language);
  bool has(std::string_view key) const;
  // The text in the current language; an unknown key gives the key itself (logged once when a
  // file was read into the table).
  std::string get(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }
  // Every key, in order.
  std::vector<std::string> keys() const;
  // The keys asked for that the table does not have (once a file was read into it).
  const std::set<std::string, std::less<>>& missing_keys() const { return reported_; }
  // Whether a file was ever read into this table (successfully or not).
  bool load_tried() const { return load_tried_; }

 private:
  std::vector<std::string> languages_;
  std::string language_ = "en";
  std::map<std::string, std::vector<std::string>, std::less<>> entries_;
  mutable std::set<std::string, std::less<>> reported_;  // unknown keys already logged
  bool load_tried_ = false;
};

class SettingsStore;
class World;

// The table of the world's services (empty when none was given: texts show their keys).
StringTable& strings(World& world);
// Loads <assets_dir>/strings/strings.json into `table` and picks the language from the
// settings. Returns false (with a log line) when the file is missing or invalid; texts then
// show their keys.
bool load_game_strings(StringTable& table, const std::string& assets_dir,
                       const SettingsStore& settings);
// Chooses the language and remembers it in the world's settings.
void choose_language(World& world, std::string_view language);

// The chosen language's marks in numbers (the table's "number.decimal" and "number.thousands";
// "." and "," when it has none).
std::string decimal_mark(World& world);
std::string thousands_mark(World& world);

// The text of `key` in the world's table; with arguments, "{0}", "{1}", ... are replaced by them.
std::string tr(World& world, std::string_view key);
std::string tr(World& world, std::string_view key, std::initializer_list<std::string> args);

}  // namespace kb

#pragma once
// The game's texts in every language, from one table (assets/strings/strings.json):
//   { "languages": ["en", "es"],
//     "strings": { "menu.play": { "en": "Play", "es": "Jugar" }, ... } }
// Every entry must give every language. The language is the "language" setting; without one,
// the system's LANG picks Spanish for "es*" and English otherwise.
#include <initializer_list>
#include <map>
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
  // The text in the current language; an unknown key gives the key itself (logged once).
  std::string get(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::string> languages_;
  std::string language_ = "en";
  std::map<std::string, std::vector<std::string>, std::less<>> entries_;
};

// The game's table. Loaded by load_game_strings (the app at start-up, tests in their set-up).
StringTable& game_strings();
// Loads <assets_dir>/strings/strings.json and picks the language from the settings. Returns
// false (with a log line) when the file is missing or invalid; texts then show their keys.
bool load_game_strings(const std::string& assets_dir);
// Chooses the language and remembers it in the settings.
void choose_language(std::string_view language);

// The text of `key`; with arguments, "{0}", "{1}", ... are replaced by them.
std::string tr(std::string_view key);
std::string tr(std::string_view key, std::initializer_list<std::string> args);

}  // namespace kb

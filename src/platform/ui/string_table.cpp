/*
 * Loads the game's texts from JSON, keeps the chosen language and answers lookups by key. Each key
 * maps to a list of texts in the same order as the language list, so a language's position selects
 * its text. Loading validates everything before replacing the table. The World functions reach the
 * shared table through strings(), and load_game_strings() has to load before it picks a language,
 * because set_language() accepts only listed ones.
 */
#include "platform/ui/string_table.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/settings.h"

namespace kb {

bool StringTable::load_file(const std::string& path, std::string* error) {
  // Set before opening, so lookups log unknown keys even when the file could not be read.
  load_tried_ = true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open the string table";
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  return load_text(buf.str(), path, error);
}

bool StringTable::load_text(std::string_view json, const std::string& source, std::string* error) {
  auto fail = [&](const std::string& msg) {
    if (error) *error = source + ": " + msg;
    return false;
  };
  // With exceptions turned off, a syntax error yields a discarded value, tested next.
  nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded()) return fail("not valid JSON");
  if (!doc.is_object()) return fail("the table must be a JSON object");
  auto langs = doc.find("languages");
  if (langs == doc.end() || !langs->is_array() || langs->empty())
    return fail("\"languages\" must be a non-empty list");
  std::vector<std::string> languages;
  std::set<std::string> seen;
  for (const auto& l : *langs) {
    if (!l.is_string() || l.get<std::string>().empty()) return fail("a language is not a name");
    if (!seen.insert(l.get<std::string>()).second)
      return fail("language \"" + l.get<std::string>() + "\" is listed twice");
    languages.push_back(l.get<std::string>());
  }
  auto strs = doc.find("strings");
  if (strs == doc.end() || !strs->is_object()) return fail("\"strings\" must be an object");
  // Filled on the side and moved into the members only after the last check, so a failure leaves
  // the old table whole.
  std::map<std::string, std::vector<std::string>, std::less<>> entries;
  for (auto it = strs->begin(); it != strs->end(); ++it) {
    const auto& v = it.value();
    if (!v.is_object()) return fail("entry \"" + it.key() + "\" must be an object of languages");
    std::vector<std::string> texts;
    // Walks the language list, not the entry's own members, to give the texts the order that get()
    // relies on.
    for (const auto& lang : languages) {
      auto t = v.find(lang);
      if (t == v.end() || !t->is_string())
        return fail("entry \"" + it.key() + "\" has no \"" + lang + "\" text");
      texts.push_back(t->get<std::string>());
    }
    // The loop above finds missing languages; this one finds extra ones, such as a misspelt code.
    for (auto t = v.begin(); t != v.end(); ++t)
      if (!seen.count(t.key()))
        return fail("entry \"" + it.key() + "\" has unknown language \"" + t.key() + "\"");
    entries.emplace(it.key(), std::move(texts));
  }
  languages_ = std::move(languages);
  entries_ = std::move(entries);
  // Needs the new list already in place. The current language survives a reload if the new table
  // has it; otherwise the first listed one takes over.
  if (!set_language(language_)) language_ = languages_.front();
  return true;
}

bool StringTable::set_language(std::string_view language) {
  for (const auto& l : languages_)
    if (l == language) {
      language_ = l;
      return true;
    }
  return false;
}

std::vector<std::string> StringTable::keys() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [key, texts] : entries_) out.push_back(key);
  return out;
}

bool StringTable::has(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

std::string StringTable::get(std::string_view key) const {
  auto it = entries_.find(key);
  // An unknown key comes back as its own text. The insert succeeds only the first time, which
  // limits the log to one line per key.
  if (it == entries_.end()) {
    // A table that never read a file (a scratch world, a test) shows keys by design.
    if (load_tried_ && reported_.insert(std::string(key)).second)
      log_warn("no text for \"", key, "\"");
    return std::string(key);
  }
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (languages_[i] == language_) return it->second[i];
  // Reached when the current language is not in the list. Loading refuses an empty language list,
  // so an entry has at least one text.
  return it->second.front();
}

std::string decimal_mark(World& world) {
  const StringTable& t = strings(world);
  // Checking first keeps an absent mark out of the missing keys and stops the key's name from
  // appearing inside numbers.
  return t.has("number.decimal") ? t.get("number.decimal") : ".";
}
std::string thousands_mark(World& world) {
  const StringTable& t = strings(world);
  return t.has("number.thousands") ? t.get("number.thousands") : ",";
}

StringTable& strings(World& world) {
  auto& t = world.services().strings;
  // Created on first use, so callers get a table even when none was loaded.
  if (!t) t = std::make_shared<StringTable>();
  return *t;
}

bool load_game_strings(StringTable& t, const std::string& assets_dir,
                       const SettingsStore& settings) {
  std::string error;
  const bool ok = t.load_file(assets_dir + "/strings/strings.json", &error);
  if (!ok) log_error(error);
  std::string lang = settings.get_string("language");
  // A stored language the table lacks is treated like no setting. LANG "es_ES.UTF-8" then gives
  // "es", and an unset LANG gives "en"; if the table refuses that too, the language stays as it
  // was.
  if (lang.empty() || !t.set_language(lang)) {
    const char* env = std::getenv("LANG");
    t.set_language(env && std::string_view(env).substr(0, 2) == "es" ? "es" : "en");
  }
  return ok;
}

void choose_language(World& world, std::string_view language) {
  // Saved only once the table accepts it, so a refused name does not replace the stored choice.
  if (strings(world).set_language(language)) settings(world).set_string("language", language);
}

std::string tr(World& world, std::string_view key) {
  return strings(world).get(key);
}

std::string tr(World& world, std::string_view key, std::initializer_list<std::string> args) {
  // One pass over the text, so an argument that itself holds "{1}" stays as it is.
  const std::string text = strings(world).get(key);
  const std::vector<std::string> a(args);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i);
      // Takes one or two characters between the braces: "{}" fails the second test and "{123}" the
      // third, which also keeps the number small enough for stoul.
      if (close != std::string::npos && close > i + 1 && close - i <= 3) {
        const std::string num = text.substr(i + 1, close - i - 1);
        if (num.find_first_not_of("0123456789") == std::string::npos) {
          const std::size_t n = std::stoul(num);
          // An index without an argument is copied as written: "{0} of {1}" with only "5" gives "5
          // of {1}".
          if (n < a.size()) {
            out += a[n];
            // Jumps to the closing brace, and the loop's increment then steps past it.
            i = close;
            continue;
          }
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace kb

#pragma once
// Checking the texts a world draws against its string table: every text with words in it must be
// the text of some entry in the chosen language (its arguments standing for anything).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"

namespace kb::test {

// Whether a text holds a word: a letter of the Latin alphabets (accented ones too).
inline bool has_words(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0)
      cp = c & 0x07, n = 4;
    else if (c >= 0xE0)
      cp = c & 0x0F, n = 3;
    else if (c >= 0xC0)
      cp = c & 0x1F, n = 2;
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
        (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7))
      return true;
  }
  return false;
}

// The text of a table entry as a pattern: its arguments ("{0}") stand for anything.
inline std::regex pattern_of(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  std::string p = std::regex_replace(text, special, R"(\$&)");
  p = std::regex_replace(p, std::regex(R"(\\\{\d\\\})"), ".+");
  return std::regex(p);
}

// Every text of the world's canvases, shown or hidden, with where it is: the outermost canvases
// are those of the pages and those riding on objects of the field (each cannon's panel).
inline void walk_texts(const std::string& where, GameObject& o,
                       std::vector<std::pair<std::string, std::string>>& out) {
  const std::string here = where + o.name();
  if (auto* t = o.get<Text>(); t && !t->text.empty()) out.emplace_back(here, t->text);
  for (GameObject* c : o.transform().children()) walk_texts(here + "/", *c, out);
}
inline std::vector<std::pair<std::string, std::string>> canvas_texts(World& world) {
  std::vector<GameObject*> roots;
  world.for_each_object([&](const GameObject& o) {
    if (!o.get<Canvas>()) return;
    for (const GameObject* p = o.transform().parent(); p; p = p->transform().parent())
      if (p->get<Canvas>()) return;
    roots.push_back(const_cast<GameObject*>(&o));
  });
  std::vector<std::pair<std::string, std::string>> out;
  for (GameObject* root : roots) walk_texts(world.scene_name() + "/", *root, out);
  return out;
}

// One message for each text (once) that holds words but is no entry of the table.
inline std::vector<std::string> texts_not_from_table(
    const StringTable& table, const std::vector<std::pair<std::string, std::string>>& seen) {
  std::vector<std::regex> patterns;
  for (const std::string& key : table.keys()) patterns.push_back(pattern_of(table.get(key)));
  std::set<std::string> reported;
  std::vector<std::string> out;
  for (const auto& [where, text] : seen) {
    if (!has_words(text)) continue;  // numbers and marks
    bool found = false;
    for (const std::regex& p : patterns) found = found || std::regex_match(text, p);
    if (!found && reported.insert(text).second)
      out.push_back(where + ": \"" + text + "\" is not from the string table");
  }
  return out;
}

}  // namespace kb::test

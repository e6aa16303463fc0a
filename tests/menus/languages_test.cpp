// Both languages on every page: each text drawn comes from the string table in the chosen
// language (or holds no words at all: numbers, marks), no page asks the table for a key it does
// not have, and numbers are written in the language's own form.
#include <gtest/gtest.h>

#include <regex>

#include "content/menus/menu_kit.h"
#include "menu_fixture.h"
#include "menus/paginas_menu.h"
#include "platform/ui/adverts.h"
#include "platform/ui/canvas.h"

namespace kb::test {
namespace {

// Whether a text holds a word: a letter of the Latin alphabets (accented ones too).
bool has_words(const std::string& s) {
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
std::regex pattern_of(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  std::string p = std::regex_replace(text, special, R"(\$&)");
  p = std::regex_replace(p, std::regex(R"(\\\{\d\\\})"), ".+");
  return std::regex(p);
}

class Languages : public MenuTest {
 protected:
  void set_language(const std::string& language) {
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", language);
  }
  // Every text of the scene's canvases, shown or hidden, with where it is.
  std::vector<std::pair<std::string, std::string>> texts() {
    std::vector<std::pair<std::string, std::string>> out;
    std::vector<GameObject*> roots;
    world_->for_each_object([&](const GameObject& o) {
      if (o.get<Canvas>() && !o.transform().parent()) roots.push_back(const_cast<GameObject*>(&o));
    });
    for (GameObject* root : roots) walk(scene() + "/", *root, out);
    return out;
  }
  void walk(const std::string& where, GameObject& o,
            std::vector<std::pair<std::string, std::string>>& out) {
    const std::string here = where + o.name();
    if (auto* t = o.get<Text>(); t && !t->text.empty()) out.emplace_back(here, t->text);
    for (GameObject* c : o.transform().children()) walk(here + "/", *c, out);
  }
};

TEST_F(Languages, EveryTextOnEveryPageComesFromTheTableInTheChosenLanguage) {
  // A save that opens everything, so that locks, records and notices all show somewhere.
  write_player_save({{"ganar", 1},
                     {"oro", 123456},
                     {"numesuminis", 0},
                     {"numerbatatiempo", 0},
                     {"gcomprado2", true},
                     {"recorrerni4", open({0, 1})}});
  for (const char* language : {"en", "es"}) {
    SCOPED_TRACE(language);
    set_language(language);
    std::vector<std::string> scenes(std::begin(kSceneNames), std::end(kSceneNames));
    scenes.push_back("cannontest");  // a battle: its interface and the cannons' panels
    std::vector<std::pair<std::string, std::string>> seen;
    std::set<std::string> missing;
    for (const std::string& s : scenes) {
      start(s);
      world_->spawn(menu_kit::kLoadingOverlay, {0, 0}, 0);
      world_->spawn(AdvertSystem::kHouseTemplate, {0, 0}, 0);
      frames(3);
      for (auto& t : texts()) seen.push_back(t);
      for (const std::string& k : strings(*world_).missing_keys()) missing.insert(s + ": " + k);
    }
    for (const std::string& m : missing) ADD_FAILURE() << "no text in the table for " << m;
    // The walk reached the menus, the battle's interface and the cannon panels.
    auto somewhere = [&](const std::string& part) {
      for (const auto& t : seen)
        if (t.first.find(part) != std::string::npos) return true;
      return false;
    };
    EXPECT_GT(seen.size(), 400u);
    EXPECT_TRUE(somewhere("Scene3/"));
    EXPECT_TRUE(somewhere("cannontest/"));
    EXPECT_TRUE(somewhere("Mezclador"));

    const StringTable& table = strings(*world_);
    std::vector<std::regex> patterns;
    for (const std::string& key : table.keys()) patterns.push_back(pattern_of(table.get(key)));
    std::set<std::string> reported;
    for (const auto& [where, text] : seen) {
      if (!has_words(text)) continue;  // numbers and marks
      bool found = false;
      for (const std::regex& p : patterns) found = found || std::regex_match(text, p);
      if (!found && reported.insert(text).second)
        ADD_FAILURE() << where << ": \"" << text << "\" is not from the string table";
    }
  }
}

TEST_F(Languages, NumbersAreWrittenInTheChosenLanguagesForm) {
  write_player_save({{"oro", 1234567}});
  start();
  EXPECT_EQ(texto_oro(*world_, 1234567), "1,234,567");
  EXPECT_EQ(texto_oro(*world_, -1000), "-1,000");
  EXPECT_EQ(texto_oro(*world_, 999), "999");
  set_language("es");
  start();
  EXPECT_EQ(texto_oro(*world_, 1234567), "1.234.567");
  EXPECT_EQ(texto_oro(*world_, INT64_MIN), "-9.223.372.036.854.775.808");
  // The main menu's gold shows it so.
  bool shown = false;
  for (auto& [where, text] : texts()) shown = shown || text == "1.234.567";
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace kb::test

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
#include "table_texts.h"

namespace kb::test {
namespace {

class Languages : public MenuTest {
 protected:
  void set_language(const std::string& language) {
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", language);
  }
  std::vector<std::pair<std::string, std::string>> texts() { return canvas_texts(*world_); }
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
    scenes.push_back("cannontest");  // a battle's interface (the cannons' panels: in weapons/)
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
    // The walk reached the menus, the dialogs and the battle's interface.
    auto somewhere = [&](const std::string& part) {
      for (const auto& t : seen)
        if (t.first.find(part) != std::string::npos) return true;
      return false;
    };
    EXPECT_GT(seen.size(), 400u);
    EXPECT_TRUE(somewhere("Scene3/"));
    EXPECT_TRUE(somewhere("cannontest/"));
    EXPECT_TRUE(somewhere("Mezclador"));

    for (const std::string& f : texts_not_from_table(strings(*world_), seen)) ADD_FAILURE() << f;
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

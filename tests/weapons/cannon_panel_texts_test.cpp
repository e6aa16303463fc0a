// The cannon panels in both languages: every text on them (shown or hidden: the ammunition grid,
// the repair row) comes from the string table, none asks for a key the table lacks, and the
// angle has the language's decimal mark.
#include "../menus/table_texts.h"
#include "cannon_fixture.h"

namespace kb::test {
namespace {

TEST_F(CannonTest, ThePanelsTextsComeFromTheTableInBothLanguages) {
  for (const char* language : {"en", "es"}) {
    SCOPED_TRACE(language);
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", language);
    start_field({.player = "cannon_1"});
    tap_cannon(panel(0));
    angle(0).set_value(42.5f);
    frames(1);
    EXPECT_EQ(panel(0).textonumeroangul.get()->text,
              std::string(language) == "es" ? "42,5" : "42.5");
    const auto seen = canvas_texts(*world_);
    bool panel_seen = false;
    for (const auto& t : seen)
      panel_seen = panel_seen || t.first.find("BotonFuego") != std::string::npos;
    EXPECT_TRUE(panel_seen);
    for (const std::string& f : texts_not_from_table(strings(*world_), seen)) ADD_FAILURE() << f;
    for (const std::string& k : strings(*world_).missing_keys())
      ADD_FAILURE() << "no text in the table for " << k;
  }
}

}  // namespace
}  // namespace kb::test

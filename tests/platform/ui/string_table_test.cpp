// The string table: the game's own file is complete in every language, and a bad file is a
// clear error naming the file and the entry, leaving the texts as they were.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/services/clock.h"
#include "platform/ui/date_words.h"
#include "platform/ui/string_table.h"

namespace kb {
namespace {

TEST(StringTable, GameTableIsCompleteInEnglishAndSpanish) {
  StringTable t;
  std::string error;
  ASSERT_TRUE(t.load_file(KB_SOURCE_DIR "/assets/strings/strings.json", &error)) << error;
  EXPECT_EQ(t.languages(), (std::vector<std::string>{"en", "es"}));
  EXPECT_GT(t.size(), 50u);
  ASSERT_TRUE(t.set_language("es"));
  EXPECT_EQ(t.get("menu.leagues"), "Ligas");
  EXPECT_FALSE(t.set_language("fr"));
  EXPECT_EQ(t.language(), "es");
}

TEST(StringTable, BadTablesAreRefusedWithTheEntryNamed) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"not json", "not valid JSON"},
      {"[]", "must be a JSON object"},
      {R"({"languages": [], "strings": {}})", "non-empty list"},
      {R"({"languages": ["en", "en"], "strings": {}})", "listed twice"},
      {R"({"languages": ["en", "es"], "strings": {"a": {"en": "A"}}})",
       "entry \"a\" has no \"es\""},
      {R"({"languages": ["en"], "strings": {"b": {"en": 3}}})", "entry \"b\" has no \"en\""},
      {R"({"languages": ["en"], "strings": {"c": {"en": "C", "xx": "?"}}})", "unknown language"},
      {R"({"languages": ["en"], "strings": {"d": "D"}})", "entry \"d\" must be an object"},
  };
  StringTable t;
  std::string error;
  ASSERT_TRUE(
      t.load_text(R"({"languages": ["en"], "strings": {"ok": {"en": "fine"}}})", "good", &error));
  for (const Case& c : cases) {
    EXPECT_FALSE(t.load_text(c.json, "table.json", &error)) << c.json;
    EXPECT_NE(error.find("table.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(t.get("ok"), "fine");  // the earlier table stays
  }
  EXPECT_EQ(t.get("missing.key"), "missing.key");
}

TEST(StringTable, ArgumentsFillTheirPlaces) {
  World world;
  ASSERT_TRUE(strings(world).load_text(
      R"({"languages": ["en"], "strings": {"x": {"en": "{0} of {1}, {0} again"}}})", "t", nullptr));
  EXPECT_EQ(tr(world, "x", {"3", "84"}), "3 of 84, 3 again");
  EXPECT_EQ(tr(world, "x", {"{1}", "z"}), "{1} of z, {1} again");
}

TEST(DateWords, DatesAreWrittenInTheChosenLanguageAndTheDevicesLocalTime) {
  World world;
  ASSERT_TRUE(strings(world).load_file(KB_SOURCE_DIR "/assets/strings/strings.json", nullptr));
  DateTime utc;
  ASSERT_TRUE(DateTime::from_civil(2026, 12, 31, 23, 30, 0, 0, &utc));
  // An hour east of UTC the moment is already in the new year, in both languages.
  world.services().clock = std::make_shared<ManualClock>(utc, 60);
  EXPECT_EQ(local_date_words(world, utc), "1 Jan 2027, 00:30");
  ASSERT_TRUE(strings(world).set_language("es"));
  EXPECT_EQ(local_date_words(world, utc, false), "1 ene 2027");
  EXPECT_EQ(date_words(strings(world), 2026, 12, 23, 9, 5, true), "23 dic 2026, 09:05");

  // A table whose month names are missing or miscounted, or a month out of range, writes the
  // numeric form, never a wrong word or a read past the list.
  StringTable bare;
  EXPECT_EQ(date_words(bare, 2026, 12, 23, 10, 0, true), "2026-12-23, 10:00");
  ASSERT_TRUE(bare.load_text(
      R"({"languages": ["en"], "strings": {"date.months": {"en": "Jan Feb"}}})", "t", nullptr));
  EXPECT_EQ(date_words(bare, 2026, 2, 1, 0, 0, false), "2026-02-01");
  EXPECT_EQ(date_words(strings(world), 2026, 13, 1, 0, 0, false), "2026-13-01");
}

}  // namespace
}  // namespace kb

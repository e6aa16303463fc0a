// The string table: the game's own file is complete in every language, and a bad file is a
// clear error naming the file and the entry, leaving the texts as they were.
#include <gtest/gtest.h>

#include "platform/core/world.h"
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

}  // namespace
}  // namespace kb

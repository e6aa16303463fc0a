// The settings store: values survive a restart, the file is replaced atomically, damaged lines
// and hostile values never break the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/settings.h"

namespace kb {
namespace {

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kb_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    path_ = (dir_ / "sub" / "settings.cfg").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write_raw(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << text;
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(SettingsFile, ValuesSurviveARestart) {
  {
    SettingsStore s(path_);
    EXPECT_FALSE(s.has("volume"));
    EXPECT_EQ(s.get_float("volume", 0.8f), 0.8f);
    EXPECT_TRUE(s.set_float("volume", 0.25f));
    EXPECT_TRUE(s.set_string("language", "es"));
    EXPECT_TRUE(s.set_int("count", -7));
    EXPECT_TRUE(s.set_string("note", "two\nlines \\ and = signs"));
  }
  SettingsStore again(path_);
  EXPECT_FLOAT_EQ(again.get_float("volume"), 0.25f);
  EXPECT_EQ(again.get_string("language"), "es");
  EXPECT_EQ(again.get_int("count"), -7);
  EXPECT_EQ(again.get_string("note"), "two\nlines \\ and = signs");
  EXPECT_TRUE(again.remove("count"));
  EXPECT_FALSE(SettingsStore(path_).has("count"));
  // The temporary file of the atomic write never stays behind.
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

TEST_F(SettingsFile, DamagedLinesAreSkippedAndBadNumbersFallBack) {
  write_raw(
      "# comment\nvolume=0.5\nno equals sign\nbad key!=1\nesc=\\q\nlanguage=es\r\n"
      "num=12abc\nnan=nan\nhuge=99999999999\n");
  SettingsStore s(path_);
  EXPECT_FLOAT_EQ(s.get_float("volume"), 0.5f);
  EXPECT_EQ(s.get_string("language"), "es");
  EXPECT_FALSE(s.has("esc"));
  EXPECT_EQ(s.get_int("num", 3), 3);
  EXPECT_EQ(s.get_float("nan", 0.7f), 0.7f);
  EXPECT_EQ(s.get_int("huge", 4), 4);
  EXPECT_FALSE(s.set_string("bad key", "x"));
  EXPECT_FALSE(s.set_string("k", std::string(SettingsStore::kMaxValueLength + 1, 'x')));
  EXPECT_FALSE(s.set_float("f", 1.0f / 0.0f));
}

TEST_F(SettingsFile, AnOversizedFileIsIgnored) {
  write_raw(std::string(SettingsStore::kMaxFileSize + 10, 'a'));
  SettingsStore s(path_);
  EXPECT_FALSE(s.has("a"));
  EXPECT_TRUE(s.set_int("x", 1));  // and is replaced by a good one on the next change
  EXPECT_EQ(SettingsStore(path_).get_int("x"), 1);
}

}  // namespace
}  // namespace kb

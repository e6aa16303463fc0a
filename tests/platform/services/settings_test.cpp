// The settings store: values survive a restart, the file is replaced atomically, damaged lines
// and hostile values never break the rest.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "deadline.h"
#include "platform/services/settings.h"

namespace kb {
namespace {

// Each test works in its own directory, named from the run's random seed and the test's name, and
// cleared before and after it because that name can repeat between runs. A test typically opens a
// SettingsStore on the path, changes it, then opens a second store on the same path: only a value
// that reached the disk shows up there.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kb_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    // The "sub" directory is not created here, so a store that saves without write_raw having run
    // first must create it itself.
    path_ = (dir_ / "sub" / "settings.cfg").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write_raw(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store opens it.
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
    // A newline, a backslash and an equals sign all mean something in the file's key=value lines,
    // so this value returns whole only if saving escapes them.
    EXPECT_TRUE(s.set_string("note", "two\nlines \\ and = signs"));
  }
  SettingsStore again(path_);
  EXPECT_FLOAT_EQ(again.get_float("volume"), 0.25f);
  EXPECT_EQ(again.get_string("language"), "es");
  EXPECT_EQ(again.get_int("count"), -7);
  EXPECT_EQ(again.get_string("note"), "two\nlines \\ and = signs");
  EXPECT_TRUE(again.remove("count"));
  EXPECT_FALSE(SettingsStore(path_).has("count"));
  // The temporary files of the atomic writes never stay behind.
  std::vector<std::string> left;
  for (auto& e : std::filesystem::directory_iterator(dir_ / "sub"))
    left.push_back(e.path().filename());
  EXPECT_EQ(left, (std::vector<std::string>{"settings.cfg"}));
}

TEST_F(SettingsFile, DamagedLinesAreSkippedAndBadNumbersFallBack) {
  // The language line ends in \r\n and must still read as "es". The last number, 99999999999, is
  // beyond a 32-bit int (at most 2147483647), so get_int gives the fallback 4.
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

TEST_F(SettingsFile, AnOversizedFileIsKeptAsideLikeADamagedSave) {
  const std::string big(SettingsStore::kMaxFileSize + 10, 'a');
  write_raw(big);
  SettingsStore s(path_);
  EXPECT_FALSE(s.has("a"));
  EXPECT_TRUE(s.set_int("x", 1));  // the next change writes a new file beside the kept one
  EXPECT_EQ(SettingsStore(path_).get_int("x"), 1);
  std::string kept;
  // The kept file's full name is not fixed, so it is found by its prefix; rfind at position 0 is a
  // starts-with test.
  for (auto& e : std::filesystem::directory_iterator(dir_ / "sub"))
    if (e.path().filename().string().rfind("settings.cfg.damaged-", 0) == 0) kept = e.path();
  ASSERT_FALSE(kept.empty());
  std::ifstream in(kept, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), big);
}

TEST_F(SettingsFile, AFifoInItsPlaceNeitherBlocksNorIsReplaced) {
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
  ASSERT_EQ(mkfifo(path_.c_str(), 0644), 0);
  // Opening a FIFO with nobody at the other end can block forever, hence the child process. Its
  // memory is a copy, but the disk is shared, so the parent can check the FIFO afterwards.
  EXPECT_TRUE(test::finishes_within(10, [&] {
    SettingsStore s(path_);
    EXPECT_FALSE(s.set_int("x", 1));
    EXPECT_EQ(s.get_int("x"), 1) << "the change still holds for this run";
  }));
  EXPECT_EQ(std::filesystem::symlink_status(path_).type(), std::filesystem::file_type::fifo);
}

TEST_F(SettingsFile, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
  write_raw("volume=0.5\n");
  const std::filesystem::path victim = dir_ / "victim";
  std::ofstream(victim) << "keep me";
  // Opening this name for writing in the ordinary way would follow the link and overwrite the
  // victim's text.
  std::filesystem::create_symlink(victim, path_ + ".tmp");
  SettingsStore s(path_);
  EXPECT_TRUE(s.set_int("x", 2));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  EXPECT_EQ(SettingsStore(path_).get_int("x"), 2);
}

}  // namespace
}  // namespace kb

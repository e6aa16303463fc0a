// The packages tools/package makes, installed where no source tree is: the Debian package
// unpacked into a clean folder plays a battle from there and the self-contained folder opens the
// game, each reading the assets it carries (a damaged copy of one castle in the installed assets is
// the one the game reports), and the asset search finds each layout from the binary's place.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/assets.h"
#include "run_game.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

class Package : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kb-package-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // A battle played by the binary at `exe`, from a folder of its own, with no hint of where
  // the assets are; standard output and errors together.
  test::Outcome battle(const fs::path& exe) {
    return test::run_command("cd '" + dir_.string() + "' && env -u KEEPBREAKER_ASSETS '" +
                             exe.string() +
                             "' battle --kind individual --difficulty easy --seed 2 --bot "
                             "--headless --max-seconds 10 2>&1");
  }
  fs::path dir_;
};

TEST_F(Package, TheDebianPackagePlaysABattleAndTheFolderRunsWhereTheyAreInstalled) {
  const fs::path out = dir_ / "dist";
  const test::Outcome made =
      test::run_command(std::string(KB_SOURCE_DIR "/tools/package --binary '") +
                        test::game_binary() + "' --out '" + out.string() + "' 2>&1");
  ASSERT_EQ(made.status, 0) << made.out;
  fs::path deb;
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == ".deb") deb = e.path();
  ASSERT_FALSE(deb.empty()) << made.out;
  const test::Outcome info = test::run_command("dpkg-deb -f '" + deb.string() + "' Depends");
  EXPECT_NE(info.out.find("libsdl2-2.0-0"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("libbox2d"), std::string::npos) << info.out;

  const fs::path root = dir_ / "root";
  ASSERT_EQ(test::run_command("dpkg -x '" + deb.string() + "' '" + root.string() + "'").status, 0);
  const fs::path exe = root / "usr/bin/keepbreaker";
  const fs::path assets = root / "usr/share/keepbreaker/assets";
  ASSERT_TRUE(fs::is_regular_file(exe));
  EXPECT_EQ(fs::path(assets_folder_for(exe.string())), fs::weakly_canonical(assets));
  // The installed copy of a league table made unreadable (read at every start, unlike a castle,
  // which is read when a battle needs it): the game names that copy, so these are the assets it
  // reads.
  std::ofstream(assets / "leagues/league5.json") << "{";
  // Ten seconds of the battle are enough to show it plays: its line comes at the limit.
  const test::Outcome installed = battle(exe);
  EXPECT_EQ(installed.status, 1) << installed.out;
  EXPECT_NE(installed.out.find("\"result\": \"none\""), std::string::npos) << installed.out;
  EXPECT_NE(installed.out.find("\"shots\": {\"player\": "), std::string::npos) << installed.out;
  EXPECT_NE(installed.out.find((assets / "leagues/league5.json").string()), std::string::npos)
      << installed.out;

  // The folder: the binary beside its assets.
  fs::path folder;
  for (const auto& e : fs::directory_iterator(out))
    if (e.is_directory()) folder = e.path();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(fs::path(assets_folder_for((folder / "keepbreaker").string())),
            fs::weakly_canonical(folder / "assets"));
  // (A short run is enough here: the battle above played the same binary through.)
  std::ofstream(folder / "assets/leagues/league5.json") << "{";
  const test::Outcome portable =
      test::run_command("cd '" + dir_.string() + "' && env -u KEEPBREAKER_ASSETS '" +
                        (folder / "keepbreaker").string() +
                        "' --headless --frames 30 --scene Scenemenudespuesdecarga --data-dir '" +
                        (dir_ / "save").string() + "' 2>&1");
  EXPECT_EQ(portable.status, 0) << portable.out;
  EXPECT_NE(portable.out.find((folder / "assets/leagues/league5.json").string()), std::string::npos)
      << portable.out;
  // Elsewhere (the build folder), the source tree's assets.
  EXPECT_EQ(assets_folder_for(KB_BINARY_DIR "/keepbreaker"), KB_SOURCE_DIR "/assets");
}

}  // namespace
}  // namespace kb

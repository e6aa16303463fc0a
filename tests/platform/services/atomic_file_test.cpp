// The file service under a hostile or unlucky folder: planted links and FIFOs, files of every
// kind where a regular file is expected, two holders of one folder, runs killed mid-write.
#include "platform/services/atomic_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "deadline.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// Exercises the file service on a real directory that each test gets fresh and that is wiped
// afterwards. The tests plant files, links, FIFOs and folders with plain system calls and streams,
// run one service function over them, then inspect the directory independently of the service, so
// a fault in its reader cannot hide one in its writer. They go from atomic writes with backups,
// through bounded reads and the folder lock, to clearing old temporaries and moving files aside.
// Calls that might hang on a FIFO run under a deadline.
class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array, not a pointer to a
    // literal.
    char pattern[] = "/tmp/kb-atomic-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // remove_all deletes a symlink itself and does not follow it, so planted links need no separate
  // cleanup.
  void TearDown() override { fs::remove_all(dir_); }

  std::string at(const std::string& name) const { return dir_ + "/" + name; }
  static void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool write(const std::string& path, const std::string& text, bool backup = false) {
    std::string error;
    AtomicWriteOptions how;
    how.keep_backup = backup;
    const bool ok = write_file_atomic(
        path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error, how);
    EXPECT_TRUE(ok) << error;
    return ok;
  }
  // Directory order is unspecified, hence the sort. Dot files are listed too, so a hidden leftover
  // would also break an exact comparison.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string dir_;
};

TEST_F(AtomicFile, ReplacesTheWholeFileKeepsTheBackupAndLeavesNoTemporary) {
  const std::string file = at("save");
  ASSERT_TRUE(write(file, "one", true));
  EXPECT_EQ(names(), (std::vector<std::string>{"save"})) << "no backup of a file that was not";
  ASSERT_TRUE(write(file, "two", true));
  // A third write shows that the backup moves on: "two" replaces "one" there, so just one earlier
  // version is kept.
  ASSERT_TRUE(write(file, "three", true));
  EXPECT_EQ(text_of(file), "three");
  EXPECT_EQ(text_of(backup_path(file)), "two");
  EXPECT_EQ(names(), (std::vector<std::string>{"save", "save.bak"}));
  std::string error;
  // The data is empty, so what fails here is the absent parent folder; the same call passes below
  // once create_folder is set.
  EXPECT_FALSE(write_file_atomic(at("missing/save"), {}, error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  AtomicWriteOptions make;
  make.create_folder = true;
  EXPECT_TRUE(write_file_atomic(at("missing/save"), {}, error, make)) << error;
}

TEST_F(AtomicFile, NeverOpensWhatIsPlantedAtATemporaryName) {
  // Links to a file the game must never touch, and FIFOs that would block whoever opens them,
  // at the names the writer used to use (its names now are drawn at random).
  const std::string victim = at("victim");
  put(victim, "keep me");
  const std::string file = at("save");
  put(file, "old");
  const std::vector<std::string> planted = {file + ".tmp", backup_path(file) + ".tmp",
                                            file + ".bak.tmp-1", file + ".tmp.tmp"};
  // Even indexes become links and odd ones FIFOs: save.tmp and save.bak.tmp-1 point at the victim,
  // save.bak.tmp and save.tmp.tmp are FIFOs.
  for (std::size_t i = 0; i < planted.size(); ++i) {
    if (i % 2)
      ASSERT_EQ(mkfifo(planted[i].c_str(), 0644), 0);
    else
      fs::create_symlink(victim, planted[i]);
  }
  // Opening a FIFO for writing waits until a reader appears, so without the deadline a regression
  // would hang the whole test run.
  EXPECT_TRUE(test::finishes_within(10, [&] {
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(write(file, "new " + std::to_string(k), true));
  }));
  EXPECT_EQ(text_of(victim), "keep me");
  // symlink_status looks at the link itself; status would follow it and report the victim's
  // regular type.
  for (std::size_t i = 0; i < planted.size(); ++i)
    EXPECT_EQ(fs::symlink_status(planted[i]).type(),
              i % 2 ? fs::file_type::fifo : fs::file_type::symlink)
        << planted[i];
  EXPECT_EQ(text_of(file), "new 2");
  EXPECT_EQ(text_of(backup_path(file)), "new 1");
}

TEST_F(AtomicFile, ABackupThatIsNotARegularFileIsLeftAlone) {
  const std::string file = at("save");
  put(file, "old");
  ASSERT_EQ(mkfifo(backup_path(file).c_str(), 0644), 0);
  EXPECT_TRUE(test::finishes_within(10, [&] { EXPECT_TRUE(write(file, "new", true)); }));
  EXPECT_EQ(fs::symlink_status(backup_path(file)).type(), fs::file_type::fifo);
}

TEST_F(AtomicFile, ReadsRegularFilesOnlyAndNeverBlocks) {
  put(at("plain"), "12345");
  fs::create_symlink(at("plain"), at("link"));
  fs::create_symlink(at("nowhere"), at("dangling"));
  // A link to itself can never be resolved, which counts as Unusable, whereas a dangling link
  // counts as Missing like an absent file.
  fs::create_symlink(at("loop"), at("loop"));
  ASSERT_EQ(mkfifo(at("fifo").c_str(), 0644), 0);
  fs::create_directory(at("folder"));
  struct Case {
    std::string path;
    ReadStatus status;
  };
  const Case cases[] = {
      {at("plain"), ReadStatus::Ok},         {at("link"), ReadStatus::Ok},
      {at("absent"), ReadStatus::Missing},   {at("dangling"), ReadStatus::Missing},
      {at("loop"), ReadStatus::Unusable},    {at("fifo"), ReadStatus::Unusable},
      {at("folder"), ReadStatus::Unusable},  {"/dev/zero", ReadStatus::Unusable},
      {at("plain/x"), ReadStatus::Unusable},
  };
  EXPECT_TRUE(test::finishes_within(10, [&] {
    for (const Case& c : cases) {
      std::vector<std::uint8_t> bytes;
      std::string error;
      EXPECT_EQ(read_regular_file(c.path, 100, bytes, error), c.status) << c.path << ": " << error;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The limit is inclusive: the five bytes of "12345" are too many for 4 but fit 5.
    EXPECT_EQ(read_regular_file(at("plain"), 4, bytes, error), ReadStatus::TooLarge);
    EXPECT_EQ(read_regular_file(at("plain"), 5, bytes, error), ReadStatus::Ok);
    EXPECT_EQ(bytes.size(), 5u);
  }));
}

TEST_F(AtomicFile, AFolderLockHasOneHolderInTheWholeSystem) {
  std::string error;
  FolderLock first = FolderLock::acquire(dir_, error);
  ASSERT_TRUE(first.held()) << error;
  // The same process is refused too, which a POSIX record lock would not do, as those belong to
  // the process.
  FolderLock second = FolderLock::acquire(dir_, error);
  EXPECT_EQ(second.state(), FolderLock::State::HeldElsewhere);
  EXPECT_TRUE(test::finishes_within(10, [&] {
    // Another process (this one's child opens the lock file anew).
    std::string e;
    EXPECT_EQ(FolderLock::acquire(dir_, e).state(), FolderLock::State::HeldElsewhere);
  }));
  // Assigning an empty lock over the holder gives the folder up, so the next acquire can succeed.
  first = FolderLock();  // released
  second = FolderLock::acquire(dir_, error);
  EXPECT_TRUE(second.held()) << error;

  EXPECT_EQ(FolderLock::acquire(at("missing"), error).state(), FolderLock::State::Unavailable);
  fs::create_directory(at("fifo"));
  ASSERT_EQ(mkfifo((at("fifo") + "/" + FolderLock::kFileName).c_str(), 0644), 0);
  fs::create_directory(at("link"));
  put(at("victim"), "");
  // The link leads to an ordinary file that could be opened, yet acquire must still refuse it.
  fs::create_symlink(at("victim"), at("link") + "/" + FolderLock::kFileName);
  EXPECT_TRUE(test::finishes_within(10, [&] {
    std::string e;
    EXPECT_EQ(FolderLock::acquire(at("fifo"), e).state(), FolderLock::State::Unavailable);
    EXPECT_EQ(FolderLock::acquire(at("link"), e).state(), FolderLock::State::Unavailable);
  }));
}

TEST_F(AtomicFile, TemporariesOfStoppedRunsAreRemovedAndOthersKept) {
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  // Until it is reaped, an exited child still occupies its process id; waiting here makes the id
  // that of a process that is gone.
  waitpid(dead, nullptr, 0);
  // The parent outlives this test, so its id stands for another writer still running.
  const std::string d = std::to_string(dead), alive = std::to_string(getppid());
  const std::string hex = "-00ff00ff00ff00ff";
  const std::string stale = "save.tmp-" + d + hex, stale_link = "settings.cfg.tmp-" + d + hex;
  put(at(stale), "half");
  fs::create_symlink(at("victim"), at(stale_link));
  put(at("victim"), "keep");
  put(at("save.tmp-" + alive + hex), "being written");
  put(at("save.tmp-" + d), "not our name");
  // Right prefix and a dead id, but two digits after the last dash where the stale names have
  // sixteen.
  put(at("save.tmp-" + d + "-12"), "not our name");
  // The name fits the stale pattern in full; being a directory is what keeps it.
  fs::create_directory(at("folder.tmp-" + d + hex));
  remove_stale_temporaries(dir_);
  std::vector<std::string> left = names();
  EXPECT_EQ(std::count(left.begin(), left.end(), stale), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), stale_link), 0);
  EXPECT_EQ(text_of(at("victim")), "keep");
  EXPECT_EQ(left.size(), 5u) << "the live writer's, the two other names, the folder, the victim";
}

TEST_F(AtomicFile, MovingAsideNeverReplacesAnotherFile) {
  const std::string file = at("save");
  std::vector<std::string> kept;
  for (int i = 0; i < 3; ++i) {
    put(file, std::to_string(i));
    // The same label is used each round, so the later calls meet a name already taken and must
    // find another.
    kept.push_back(move_aside(file, "damaged"));
    ASSERT_FALSE(kept.back().empty());
    EXPECT_FALSE(fs::exists(file));
  }
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(text_of(kept[static_cast<std::size_t>(i)]), std::to_string(i));
  // Neighbours are compared directly; the first and third cannot share a path either, since they
  // were just read back as "0" and "2".
  EXPECT_NE(kept[0], kept[1]);
  EXPECT_NE(kept[1], kept[2]);
}

}  // namespace
}  // namespace kb

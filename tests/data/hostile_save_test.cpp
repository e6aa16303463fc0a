// The save under an unlucky or hostile folder: a save the game may not open, a second copy of
// the game on the same folder, a file that loads but could never be written back, a save that is
// a link.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "../platform/nrbf/stream_builder.h"
#include "../platform/services/deadline.h"
#include "data/datosaguardar.h"
#include "data/save_file.h"
#include "data_fixture.h"

namespace kb {
namespace {

namespace fs = std::filesystem;
using Kind = DatosSobreJuego::SaveNotice::Kind;

class HostileSave : public test::SaveFolderTest {
 protected:
  int count_named(std::string_view part) const {
    int n = 0;
    for (auto& f : files()) n += f.find(part) != std::string::npos;
    return n;
  }
  std::string error_;
};

// A child process, killed and reaped however the test ends (a failed check in the parent must
// not leave it waiting for ever).
struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  int wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
};

// Runs `body` as another user (nobody) when the tests run as root, who may open any file.
void as_other_user(const std::string& folder, const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return;
  }
  ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  EXPECT_TRUE(test::finishes_within(30, [&] {
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    body();
  }));
}

TEST_F(HostileSave, ASaveThatCannotBeOpenedIsLeftWhereItIsAndNeverSavedOver) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
  };
  const Case cases[] = {
      {"another user's file, or mode 000",
       [this](const std::string& path) {
         write_bytes(path, saved_file(777));
         ASSERT_EQ(chmod(path.c_str(), geteuid() == 0 ? 0600 : 0000), 0);
       }},
      {"a folder in its place", [](const std::string& path) { fs::create_directory(path); }},
      {"a link to itself", [](const std::string& path) { fs::create_symlink(path, path); }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& f : files()) fs::remove_all(dir_ + "/" + f);
    const std::vector<std::uint8_t> older = saved_file(300);
    write_bytes(save_path() + ".bak", older);
    c.make(save_path());
    const fs::file_type type = fs::symlink_status(save_path()).type();
    const std::vector<std::uint8_t> bytes =
        type == fs::file_type::regular ? read_bytes(save_path()) : std::vector<std::uint8_t>{};
    as_other_user(dir_, [&] {
      EXPECT_TRUE(test::finishes_within(10, [&] {
        DatosSobreJuego& d = boot();
        EXPECT_EQ(d.oro, 5000) << "neither the older backup nor the unopenable save";
        ASSERT_EQ(d.save_notices().size(), 1u);
        EXPECT_EQ(d.save_notices()[0].kind, Kind::Unopenable);
        EXPECT_EQ(d.save_notices()[0].path, save_path());
        EXPECT_TRUE(d.saving_blocked());
        d.oro = 1;
        d.Guardar();
        world_->frame(test::kFrame);
        EXPECT_TRUE(logged("cannot be opened"));
      }));
    });
    EXPECT_EQ(fs::symlink_status(save_path()).type(), type);
    if (type == fs::file_type::regular) {
      chmod(save_path().c_str(), 0600);
      EXPECT_EQ(read_bytes(save_path()), bytes) << "kept exactly as it was";
    }
    EXPECT_EQ(read_bytes(save_path() + ".bak"), older);
    EXPECT_EQ(count_named(".damaged-"), 0);
  }
}

TEST_F(HostileSave, ASecondCopyOnTheSameFolderShowsTheProgressButNeverSaves) {
  write_bytes(save_path(), saved_file(100));
  int to_parent[2], to_child[2];
  ASSERT_EQ(pipe(to_parent), 0);
  ASSERT_EQ(pipe(to_child), 0);
  Child first{fork()};
  ASSERT_GE(first.pid, 0);
  if (first.pid == 0) {
    // The first copy: it was there before, and saves as it pleases.
    DatosSobreJuego& d = boot();
    char c = 0;
    for (std::int32_t gold : {200, 300}) {
      d.oro = gold;
      d.Guardar();
      if (write(to_parent[1], "s", 1) != 1 || read(to_child[0], &c, 1) != 1) _exit(3);
    }
    _exit(d.saving_blocked() ? 4 : 0);
  }
  char c = 0;
  ASSERT_EQ(read(to_parent[0], &c, 1), 1);
  DatosSobreJuego& second = boot();
  EXPECT_EQ(second.oro, 200) << "it shows what the first copy saved";
  ASSERT_FALSE(second.save_notices().empty());
  EXPECT_EQ(second.save_notices()[0].kind, Kind::AlreadyRunning);
  EXPECT_EQ(second.save_notices()[0].path, dir_);
  EXPECT_TRUE(logged("already running with the data folder " + dir_));
  second.oro = 999;
  second.Guardar();
  EXPECT_EQ(Datosaguardar::from_bytes(read_bytes(save_path()), error_)->oro, 200);
  ASSERT_EQ(write(to_child[1], "g", 1), 1);
  ASSERT_EQ(read(to_parent[0], &c, 1), 1);  // the first copy saved 300
  second.Guardar();
  ASSERT_EQ(write(to_child[1], "q", 1), 1);
  const int status = first.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  second.Guardar();  // even with the first copy gone, what this one holds is older
  world_->frame(test::kFrame);
  EXPECT_EQ(Datosaguardar::from_bytes(read_bytes(save_path()), error_)->oro, 300);
  EXPECT_EQ(Datosaguardar::from_bytes(read_bytes(save_path() + ".bak"), error_)->oro, 200);
  // A new start, alone on the folder, loads and saves again.
  DatosSobreJuego& next = restart();
  EXPECT_EQ(next.oro, 300);
  EXPECT_FALSE(next.saving_blocked());
}

TEST_F(HostileSave, ACopyStartedOnAnEmptyFolderDoesNotSaveOverAnotherCopysFirstSave) {
  // Neither copy had anything to load, so neither locked the folder at start; the one that
  // saves second finds the other's save and keeps its hands off.
  DatosSobreJuego& late = boot();
  Child first{fork()};
  ASSERT_GE(first.pid, 0);
  if (first.pid == 0) {
    world_.reset();
    DatosSobreJuego& d = boot();
    d.oro = 1234;
    d.Guardar();
    _exit(fs::exists(save_path()) ? 0 : 3);
  }
  const int status = first.wait();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  late.oro = 5;
  late.Guardar();
  EXPECT_EQ(Datosaguardar::from_bytes(read_bytes(save_path()), error_)->oro, 1234);
  ASSERT_FALSE(late.save_notices().empty());
  EXPECT_EQ(late.save_notices()[0].kind, Kind::AlreadyRunning);
}

TEST_F(HostileSave, TheGameAsASecondCopySaysSoAndLeavesTheSaveAlone) {
  const char* bin = std::getenv("KB_BIN");
  if (!bin) GTEST_SKIP() << "KB_BIN is not set (run through ctest)";
  DatosSobreJuego& first = boot();
  first.oro = 5000;
  first.Guardar();  // the first copy holds the folder from its first save on
  const std::vector<std::uint8_t> saved = read_bytes(save_path());
  // The second copy buys a bomb in the ammunition shop: it would save at once.
  const std::string script = dir_ + "/buy.json";
  std::ofstream(script) << R"({"events": [{"frame": 5, "button": "comprarbombagrande"}]})";
  const std::string cmd = "'" + std::string(bin) + "' --headless --frames 20 --scene Scene1 " +
                          "--data-dir '" + dir_ + "' --input '" + script + "' > /dev/null 2> '" +
                          dir_ + "/err.txt'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  const std::vector<std::uint8_t> err = read_bytes(dir_ + "/err.txt");
  const std::string text(err.begin(), err.end());
  EXPECT_NE(text.find("already running with the data folder " + dir_), std::string::npos) << text;
  EXPECT_EQ(read_bytes(save_path()), saved);
  EXPECT_EQ(first.oro, 5000);
}

// A file that shares arrays between members, as a hostile or foreign writer may: read member by
// member it holds far more than the file's size, more than a save may take.
std::vector<std::uint8_t> sharing_save() {
  using test::FileMemberType;
  const auto& schema = Datosaguardar::schema();
  std::vector<FileMemberType> members;
  for (const auto& m : schema.members) {
    const auto type = static_cast<std::uint8_t>(m.type);
    if (m.shape == nrbf::MemberShape::String) members.push_back({m.name, 1});
    if (m.shape == nrbf::MemberShape::Primitive) members.push_back({m.name, 0, type});
    if (m.shape == nrbf::MemberShape::PrimitiveArray) members.push_back({m.name, 7, type});
  }
  test::Stream s;
  s.header().library(2, "Elsewhere").class_record(1, "Datosaguardar", members, 2);
  for (const auto& m : schema.members) {
    if (m.shape == nrbf::MemberShape::String) s.null();
    if (m.shape == nrbf::MemberShape::Primitive)
      m.type == nrbf::PrimitiveType::Boolean ? s.u8(0) : s.i32(m.name == "oro" ? 4321 : 0);
    if (m.shape == nrbf::MemberShape::PrimitiveArray)
      s.reference(m.type == nrbf::PrimitiveType::Boolean ? 1000 : 1001);
  }
  s.bool_array(1000, std::vector<int>(50000, 0));
  s.int_array(1001, std::vector<std::int32_t>(25000, 1));
  return s.end().bytes;
}

TEST_F(HostileSave, ASaveThatCouldNeverBeWrittenBackIsRefusedAtLoadNotAtEveryLaterSave) {
  const std::vector<std::uint8_t> bytes = sharing_save();
  ASSERT_LT(bytes.size(), 200000u);
  write_bytes(save_path(), bytes);
  DatosSobreJuego& d = boot();
  EXPECT_EQ(d.oro, 5000) << "refused, so the player starts afresh";
  ASSERT_EQ(d.save_notices().size(), 1u);
  EXPECT_EQ(d.save_notices()[0].kind, Kind::Damaged);
  EXPECT_EQ(read_bytes(d.save_notices()[0].path), bytes) << "kept aside as it was";
  EXPECT_TRUE(logged("once written back"));
  d.bombagranded = 16;  // a purchase
  d.Guardar();
  EXPECT_EQ(restart().bombagranded, 16) << "and what the player does from now on is saved";
}

TEST_F(HostileSave, ASaveThatIsALinkIsReadThroughItAndReplacedByAFileOfItsOwn) {
  // The game writes only inside its data folder: the first save puts a regular file where the
  // link was, and the linked file stays as it was.
  fs::create_directory(dir_ + "/elsewhere");
  const std::string target = dir_ + "/elsewhere/real";
  const std::vector<std::uint8_t> bytes = saved_file(4242);
  write_bytes(target, bytes);
  fs::create_symlink(target, save_path());
  DatosSobreJuego& d = boot();
  EXPECT_EQ(d.oro, 4242);
  d.oro = 1;
  d.Guardar();
  EXPECT_EQ(fs::symlink_status(save_path()).type(), fs::file_type::regular);
  EXPECT_EQ(read_bytes(target), bytes);
  EXPECT_EQ(restart().oro, 1);
}

}  // namespace
}  // namespace kb

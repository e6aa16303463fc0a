#pragma once
// A fresh save folder per test and a booted game on top of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/register.h"
#include "data/datos_sobre_juego.h"
#include "data/datosaguardar.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/data_folder.h"

namespace kb::test {

inline constexpr double kFrame = 1.0 / 60.0;

// A full disk for this process while it lasts: writes to files beyond `bytes` fail (EFBIG).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    old_signal_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lower = old_;
    lower.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t old_signal_{};
};

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kb-save-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    services_.data_folder = std::make_shared<DataFolder>(dir_);
    set_log_sink([this](LogLevel, std::string_view line) { logs_.emplace_back(line); });
    register_all_content();
  }
  void TearDown() override {
    world_.reset();
    set_log_sink(nullptr);
    std::filesystem::remove_all(dir_);
  }

  std::string save_path() const { return dir_ + "/datossfhy.dagoficialalfa"; }

  // A world on the test's data folder.
  WorldOptions options() const { return WorldOptions(1, services_); }

  // Opens the boot scene in a new world and runs one frame: the store has loaded the save.
  DatosSobreJuego& boot() {
    world_ = std::make_unique<World>(options());
    world_->open_scene("boot");
    world_->frame(kFrame);
    DatosSobreJuego* store = DatosSobreJuego::find_by_name(*world_);
    EXPECT_NE(store, nullptr);
    return *store;
  }
  // A new run of the app on the same folder.
  DatosSobreJuego& restart() {
    world_.reset();
    return boot();
  }

  // The bytes of a save holding `gold`, as the game writes it (nothing is written to disk).
  std::vector<std::uint8_t> saved_file(std::int32_t gold) {
    DatosSobreJuego& d = boot();
    d.oro = gold;
    std::vector<std::uint8_t> bytes = d.to_record().serialize();
    world_.reset();
    return bytes;
  }
  static std::vector<std::uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  bool logged(std::string_view part) const {
    for (auto& l : logs_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::string dir_;
  Services services_;
  std::unique_ptr<World> world_;
  std::vector<std::string> logs_;
};

}  // namespace kb::test

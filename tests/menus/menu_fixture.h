#pragma once
// The real game in a test: a temporary data folder, saves prepared with `keepbreaker save write`,
// a hand-set device clock, headless media with a sound device that records what it plays, and
// taps on the real buttons by name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless.h"
#include "content/layer_matrix.h"
#include "content/register.h"
#include "data/datos_sobre_juego.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/services/clock.h"
#include "platform/services/data_folder.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/string_table.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace kb::test {

// A silent device that remembers every clip started on it. It counts as audible only when asked
// (the music, a long clip to make, is then made and played).
class RecordingAudio : public AudioBackend {
 public:
  explicit RecordingAudio(std::vector<int>* log, bool audible = false)
      : log_(log), inner_(make_silent_audio(24)), audible_(audible) {}
  int voices() const override { return inner_->voices(); }
  bool audible() const override { return audible_; }
  void add_clip(int clip, const ClipData& d) override { inner_->add_clip(clip, d); }
  void start(int voice, int clip, float volume, bool loop, bool paused) override {
    log_->push_back(clip);
    inner_->start(voice, clip, volume, loop, paused);
  }
  void stop(int voice) override { inner_->stop(voice); }
  void set_volume(int voice, float v) override { inner_->set_volume(voice, v); }
  bool busy(int voice) const override { return inner_->busy(voice); }
  void pause_all() override { inner_->pause_all(); }
  void resume_all() override { inner_->resume_all(); }
  void advance(double s) override { inner_->advance(s); }

 private:
  std::vector<int>* log_;
  std::unique_ptr<AudioBackend> inner_;
  bool audible_;
};

// Every scene the game loads by name, in the order of the scene table.
inline constexpr const char* kSceneNames[] = {"Scenemenudespuesdecarga",
                                              "SceneFACIL",
                                              "SceneDIFICIL",
                                              "Scenemision1",
                                              "Scenemision6",
                                              "Scenemision7",
                                              "batallalaser",
                                              "Scenemision2",
                                              "menuliga1",
                                              "menuliga22",
                                              "menuligades33",
                                              "menuligalaser",
                                              "menuligamisil",
                                              "Scenemision5",
                                              "Scene1campanna",
                                              "COMPRACASTILASER",
                                              "COMPRACASTIEPISODEMISIL",
                                              "Scene0",
                                              "Scene1",
                                              "Scene2",
                                              "Scene3",
                                              "Scene4",
                                              "construir",
                                              "handlaid_levels_menu"};

inline DateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  DateTime t;
  EXPECT_TRUE(DateTime::from_civil(y, mo, d, h, mi, s, 0, &t));
  return t;
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kb-menu-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    set_log_sink([this](LogLevel, std::string_view line) { logs_.emplace_back(line); });
    register_all_content();
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", "en");
    // A player who has had the first run's guided battle (its own tests undo this).
    SettingsStore(settings_file(DataFolder(dir_))).set_int("guided_battle", 1);
    clock_ = std::make_shared<ManualClock>(utc(2026, 12, 23, 10), 60);
  }
  void TearDown() override {
    world_.reset();
    set_log_sink(nullptr);
    std::filesystem::remove_all(dir_);
  }

  // What the app hands a new run: the data folder, its settings read afresh, the string table in
  // the language they name, and the test's clock.
  virtual Services run_services() {
    Services s;
    s.clock = clock_;
    s.data_folder = std::make_shared<DataFolder>(dir_);
    s.settings = std::make_shared<SettingsStore>(settings_file(*s.data_folder));
    s.strings = std::make_shared<StringTable>();
    EXPECT_TRUE(load_game_strings(*s.strings, KB_SOURCE_DIR "/assets", *s.settings));
    return s;
  }

  std::string save_path() const { return dir_ + "/datossfhy.dagoficialalfa"; }

  // Writes the save file through the game's own tool, from JSON (members in file order).
  void write_save(const std::string& json) {
    const char* bin = std::getenv("KB_BIN");
    const std::string exe = bin && *bin ? bin : KB_BINARY_DIR "/keepbreaker";
    const std::string json_path = dir_ + "/record.json";
    std::ofstream(json_path) << json;
    const std::string cmd = "'" + exe + "' save write '" + save_path() + "' < '" + json_path + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }

  // A save like a player's after the first run, with `changes` on top. Arrays are lists of
  // booleans or numbers; a level list given by its open indices is spelled out with open().
  void write_player_save(const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json j = {{"numesuminis", 3},         {"oro", 5000},
                        {"numerbatatiempo", 2},     {"numerovidereward", 2},
                        {"numerocastillo", 1},      {"numerocastillolaser", 1},
                        {"numerocastillomisil", 1}, {"gcomprado9", true},
                        {"gcomprado13", true},      {"recorrerni", open({0})},
                        {"recorrerni2", open({0})}, {"recorrerni3", open({0})},
                        {"recorrerni4", open({0})}, {"recorrerni5", open({0})}};
    j.update(changes);
    write_save(j.dump());
  }
  static nlohmann::json open(std::initializer_list<int> levels, int length = 84) {
    std::vector<bool> v(static_cast<std::size_t>(length), false);
    for (int i : levels)
      if (i >= 0 && i < length) v[static_cast<std::size_t>(i)] = true;
    return v;
  }

  // A new run of the game on the data folder, opened on `scene` (the main menu by default, after
  // the boot scene's wait).
  void start(const std::string& scene = "Scenemenudespuesdecarga") {
    world_.reset();
    played_.clear();
    world_ = std::make_unique<World>(game_world_options(1, run_services()));
    DisplayOptions opt;
    opt.width = 1920;
    opt.height = 1080;
    opt.headless = true;
    opt.assets_dir = KB_SOURCE_DIR "/assets";
    std::string error;
    ASSERT_TRUE(install_headless_media(*world_, opt, &error)) << error;
    world_->system<AudioSystem>().set_backend(
        std::make_unique<RecordingAudio>(&played_, audible_device_));
    ASSERT_TRUE(open_start_scene(*world_, scene));
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world_->frame(1.0 / 60.0);
  }
  // Taps the button on the object of that name and lets the frame (and any scene load) finish.
  bool tap(const std::string& name) {
    const bool pressed = world_->system<UiSystem>().press_button(name);
    frames(2);
    return pressed;
  }
  // Whether the button on that object looks refused (dimmed, shakes when tapped).
  bool refused(const std::string& name) const {
    GameObject* o = world_->find(name);
    Button* b = o ? o->get<Button>() : nullptr;
    EXPECT_NE(b, nullptr) << name;
    return b && b->refused;
  }
  // Escape, or the phone's back key.
  void back() {
    world_->system<InputSystem>().post_back();
    frames(2);
  }
  // A real touch at the middle of that object's rectangle, as a finger would make it.
  void touch(const std::string& name) {
    GameObject* o = world_->find(name);
    ASSERT_NE(o, nullptr) << name;
    tap_at(o->get<UiRect>()->box.centre());
  }
  // A finger's tap at that point of the screen (reference pixels), over the next few frames.
  void tap_at(Vec2 c, int frames_after = 4) {
    const long long f = static_cast<long long>(world_->time().frame) + 1;
    std::string error;
    auto script =
        InputScript::parse("{\"events\": [{\"frame\": " + std::to_string(f) + ", \"tap\": [" +
                               std::to_string(c.x) + ", " + std::to_string(c.y) + "]}]}",
                           &error);
    ASSERT_TRUE(script) << error;
    world_->system<InputSystem>().set_script(std::move(script));
    frames(frames_after);
  }
  int clicks() const { return played("click"); }
  int played(const std::string& clip) const {
    auto names = world_->system<AudioSystem>().clip_names();
    int n = 0;
    for (int id : played_)
      if (id >= 0 && static_cast<std::size_t>(id) < names.size() && names[id] == clip) ++n;
    return n;
  }
  const std::string& scene() const { return world_->scene_name(); }
  DatosSobreJuego& store() {
    auto* d = DatosSobreJuego::find_by_name(*world_);
    EXPECT_NE(d, nullptr);
    return *d;
  }
  // Active objects only, like every look-up.
  bool shown(const std::string& name) const { return world_->find(name) != nullptr; }
  template <class T>
  T& component() {
    T* c = world_->find_component<T>();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  bool logged(std::string_view part) const {
    for (auto& l : logs_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::string dir_;
  std::shared_ptr<ManualClock> clock_;
  std::unique_ptr<World> world_;
  std::vector<int> played_;
  std::vector<std::string> logs_;
  bool audible_device_ = false;  // the recording device plays the music too
};

}  // namespace kb::test

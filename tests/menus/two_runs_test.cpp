// Two runs of the game side by side in one process, each on its own services (data folder,
// settings, strings, clock): neither sees the other's progress, language, time or scene.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/ui/text.h"

namespace kb::test {
namespace {

using TwoRuns = MenuTest;

TEST_F(TwoRuns, EachWorldReadsOnlyItsOwnServices) {
  write_player_save(nlohmann::json{{"oro", 1234}});
  start();

  // The second run: another folder with no save yet, in Spanish, a day later.
  char pattern[] = "/tmp/kb-menu-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string other = pattern;
  SettingsStore(settings_file(DataFolder(other))).set_string("language", "es");
  Services s;
  s.clock = std::make_shared<ManualClock>(utc(2026, 12, 24, 10), 60);
  s.data_folder = std::make_shared<DataFolder>(other);
  s.settings = std::make_shared<SettingsStore>(settings_file(*s.data_folder));
  s.strings = std::make_shared<StringTable>();
  ASSERT_TRUE(load_game_strings(*s.strings, KB_SOURCE_DIR "/assets", *s.settings));
  auto second = std::make_unique<World>(WorldOptions(2, s));
  DisplayOptions opt;
  opt.width = 1920, opt.height = 1080, opt.headless = true;
  opt.assets_dir = KB_SOURCE_DIR "/assets";
  std::string error;
  ASSERT_TRUE(install_headless_media(*second, opt, &error)) << error;
  ASSERT_TRUE(open_start_scene(*second, "Scenemenudespuesdecarga"));

  auto both = [&](int n) {
    for (int i = 0; i < n; ++i) {
      world_->frame(1.0 / 60);
      second->frame(1.0 / 60);
    }
  };
  both(3);
  auto label = [](World& w, const char* button) {
    return w.find(button)->find_child("Label")->get<Text>()->text;
  };
  EXPECT_EQ(label(*world_, "BotonFACIL"), "Individual battle");
  EXPECT_EQ(label(*second, "BotonFACIL"), "Batalla individual");
  EXPECT_EQ(store().oro, 1234);
  auto* second_store = DatosSobreJuego::find_by_name(*second);
  ASSERT_NE(second_store, nullptr);
  EXPECT_NE(second_store->oro, 1234);  // a fresh start

  // A button in one run moves that run only; a save lands in its own folder.
  ASSERT_TRUE(second->system<UiSystem>().press_button("BotonEscena3"));
  both(3);
  EXPECT_EQ(second->scene_name(), "Scene3");
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  second_store->oro = 77;
  second_store->Guardar();
  both(1);
  EXPECT_TRUE(std::filesystem::exists(other + "/datossfhy.dagoficialalfa"));
  second.reset();
  start();  // the first folder's save is untouched by the second run
  EXPECT_EQ(store().oro, 1234);
  std::filesystem::remove_all(other);
}

}  // namespace
}  // namespace kb::test

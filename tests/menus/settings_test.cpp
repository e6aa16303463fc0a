// The settings page and what it sets: the mixer's three volumes, the text size, reduced motion
// and the screen shake, kept in the settings file and applied at once; values in the file that
// make no sense fall back to the defaults with a log line; and the music the menus play.
#include "menu_fixture.h"

#include "content/sounds/music.h"
#include "data/player_settings.h"
#include "data/vocabulary.h"
#include "menus/paginas_menu.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/slider.h"

namespace kb::test {
namespace {

using P = PlayerSettings;

class Settings : public MenuTest {
 protected:
  SettingsStore file() { return SettingsStore(settings_file(DataFolder(dir_))); }
  AudioSystem& audio() { return world_->system<AudioSystem>(); }
  Slider& slider(const std::string& name) { return *world_->find(name)->get<Slider>(); }
};

TEST_F(Settings, TheMixerTextSizeAndMotionAreKeptAndApplied) {
  write_player_save();
  start("Scene3");
  EXPECT_FALSE(shown("Mezclador"));
  ASSERT_TRUE(tap("BotonMezclador"));
  ASSERT_TRUE(shown("Mezclador"));
  slider("DeslizadorEfectos").set_value(40);
  slider("DeslizadorMusica").set_value(25);
  slider("DeslizadorGeneral").set_value(50);
  frames(1);
  EXPECT_FLOAT_EQ(audio().effects_volume(), 0.4f);
  EXPECT_FLOAT_EQ(audio().music_volume(), 0.25f);
  EXPECT_FLOAT_EQ(audio().master_volume(), 0.5f);
  EXPECT_EQ(world_->find("TextoMusica")->get<Text>()->text, "25 %");
  // Back closes the mixer, not the page; the page's own slider shows the new master volume.
  back();
  EXPECT_FALSE(shown("Mezclador"));
  EXPECT_EQ(scene(), "Scene3");
  EXPECT_FLOAT_EQ(slider("DeslizadorVolumen").value(), 50);

  EXPECT_FLOAT_EQ(world_->system<UiSystem>().text_scale(), 1.0f);
  ASSERT_TRUE(tap("BotonTextoB"));
  EXPECT_FLOAT_EQ(world_->system<UiSystem>().text_scale(), P::kTextScales[1]);
  ASSERT_TRUE(tap("BotonMovimientoB"));
  ASSERT_TRUE(tap("BotonSacudidaA"));
  ASSERT_TRUE(tap("BotonUnBotonB"));
  EXPECT_TRUE(world_->find("BotonMovimientoB")->find_child("Marca")->active());
  EXPECT_FALSE(world_->find("BotonMovimientoA")->find_child("Marca")->active());
  EXPECT_TRUE(world_->find("BotonUnBotonB")->find_child("Marca")->active());

  // A new run reads it all back and applies it as its first page opens.
  start();
  EXPECT_FLOAT_EQ(audio().effects_volume(), 0.4f);
  EXPECT_FLOAT_EQ(audio().music_volume(), 0.25f);
  EXPECT_FLOAT_EQ(audio().master_volume(), 0.5f);
  EXPECT_FLOAT_EQ(world_->system<UiSystem>().text_scale(), P::kTextScales[1]);
  const PlayerSettings p = read_player_settings(*world_);
  EXPECT_TRUE(p.reduced_motion);
  EXPECT_FALSE(p.screen_shake);
  EXPECT_FALSE(p.shakes());
  EXPECT_TRUE(p.one_button_aim);
  // Reduced motion alone stops the shakes too.
  file().set_int(P::kScreenShakeKey, 1);
  start();
  EXPECT_FALSE(read_player_settings(*world_).shakes());
}

TEST_F(Settings, ValuesThatMakeNoSenseFallBackWithALogLine) {
  write_player_save();
  struct Case {
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {P::kMasterKey, "-1"},       {P::kEffectsKey, "nan"},          {P::kMusicKey, "7"},
      {P::kTextSizeKey, "99"},     {P::kReducedMotionKey, "banana"}, {P::kScreenShakeKey, "2"},
      {P::kOneButtonAimKey, "-3"}, {P::kGuidedBattleKey, "yes"}};
  for (const Case& c : cases) file().set_string(c.key, c.value);
  start("Scene3");
  const PlayerSettings p = read_player_settings(*world_);
  EXPECT_FLOAT_EQ(p.master, P::kMasterDefault);
  EXPECT_FLOAT_EQ(p.effects, P::kEffectsDefault);
  EXPECT_FLOAT_EQ(p.music, P::kMusicDefault);
  EXPECT_EQ(p.text_size, 0);
  EXPECT_FALSE(p.reduced_motion);
  EXPECT_TRUE(p.screen_shake);
  EXPECT_FALSE(p.one_button_aim);
  EXPECT_FALSE(p.guided_battle_seen);
  EXPECT_FLOAT_EQ(audio().music_volume(), P::kMusicDefault);
  EXPECT_FLOAT_EQ(world_->system<UiSystem>().text_scale(), 1.0f);
  for (const Case& c : cases) EXPECT_TRUE(logged(std::string(c.key) + "=" + c.value)) << c.key;
  // The page shows the defaults, and the file keeps what was there until the player sets it.
  EXPECT_FLOAT_EQ(slider("DeslizadorVolumen").value(), 80);
  EXPECT_EQ(file().get_string(P::kMusicKey), "7");
}

TEST_F(Settings, TheMenuThemePlaysOnFromPageToPageAndKeepsItsVoice) {
  write_player_save();
  audible_device_ = true;
  start();
  EXPECT_EQ(audio().music(), kMenuTheme);
  EXPECT_TRUE(audio().music_playing());
  EXPECT_EQ(played(kMenuTheme), 1);
  ASSERT_TRUE(tap("BotonEscena3"));
  ASSERT_EQ(scene(), "Scene3");
  back();
  EXPECT_EQ(scene(), "Scenemenudespuesdecarga");
  EXPECT_EQ(played(kMenuTheme), 1) << "never restarted between pages";
  EXPECT_TRUE(audio().music_playing());
  // The music keeps its voice whatever else sounds.
  for (int i = 0; i < 3 * AudioSystem::kVoices; ++i) audio().play_interface("click");
  EXPECT_TRUE(audio().music_playing());
}

// Reduced motion in a battle: the nuclear white-out and the explosions' flashes are soft, and
// the camera holds still where the big blasts would shake it.
TEST_F(Settings, ReducedMotionSoftensTheFlashesAndStillsTheCamera) {
  write_player_save();
  struct Seen {
    float flash = 0;
    float moved = 0;
  };
  auto watch = [&](bool reduced) {
    file().set_int(P::kReducedMotionKey, reduced ? 1 : 0);
    start("camera");
    GameObject* cam = world_->find_with_tag(tags::kMainCamera);
    EXPECT_NE(cam, nullptr);
    Seen s;
    if (!cam) return s;
    const Vec2 at = cam->transform().position();
    GameObject* fx = world_->spawn("fx_nuke_flash", at, 0);
    EXPECT_NE(fx, nullptr);
    for (auto* e : world_->find_components<ParticleEmitter>())
      if (e->transform().parent() == fx && e->sorting_order >= 26)  // the flashes and rings
        s.flash = std::max(s.flash, e->color_start.a);
    for (int i = 0; i < 60; ++i) {
      frames(1);
      const Vec2 d = cam->transform().position() - at;
      s.moved = std::max(s.moved, std::abs(d.x) + std::abs(d.y));
    }
    return s;
  };
  const Seen full = watch(false), soft = watch(true);
  EXPECT_FLOAT_EQ(full.flash, 1.0f);
  EXPECT_GT(full.moved, 0.1f) << "the nuclear blast shakes the camera";
  EXPECT_LE(soft.flash, 0.5f);
  EXPECT_EQ(soft.moved, 0.0f);
}

}  // namespace
}  // namespace kb::test

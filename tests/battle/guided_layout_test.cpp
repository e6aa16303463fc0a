// The guided battle's card, its Skip button and the one-button aiming's control on three screen
// shapes, in both languages and at the large text size: on screen inside the margins, touch
// targets of at least 110 reference pixels, clear of the battle's display and of the cannon's
// panel and ammunition grid, every text they can show fits its box, and every text drawn
// comes from the string table.
#include "../menus/table_texts.h"
#include "../weapons/cannon_fixture.h"
#include "../weapons/panel_layout.h"
#include "battle/guided_battle.h"
#include "data/player_settings.h"
#include "platform/services/data_folder.h"
#include "weapons/one_button_aim.h"

namespace kb::test {
namespace {

struct Shape {
  int w, h;
  const char* language;
  int text_size;
};

class GuidedLayout : public CannonTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    CannonTest::SetUp();
    SettingsStore s(settings_file(DataFolder(dir_)));
    s.set_string("language", GetParam().language);
    s.set_int(PlayerSettings::kTextSizeKey, GetParam().text_size);
    s.set_int(PlayerSettings::kOneButtonAimKey, 1);
    start_run();
    world_->system<RenderSystem>().set_screen_size(GetParam().w, GetParam().h);
    ASSERT_TRUE(world_->open_scene("guided_battle"));
    seconds(2.5);
  }
  UiBox box(const std::string& name) {
    GameObject* o = find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? box_of(*o) : UiBox{};
  }
  float scale() {
    return world_->system<RenderSystem>().ui_scale() * world_->system<UiSystem>().text_scale();
  }
  void fits(const Ref<Text>& t, const std::string& key) {
    ASSERT_TRUE(t);
    fit_.fits(*t.get(), tr(*world_, key), scale());
  }
  // `name` or "parent/child".
  GameObject* find(const std::string& name) {
    const auto slash = name.find('/');
    GameObject* o = world_->find(name.substr(0, slash));
    return o && slash != std::string::npos ? o->find_child(name.substr(slash + 1)) : o;
  }
  void fits(const std::string& name, const std::string& key) {
    GameObject* o = find(name);
    ASSERT_TRUE(o && o->get<Text>()) << name;
    fit_.fits(*o->get<Text>(), tr(*world_, key), scale());
  }
  UiBox safe() const {
    const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
    return {W * 0.04f, H * 0.04f, W * 0.92f, H * 0.92f};
  }
  void touch_target(const std::string& name) {
    const UiBox b = box(name);
    const float target = 110.0f * world_->system<RenderSystem>().ui_scale() - 0.5f;
    EXPECT_GE(b.w, target) << name;
    EXPECT_GE(b.h, target) << name;
    EXPECT_TRUE(inside(b, safe())) << name;
  }
  TextFit fit_;
};

TEST_P(GuidedLayout, TheCardAndTheControlsStayClearAndEveryTextFits) {
  GuidedBattle& g = component<GuidedBattle>();
  ASSERT_EQ(g.step(), GuidedBattle::Step::OpenPanel);
  const UiBox card = box("TarjetaGuia");
  EXPECT_TRUE(inside(card, safe()));
  touch_target("BotonSaltarGuia");
  for (const char* hud : {"PanelViento", "OroBatalla", "OroJugador", "BotonPausa", "Objetivo"}) {
    EXPECT_FALSE(overlap(card, box(hud))) << hud;
    EXPECT_FALSE(overlap(box("BotonSaltarGuia"), box(hud))) << hud;
  }
  EXPECT_FALSE(overlap(card, box("BotonSaltarGuia")));
  for (const char* k :
       {"guide.open", "guide.angle", "guide.force", "guide.fire", "guide.ammo", "guide.special",
        "guide.zoom", "guide.pan", "guide.angle_one", "guide.force_one"})
    fits(g.prompt, k);
  for (const char* k : {"guide.open_keys", "guide.angle_keys", "guide.force_keys",
                        "guide.fire_keys", "guide.ammo_keys", "guide.special_keys",
                        "guide.zoom_keys", "guide.pan_keys", "guide.one_keys"})
    fits(g.keys, k);
  fit_.fits(*g.counter.get(), tr(*world_, "guide.step", {"8", "8"}), scale());
  fits("BotonSaltarGuia/Label", "guide.skip");
  g.done_card.get()->set_active(true);
  world_->system<UiSystem>().layout();  // (the guide would hide it again at the next frame)
  fits("TarjetaFinal/Titulo", "guide.done_title");
  fits("TarjetaFinal/Texto", "guide.done");
  fits("BotonSeguirGuia/Label", "guide.play_on");
  touch_target("BotonSeguirGuia");
  for (const char* hud : {"PanelViento", "OroBatalla", "OroJugador", "BotonPausa", "Objetivo"})
    EXPECT_FALSE(overlap(box("TarjetaFinal"), box(hud))) << hud;
  g.done_card.get()->set_active(false);

  // The one-button control over the open panel, clear of it and of the ammunition grid.
  tap_cannon(panel(0));
  ASSERT_TRUE(open(0));
  for (const char* mine : {"BotonUnBoton", "PistaUnBoton"})
    EXPECT_FALSE(overlap(box(mine), box("TarjetaGuia"))) << mine;
  // The open grid stands where the card does: the card steps aside.
  panel(0).objetomunicion.get()->set_active(true);
  frames(1);
  EXPECT_FALSE(shown("TarjetaGuia"));
  touch_target("BotonUnBoton");
  for (const char* other : {"Panel", "PanelMunicion"}) {
    EXPECT_FALSE(overlap(box("BotonUnBoton"), box(other))) << other;
    EXPECT_FALSE(overlap(box("PistaUnBoton"), box(other))) << other;
  }
  EXPECT_TRUE(inside(box("PistaUnBoton"), safe()));
  for (const char* k : {"aim.start", "aim.angle", "aim.force"}) fits("BotonUnBoton/Label", k);
  for (const char* k : {"aim.hint_start", "aim.hint_angle", "aim.hint_force"})
    fits("PistaUnBoton", k);

  // Whatever the guide and the control drew came from the table, in the chosen language.
  for (const std::string& f : texts_not_from_table(strings(*world_), canvas_texts(*world_)))
    ADD_FAILURE() << f;
  for (const std::string& k : strings(*world_).missing_keys())
    ADD_FAILURE() << "no text in the table for " << k;
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuidedLayout,
                         ::testing::Values(Shape{1920, 1080, "en", 1}, Shape{2520, 1080, "es", 0},
                                           Shape{1440, 1080, "es", 1}));

}  // namespace
}  // namespace kb::test

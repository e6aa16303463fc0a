// The laser's and the missile launcher's panels on three screen shapes in both languages: they
// stay on screen inside its margins and every text they can show fits its box at its own size.
#include <string>
#include <vector>

#include "cannon_fixture.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/services/data_folder.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "weapons/controladorlanzadormisiles.h"
#include "weapons/manejarlaserconcanvaspropio.h"
#include "weapons/weapon_panel_view.h"

namespace kb::test {
namespace {

struct Shape {
  int w, h;
  const char* language;
};

class WeaponPanelLayout : public CannonTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // Each test needs its own castle, so the scene is opened here and not in SetUp. The registered
  // builder keeps the bare `castle` pointer, which must therefore outlive the scene's opening; the
  // tests pass string literals.
  void open_with(const char* castle) {
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", GetParam().language);
    start_run();
    world_->system<RenderSystem>().set_screen_size(GetParam().w, GetParam().h);
    const std::string scene = std::string("weapon_layout_") + castle;
    SceneRegistry::instance().add(scene,
                                  [castle](World& w) { build_cannon_test(w, {.player = castle}); });
    ASSERT_TRUE(world_->open_scene(scene));
    frames(2);
  }
  // Every text of the panel `canvas` (with both rows shown), and each of `states` in the status.
  void check(GameObject& canvas, WeaponPanelView& v, const std::vector<std::string>& states) {
    canvas.set_active(true);
    // Both rows are switched on before the layout, so that the texts of each have a current box
    // whatever state the weapon is in.
    for (auto* row : {&v.fire_row, &v.repair_row}) row->get()->set_active(true);
    world_->system<UiSystem>().layout();
    std::string error;
    // Nothing is drawn on this target; it only serves to measure text.
    auto measurer = RenderTarget::offscreen(64, 64, &error);
    ASSERT_TRUE(measurer) << error;
    const float scale = world_->system<RenderSystem>().ui_scale();
    auto fits = [&](Text& t, const std::string& text) {
      int w = 0, h = 0;
      // The font size is scaled and rounded to whole pixels before measuring: size 30 at a scale
      // of 0.55 is measured at 17.
      const int px = static_cast<int>(std::lround(t.font_size * scale));
      ASSERT_TRUE(measurer->measure(text, px, t.bold, &w, &h));
      const UiBox b = t.game_object().get<UiRect>()->screen_box;
      EXPECT_LE(w, b.w + 1) << '"' << text << "\" in " << t.game_object().name();
      // A fifth of the measured height is allowed to stand over the box: a text 50 pixels high
      // needs a box of at least 39, counting the one pixel of tolerance.
      EXPECT_LE(h * 0.8f, b.h + 1) << '"' << text << "\" in " << t.game_object().name();
      EXPECT_GE(b.x, 0);
      EXPECT_LE(b.x + b.w, static_cast<float>(GetParam().w));
    };
    std::vector<Text*> texts;
    canvas.collect_in_children(texts, true);
    for (Text* t : texts)
      if (!t->text.empty() && t->game_object().active()) fits(*t, t->text);
    // The states are never written into the status text; each is measured against the box from the
    // layout above, so no new layout is needed between them.
    for (const std::string& s : states) fits(*v.status.get(), s);
  }
};

TEST_P(WeaponPanelLayout, TheLaserPanelsTextsFit) {
  open_with("laser_1");
  auto panels = world_->find_components<manejarlaserconcanvaspropio>();
  ASSERT_FALSE(panels.empty());
  auto& p = *panels.front();
  auto& v = *p.game_object().get<WeaponPanelView>();
  // A sample reading with a sign and two decimals replaces the current angle. It is set before
  // check, which reads the texts as they stand and runs no frame that could let the panel rewrite
  // them.
  p.textonumeroangul.get()->text = "-8.88";
  check(*p.objetocanvascanonespart.get(), v,
        {v.reloading + " 10 s", v.ready, v.firing, v.destroyed, v.needs_gold, v.fallen});
}

TEST_P(WeaponPanelLayout, TheLauncherPanelsTextsFit) {
  open_with("missile_1");
  auto launchers = world_->find_components<controladorlanzadormisiles>();
  ASSERT_FALSE(launchers.empty());
  auto& c = *launchers.front();
  auto& v = *c.game_object().get<WeaponPanelView>();
  // Four digits in each bomb counter test the boxes with wider numbers than a small stock would
  // show.
  c.textonumerobombagrnn.get()->text = "9999";
  c.textonumerobombatim.get()->text = "9999";
  check(*c.objetocanvasmisilmanejadomanual.get(), v,
        {v.reloading + " 20 s", v.ready, v.empty, v.destroyed, v.needs_gold, v.fallen});
}

// The widest screen is run in Spanish only, which makes five runs of each test.
INSTANTIATE_TEST_SUITE_P(Screens, WeaponPanelLayout,
                         ::testing::Values(Shape{1920, 1080, "en"}, Shape{1920, 1080, "es"},
                                           Shape{2520, 1080, "es"}, Shape{1024, 768, "en"},
                                           Shape{1024, 768, "es"}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" +
                                  std::to_string(info.param.h) + "_" + info.param.language;
                         });

}  // namespace
}  // namespace kb::test

// The slingshot's and the shield's panels on two screen shapes in both languages: each keeps to
// the bottom band inside the screen's margins, its buttons are touch targets of at least 110
// reference pixels that never overlap, and every text it can show fits its box.
#include <string>
#include <vector>

#include "cannon_fixture.h"
#include "panel_layout.h"
#include "platform/services/data_folder.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "weapons/instanciadordtirachinas.h"
#include "weapons/manejarescudoindividual.h"
#include "weapons/shield_panel_view.h"

namespace kb::test {
namespace {

// One run of the suite: both tests below are repeated for each Shape listed at the end of the
// file, with w and h in screen pixels.
struct Shape {
  int w, h;
  const char* language;
};

class PanelLayout : public CannonTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // The language is stored and the screen sized before the scene opens, so the panels are built
  // and laid out for this run's parameters. A fatal failure here makes GoogleTest skip the test
  // body.
  void SetUp() override {
    CannonTest::SetUp();
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", GetParam().language);
    start_run();
    world_->system<RenderSystem>().set_screen_size(GetParam().w, GetParam().h);
    // This one castle has to carry both weapons, since the two tests look up the slingshot's and
    // the shield's components in the same scene.
    SceneRegistry::instance().add(
        "sling_layout", [](World& w) { build_cannon_test(w, {.player = "slingshot_5"}); });
    ASSERT_TRUE(world_->open_scene("sling_layout"));
    frames(2);
  }
  UiBox box(const GameObject& o) const { return box_of(o); }
  float scale() { return world_->system<RenderSystem>().ui_scale(); }
  void fits(Text& t, const std::string& text) { fit_.fits(t, text, scale()); }
  // Opens the canvas, checks its band, buttons and texts.
  void check(GameObject& canvas) {
    // The boxes are read only after the canvas is shown and laid out; measured earlier, they could
    // be those of a closed panel.
    canvas.set_active(true);
    frames(1);
    world_->system<UiSystem>().layout();
    const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
    // A margin of 4% on every side: at 1920x1080 the safe area runs from 76.8 to 1843.2 across and
    // from 43.2 to 1036.8 in height.
    const UiBox safe{W * 0.04f, H * 0.04f, W * 0.92f, H * 0.92f};
    GameObject* panel = canvas.find_child("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(inside(box(*panel), safe));
    EXPECT_LE(box(*panel).y + box(*panel).h, H * 0.26f + 0.5f) << "the weapon panels' band";
    std::vector<Button*> buttons;
    canvas.collect_in_children(buttons);
    // Reference pixels become screen pixels through the UI scale, less half a pixel for rounding:
    // a scale of 0.5 asks for 54.5.
    const float target = 110.0f * scale() - 0.5f;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const UiBox b = box(buttons[i]->game_object());
      const std::string& name = buttons[i]->game_object().name();
      EXPECT_GE(b.w, target) << name;
      EXPECT_GE(b.h, target) << name;
      EXPECT_TRUE(inside(b, safe)) << name;
      // A close button may sit outside the panel, but it still has to meet the size, margin and
      // overlap checks.
      if (name.find("Cerrar") == std::string::npos) {
        EXPECT_TRUE(inside(b, box(*panel))) << name;
      }
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(overlap(b, box(buttons[j]->game_object())))
            << name << " and " << buttons[j]->game_object().name();
    }
    std::vector<Text*> texts;
    canvas.collect_in_children(texts);
    for (Text* t : texts)
      if (!t->text.empty()) fits(*t, t->text);
    canvas.set_active(false);
  }
  TextFit fit_;
};

TEST_P(PanelLayout, TheSlingshotsPanelFitsTheBottomBand) {
  check(*component<instanciadordtirachinas>().referenciacanvasact.get());
}

TEST_P(PanelLayout, TheShieldsPanelFitsTheBottomBandWithEachOfItsStates) {
  auto& g = component<manejarescudoindividual>();
  GameObject& canvas = *g.objetocanvascanonespart.get();
  check(canvas);
  canvas.set_active(true);
  auto& view = *canvas.get<ShieldPanelView>();
  // The states are measured directly in the status box, so the test need not charge the generator
  // or buy a field to see them.
  for (const std::string* s : {&view.charging_text, &view.ready_text, &view.needs_gold_text})
    fits(*view.status.get(), *s);
  fits(*view.status.get(), view.active_text + " 25 s");
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLayout,
                         ::testing::Values(Shape{1920, 1080, "en"}, Shape{1920, 1080, "es"},
                                           Shape{1024, 768, "en"}, Shape{1024, 768, "es"}),
                         [](const auto& info) {
                           // Gives names such as 1920x1080_en; GoogleTest needs them unique and
                           // made of letters, digits and underscores.
                           return std::to_string(info.param.w) + "x" +
                                  std::to_string(info.param.h) + "_" + info.param.language;
                         });

}  // namespace
}  // namespace kb::test

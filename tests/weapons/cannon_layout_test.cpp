// The cannon's panel on three screen shapes in both languages: it keeps to the bottom band
// inside the screen's margins, its controls are touch targets of at least 110 reference pixels
// that never overlap, the ammunition grid stays on screen clear of the battle's display, and
// every text it can show fits its box at its own size.
#include <string>
#include <vector>

#include "cannon_fixture.h"
#include "panel_layout.h"
#include "platform/render/render_system.h"
#include "platform/services/data_folder.h"
#include "platform/services/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "weapons/cannon_panel_view.h"

namespace kb::test {
namespace {

struct Shape {
  int w, h;
  const char* language;
};

class CannonLayout : public CannonTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    CannonTest::SetUp();
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", GetParam().language);
    start_run();
    world_->system<RenderSystem>().set_screen_size(GetParam().w, GetParam().h);
    SceneRegistry::instance().add("cannon_layout",
                                  [](World& w) { build_cannon_test(w, {.player = "cannon_1"}); });
    ASSERT_TRUE(world_->open_scene("cannon_layout"));
    frames(2);
    tap_cannon(panel(0));
    ASSERT_TRUE(open(0));
    panel(0).objetomunicion.get()->set_active(true);
    frames(1);
  }
  UiBox box(const GameObject& o) const { return box_of(o); }
  UiBox box(const std::string& name) {
    GameObject* o = world_->find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? box(*o) : UiBox{};
  }
  float scale() { return world_->system<RenderSystem>().ui_scale(); }
  // Whether `text` fits the box of `t` at its own size.
  void fits(Text& t, const std::string& text) { fit_.fits(t, text, scale()); }
  TextFit fit_;
};

TEST_P(CannonLayout, ThePanelKeepsToTheBottomBandWithTouchTargetsThatNeverOverlap) {
  const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
  const UiBox safe{W * 0.04f, H * 0.04f, W * 0.92f, H * 0.92f};
  const UiBox panel_box = box("Panel");
  EXPECT_TRUE(inside(panel_box, safe));
  EXPECT_LE(panel_box.y + panel_box.h, H * 0.26f + 0.5f) << "the weapon panels' bottom band";

  std::vector<Button*> buttons;
  panel(0).objetocanvascanonespart.get()->collect_in_children(buttons);
  ASSERT_GE(buttons.size(), 17u);
  const float target = 110.0f * scale() - 0.5f;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const UiBox b = box(buttons[i]->game_object());
    const std::string& name = buttons[i]->game_object().name();
    EXPECT_GE(b.w, target) << name;
    EXPECT_GE(b.h, target) << name;
    EXPECT_TRUE(inside(b, safe)) << name;
    for (std::size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(overlap(b, box(buttons[j]->game_object())))
          << name << " and " << buttons[j]->game_object().name();
  }
  // The grid over the field: on screen, clear of the wind and the battle's display.
  const UiBox grid = box("PanelMunicion");
  EXPECT_TRUE(inside(grid, safe));
  for (const char* other : {"PanelViento", "OroBatalla", "OroJugador", "BotonPausa"})
    EXPECT_FALSE(overlap(grid, box(other))) << other;
  EXPECT_FALSE(overlap(grid, panel_box));
}

TEST_P(CannonLayout, EveryTextThePanelCanShowFitsItsBox) {
  auto& view = *panel(0).game_object().get<CannonPanelView>();
  // Every row at once (they take turns in one place), laid out as they would be.
  for (const auto* row : {&view.turn_row, &view.repair_row}) row->get()->set_active(true);
  world_->system<UiSystem>().layout();
  std::vector<Text*> texts;
  panel(0).objetocanvascanonespart.get()->collect_in_children(texts, true);
  for (Text* t : texts) {
    if (t->text.empty() || !t->game_object().active() || t == view.grid_title.get()) continue;
    fits(*t, t->text);
  }
  // The texts that change: values at their longest, each kind's name, each state.
  fits(*panel(0).textonumeroangul.get(), "84.5");
  fits(*panel(0).textonumerofuerza.get(), "2500");
  fits(*panel(0).textonumerobombanuclear.get(), "9999");
  fits(*view.ammo_count.get(), "9999");
  for (const std::string& name : view.names) fits(*view.grid_title.get(), name);
  for (const std::string* s : {&view.fire_text, &view.firing_text})
    fits(*view.fire_label.get(), *s);
  for (const std::string* s : {&view.ready_text, &view.spent_text})
    fits(*view.turn_label.get(), *s);
  for (const std::string* s : {&view.destroyed_text, &view.needs_gold_text, &view.fallen_text})
    fits(*view.repair_status.get(), *s);
}

INSTANTIATE_TEST_SUITE_P(Screens, CannonLayout,
                         ::testing::Values(Shape{1920, 1080, "en"}, Shape{1920, 1080, "es"},
                                           Shape{2520, 1080, "en"}, Shape{2520, 1080, "es"},
                                           Shape{1024, 768, "en"}, Shape{1024, 768, "es"}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" +
                                  std::to_string(info.param.h) + "_" + info.param.language;
                         });

}  // namespace
}  // namespace kb::test

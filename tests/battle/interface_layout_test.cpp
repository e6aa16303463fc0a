// The battle interface on three screen shapes in both languages: the display keeps to the top
// corners and the right edge, clear of the screen's margins, the wind indicator and the weapon
// panels' bottom band; every text fits its box at its own size; panels hold their contents.
#include "battle_fixture.h"

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/services/data_folder.h"
#include "platform/ui/canvas.h"

namespace kb::test {
namespace {

// Opens a real battle for each pairing of screen size and language, then checks where its
// interface ends up. The language is saved before the run starts and the screen size is set before
// the battle opens, so the interface is built from both. The tests switch on pieces that a battle
// shows at different moments, let a frame lay them out and compare their screen boxes, in pixels
// with y rising from the bottom edge. The text check measures the strings separately, and the last
// test compares the interface's strings with the string table instead of looking at boxes.
struct Shape {
  int w, h;
  const char* language;
};

class InterfaceLayout : public BattleTest, public ::testing::WithParamInterface<Shape> {
 protected:
  // The order matters: the save and the language must be on disk before the run that reads them,
  // and the screen must have its size before the battle is opened on it. The wait of just over a
  // second gives the interface time to come in.
  void SetUp() override {
    BattleTest::SetUp();
    write_player_save();
    SettingsStore(settings_file(DataFolder(dir_))).set_string("language", GetParam().language);
    start_run();
    world_->system<RenderSystem>().set_screen_size(GetParam().w, GetParam().h);
    reopen({});
    seconds(1.1);
  }
  // A missing object is reported as a failure and gives an empty box, so the checks after it still
  // run and name their own items.
  UiBox box(const std::string& name) {
    GameObject* o = world_->find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->get<UiRect>()->screen_box : UiBox{};
  }
  // The comparisons are strict, so boxes that merely share an edge do not count as overlapping.
  static bool overlap(const UiBox& a, const UiBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  // Half a pixel of slack on every side absorbs the rounding of scaled positions.
  static bool inside(const UiBox& in, const UiBox& out) {
    return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.w <= out.x + out.w + 0.5f &&
           in.y + in.h <= out.y + out.h + 0.5f;
  }
  static std::string str(const UiBox& b) {
    return "[" + std::to_string(b.x) + ", " + std::to_string(b.y) + " " + std::to_string(b.w) +
           "x" + std::to_string(b.h) + "]";
  }
  // Every shown text under `root` fits its box at its own size (nothing had to shrink).
  void texts_fit(GameObject& root) {
    // The small offscreen target only serves to measure text, so its 64 x 64 size sets no limit;
    // it is made once and kept for later calls in the same test.
    if (!measurer_) {
      std::string error;
      measurer_ = RenderTarget::offscreen(64, 64, &error);
      ASSERT_TRUE(measurer_) << error;
    }
    TextRasteriser* raster = measurer_.get();
    const float k = world_->system<RenderSystem>().ui_scale();
    std::vector<Text*> texts;
    root.collect_in_children(texts);
    for (Text* t : texts) {
      if (t->text.empty()) continue;
      int w = 0, h = 0;
      // The size in the text's own settings is in reference units, so it is scaled to this screen
      // before measuring, as the box is already in screen pixels.
      const int px = static_cast<int>(std::lround(t->font_size * k));
      ASSERT_TRUE(raster->measure(t->text, px, t->bold, &w, &h));
      const UiBox b = t->game_object().get<UiRect>()->screen_box;
      // A wrapped text breaks between words: allow a little room for the breaks.
      const int lines = t->wrap ? static_cast<int>(std::ceil(w * 1.15f / b.w)) : 1;
      if (!t->wrap) {
        EXPECT_LE(w, b.w + 1) << '"' << t->text << "\" in " << t->game_object().name();
      }
      // The last line counts as 0.8 of its height. A wrapped text measuring 500 wide in a box 300
      // wide gives 575 / 300, so 2 lines, and needs 1.8 line heights.
      EXPECT_LE(h * (lines - 0.2f), b.h + 1)
          << '"' << t->text << "\" in " << t->game_object().name();
    }
  }
  void show(const Ref<GameObject>& o) { o.get()->set_active(true); }
  std::unique_ptr<RenderTarget> measurer_;
  // For a reference to a component, switches on the object that holds it; a reference to an object
  // itself picks the overload above.
  template <class T>
  void show(const Ref<T>& c) {
    c.get()->game_object().set_active(true);
  }
};

TEST_P(InterfaceLayout, TheDisplayKeepsClearOfTheMarginsTheWindAndTheWeaponPanels) {
  // The turn display, its text and the end-of-turn button are forced on together, so that every
  // item is checked against all the others at their most crowded.
  auto& c = controller();
  show(c.canvasturnos);
  show(c.temiturno);
  show(c.canvasbotonturnos);
  frames(1);
  const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
  // The margin is 4% of each side: on 1920 x 1080 the safe box starts at (76.8, 43.2) and measures
  // 1766.4 x 993.6. The weapon band below it is the bottom 280.8 pixels.
  const UiBox safe{W * 0.04f, H * 0.04f, W * 0.92f, H * 0.92f};
  const UiBox wind = box("PanelViento");
  const UiBox weapons{0, 0, W, H * 0.26f};
  const std::vector<std::string> items = {"OroBatalla", "OroJugador",      "Objetivo",
                                          "BotonPausa", "BotonPasarTurno", "TextoMiTurno"};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const UiBox b = box(items[i]);
    EXPECT_TRUE(inside(b, safe)) << items[i] << " " << str(b);
    EXPECT_FALSE(overlap(b, wind)) << items[i] << " covers the wind indicator " << str(b);
    EXPECT_FALSE(overlap(b, weapons)) << items[i] << " reaches the weapon panels " << str(b);
    // Starting at i + 1 compares each pair once and no item with itself.
    for (std::size_t j = i + 1; j < items.size(); ++j)
      EXPECT_FALSE(overlap(b, box(items[j]))) << items[i] << " and " << items[j];
  }
  texts_fit(*world_->find("CanvasPrincipal"));
}

TEST_P(InterfaceLayout, PauseMenusAndEndPanelsHoldTheirContentsAndTheirTexts) {
  auto& c = controller();
  // Waits a frame first, because boxes changed by the lines before the call are only up to date
  // after a layout. The panel may use the whole screen here, without the margins asked of the
  // display.
  auto panel_holds = [&](const Ref<GameObject>& canvas) {
    frames(1);
    GameObject* panel = canvas.get()->find_child("Panel");
    ASSERT_NE(panel, nullptr);
    const UiBox p = panel->get<UiRect>()->screen_box;
    const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
    EXPECT_TRUE(inside(p, {0, 0, W, H})) << canvas.get()->name() << " " << str(p);
    std::vector<UiRect*> rects;
    panel->collect_in_children(rects);
    for (UiRect* r : rects)
      EXPECT_TRUE(inside(r->screen_box, p)) << r->game_object().name() << " leaves its panel";
    texts_fit(*canvas.get());
  };
  for (const auto* menu : {&c.menupausa, &c.pausamisil}) {
    show(*menu);
    show(c.botonvolverjugapausa);
    panel_holds(*menu);
    // Hidden again so that the next menu is laid out and checked alone.
    menu->get()->set_active(false);
  }
  // Every row at once: the stars of a league, the time bonus, the offer, play again.
  c.hemosganado();
  for (const auto* o : {&c.stars_row, &c.recompensatimecombat, &c.botonniveles, &c.botonsinniveles,
                        &c.botonvolverajugar})
    show(*o);
  show(c.imagenororea);
  show(c.texororewar);
  // Long sample amounts stand in for the rewards, so the boxes are tested with wide numbers.
  c.texororewar.get()->text = "+2500";
  c.recompensagane.get()->text = "999999";
  panel_holds(c.ganamos);
  c.ganamos.get()->set_active(false);
  // The defeat panel is switched on directly, since the battle has already ended in the victory
  // above.
  show(c.perdi);
  for (const auto* o : {&c.botonnivelesperder, &c.botonvolverajugarperder}) show(*o);
  show(c.imagenororeaperder);
  show(c.texororewarperder);
  c.texororewarperder.get()->text = "+2500";
  panel_holds(c.perdi);
}

TEST_P(InterfaceLayout, EveryBattleTextOfTheTableIsOnTheInterface) {
  std::vector<Text*> texts;
  world_->find("CanvasPrincipal")->collect_in_children(texts, true);
  const StringTable& table = strings(*world_);
  for (const std::string& key : table.keys()) {
    // Finding the prefix at position 0 keeps only keys that begin with it: "guide.open" is passed
    // over.
    if (key.rfind("battle.", 0) != 0) continue;
    bool found = false;
    // The match is on the whole string in the chosen language, so two keys with the same wording
    // can both be satisfied by one text.
    for (Text* t : texts) found = found || t->text == table.get(key);
    EXPECT_TRUE(found) << key << " (" << table.get(key) << ")";
  }
}

// The shapes are 16:9, 21:9 and 4:3, each in both languages. The generated names, such as
// 1920x1080_en, tell which one failed.
INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLayout,
                         ::testing::Values(Shape{1920, 1080, "en"}, Shape{1920, 1080, "es"},
                                           Shape{2520, 1080, "en"}, Shape{2520, 1080, "es"},
                                           Shape{1024, 768, "en"}, Shape{1024, 768, "es"}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" +
                                  std::to_string(info.param.h) + "_" + info.param.language;
                         });

}  // namespace
}  // namespace kb::test

// The gallery's interface driven the way a player drives it, at the screen shapes of phones and
// tablets: every control on screen, and the power slider under scripted drags.
#include <gtest/gtest.h>

#include <cmath>

#include "content/register.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

void headless(World& world, int w, int h, const std::string& script_json = {}) {
  DisplayOptions opt;
  opt.width = w, opt.height = h, opt.headless = true;
  std::string error;
  ASSERT_TRUE(install_headless_media(world, opt, &error)) << error;
  if (!script_json.empty()) {
    auto script = InputScript::parse(script_json, &error);
    ASSERT_TRUE(script) << error;
    world.system<InputSystem>().set_script(std::move(script));
  }
}

void run(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.frame(1.0 / 60);
}

class Aspect : public ::testing::TestWithParam<std::pair<int, int>> {};

// 16:9 phones, 21:9 phones and 4:3 tablets: every control on screen and clear of the edges.
TEST_P(Aspect, GalleryControlsStayInsideTheScreen) {
  auto [w, h] = GetParam();
  register_all_content();
  World world;
  headless(world, w, h);
  ASSERT_TRUE(world.open_scene("gallery"));
  run(world, 2);
  world.system<UiSystem>().layout();
  const float margin_x = 0.04f * w, margin_y = 0.04f * h;
  int controls = 0;
  for (UiRect* r : world.find_components<UiRect>()) {
    const UiBox& b = r->screen_box;
    const std::string& name = r->game_object().name();
    EXPECT_GE(b.x, -0.5f) << name;
    EXPECT_GE(b.y, -0.5f) << name;
    EXPECT_LE(b.x + b.w, w + 0.5f) << name;
    EXPECT_LE(b.y + b.h, h + 0.5f) << name;
    if (r->game_object().get<Button>() || r->game_object().get<Slider>()) {
      ++controls;
      EXPECT_GE(b.x, margin_x) << name;
      EXPECT_GE(b.y, margin_y) << name;
      EXPECT_LE(b.x + b.w, w - margin_x) << name;
      EXPECT_LE(b.y + b.h, h - margin_y) << name;
    }
  }
  EXPECT_GE(controls, 6);
  // Controls never overlap each other.
  std::vector<UiBox> boxes;
  for (Button* b : world.find_components<Button>())
    boxes.push_back(b->game_object().get<UiRect>()->screen_box);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      bool apart = boxes[i].x + boxes[i].w <= boxes[j].x || boxes[j].x + boxes[j].w <= boxes[i].x ||
                   boxes[i].y + boxes[i].h <= boxes[j].y || boxes[j].y + boxes[j].h <= boxes[i].y;
      EXPECT_TRUE(apart) << i << " " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Aspect,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2520, 1080},
                                           std::pair{1440, 1080}, std::pair{1280, 720}));

// The gallery's power slider: 0..100, whole numbers, starting at 65; centre at (1400, 167) in
// reference coordinates, 320 wide.
TEST(SliderDrag, ScriptedDragMovesAndClampsTheValue) {
  register_all_content();
  World world;
  headless(world, 1280, 720, R"({"events": [
      {"frame": 5, "drag": {"from": [1400, 167], "to": [1500, 167], "frames": 5}},
      {"frame": 20, "drag": {"from": [1400, 167], "to": [1910, 167], "frames": 8}},
      {"frame": 40, "drag": {"from": [1400, 167], "to": [10, 167], "frames": 8}},
      {"frame": 60, "drag": {"from": [1400, 60], "to": [1900, 60], "frames": 4}}]})");
  ASSERT_TRUE(world.open_scene("gallery"));
  Slider* s = world.find("SliderFuerza")->get<Slider>();
  Slider* bar = world.find("BarraVida")->get<Slider>();
  ASSERT_TRUE(s && bar);
  run(world, 4);
  EXPECT_FLOAT_EQ(s->value(), 65.0f);
  run(world, 10);  // through frame 14: dragged 100 reference px to the right
  EXPECT_GT(s->value(), 65.0f);
  EXPECT_LT(s->value(), 100.0f);
  EXPECT_EQ(s->value(), std::round(s->value()));
  run(world, 16);  // far past the right end
  EXPECT_FLOAT_EQ(s->value(), 100.0f);
  run(world, 20);  // far past the left end
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  EXPECT_FALSE(s->dragging());
  float bar_value = bar->value();
  run(world, 10);  // a drag below the slider, across the display-only bar, moves neither
  EXPECT_FLOAT_EQ(s->value(), 0.0f);
  EXPECT_FLOAT_EQ(bar->value(), bar_value);
}

}  // namespace
}  // namespace kb

// The interface driven the way a player drives it: scripted touches and button presses through
// the headless engine.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

class Counter : public Component {
 public:
  int clicks = 0, presses = 0, releases = 0, refusals = 0;
  void click() { ++clicks; }
  void press() { ++presses; }
  void release() { ++releases; }
  void refused() { ++refusals; }
  KB_METHODS(Counter, {"click", &Counter::click}, {"press", &Counter::press},
             {"release", &Counter::release}, {"refused", &Counter::refused})
};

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

TEST(SliderValue, EverySetIsClamped) {
  World world;
  GameObject& c = make_canvas(world, "C");
  Slider& s = *make_slider(c, "S", {}, {300, 50}, 10, 20, 15).get<Slider>();
  struct Case {
    float set, want;
  } cases[] = {{25, 20}, {-5, 10}, {12.5f, 12.5f}, {NAN, 10}, {INFINITY, 20}, {-INFINITY, 10}};
  for (auto [set, want] : cases) {
    s.set_value(set);
    EXPECT_FLOAT_EQ(s.value(), want) << set;
  }
  s.max_value = 5;  // bounds reversed later: the value still reads inside them
  EXPECT_GE(s.value(), 5.0f);
  EXPECT_LE(s.value(), 10.0f);
}

struct ButtonScene {
  World world;
  Counter* counter = nullptr;
  Button* ok = nullptr;
  Button* locked = nullptr;
  // Buttons at reference (600, 540) and (1300, 540), 300 x 150.
  explicit ButtonScene(const std::string& script) {
    headless(world, 1920, 1080, script);
    GameObject& holder = world.create_object("Holder");
    counter = &holder.add<Counter>();
    GameObject& canvas = make_canvas(world, "Canvas");
    ok = make_button(canvas, "Ok", "OK", {600, 540}, {300, 150}, {}, ui_style::kButton, {0, 0})
             .get<Button>();
    ok->bind<&Counter::click>(*counter);
    ok->on_press = method_name<&Counter::press>();
    ok->on_release = method_name<&Counter::release>();
    locked = make_button(canvas, "Locked", "Locked", {1300, 540}, {300, 150}, {}, ui_style::kButton,
                         {0, 0})
                 .get<Button>();
    locked->bind<&Counter::click>(*counter);
    locked->interactable = false;
    locked->on_disabled_click = method_name<&Counter::refused>();
  }
};

TEST(Buttons, TapsPressesAndScriptedClicks) {
  ButtonScene s(R"([
      {"frame": 3, "tap": [600, 540]},
      {"frame": 10, "tap": [1300, 540]},
      {"frame": 15, "drag": {"from": [600, 540], "to": [600, 900], "frames": 3}},
      {"frame": 25, "button": "Ok"},
      {"frame": 26, "button": "Locked"},
      {"frame": 30, "tap": [960, 100]}])");
  s.world.time().set_scale(0.0);  // the pause menu: buttons still work
  run(s.world, 3);
  EXPECT_TRUE(s.ok->pressed());
  EXPECT_EQ(s.counter->presses, 1);
  EXPECT_EQ(s.counter->clicks, 0);
  run(s.world, 1);
  EXPECT_EQ(s.counter->clicks, 1);
  EXPECT_EQ(s.counter->releases, 1);
  EXPECT_FALSE(s.ok->pressed());
  run(s.world, 8);  // the disabled button says why instead of clicking
  EXPECT_EQ(s.counter->clicks, 1);
  EXPECT_EQ(s.counter->refusals, 1);
  run(s.world, 8);  // pressed, then dragged off before release: no click
  EXPECT_EQ(s.counter->presses, 2);
  EXPECT_EQ(s.counter->releases, 2);
  EXPECT_EQ(s.counter->clicks, 1);
  run(s.world, 12);  // by name: the usable button clicks, the locked one does not
  EXPECT_EQ(s.counter->clicks, 2);
  EXPECT_EQ(s.counter->presses, 3);
  EXPECT_EQ(s.counter->refusals, 1);
  EXPECT_EQ(s.world.system<InputSystem>().touch_count(), 0);
}

// A refused button still answers its tap the game's way (its method runs) and shakes; so does a
// disabled one; both then come to rest.
TEST(Buttons, RefusedTapsShake) {
  ButtonScene s(R"([{"frame": 3, "tap": [600, 540]}, {"frame": 40, "tap": [1300, 540]}])");
  s.ok->refused = true;
  EXPECT_EQ(s.ok->shake_offset(s.world.time().real_time), 0.0f);
  run(s.world, 5);
  EXPECT_EQ(s.counter->clicks, 1);
  float biggest = 0;
  for (int i = 0; i < 20; ++i) {
    biggest = std::max(biggest, std::abs(s.ok->shake_offset(s.world.time().real_time)));
    run(s.world, 1);
  }
  EXPECT_GT(biggest, 4.0f);
  run(s.world, 10);
  EXPECT_EQ(s.ok->shake_offset(s.world.time().real_time), 0.0f);
  run(s.world, 8);  // the disabled button
  EXPECT_EQ(s.counter->refusals, 1);
  EXPECT_NE(s.locked->shake_offset(s.world.time().real_time + 0.05), 0.0f);
  s.ok->refused = false;  // an accepted tap does not shake
  s.world.system<UiSystem>().press_button("Ok");
  EXPECT_EQ(s.ok->shake_offset(s.world.time().real_time + 0.05), 0.0f);
}

TEST(Buttons, HiddenCanvasTakesNoTouches) {
  ButtonScene s(R"([{"frame": 3, "tap": [600, 540]}, {"frame": 3, "button": "Ok"}])");
  s.world.find("Canvas")->set_active(false);
  run(s.world, 6);
  EXPECT_EQ(s.counter->clicks, 0);
}

TEST(Buttons, BindingAnUnknownNameIsReportedAndBindsNothing) {
  ButtonScene s(R"([{"frame": 2, "button": "Ok"}])");
  EXPECT_NONFATAL_FAILURE(s.ok->bind(*s.counter, "clik"), "unknown method \"clik\"");
  run(s.world, 3);
  EXPECT_EQ(s.counter->clicks, 1);  // still bound to "click"
  s.ok->bind<&Counter::refused>(*s.counter);
  s.ok->click();
  EXPECT_EQ(s.counter->clicks, 1);
  EXPECT_EQ(s.counter->refusals, 1);
}

TEST(Buttons, TouchesOnThePanelAreMarkedAsInterface) {
  ButtonScene s(R"([{"frame": 2, "tap": [600, 540]}, {"frame": 2, "tap": [100, 100]}])");
  run(s.world, 2);
  auto& in = s.world.system<InputSystem>();
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_TRUE(in.touch(0).over_ui);
  EXPECT_FALSE(in.touch(1).over_ui);
}

// The wheel presses nothing: over a button or a panel it is swallowed, over a slider it steps
// it, and over empty space it becomes the zooming pinch, whose fingers touch no control even
// where they land on one.
TEST(Wheel, StepsSlidersAndNeverPressesButtons) {
  ButtonScene s(R"([
      {"frame": 3, "wheel": {"at": [600, 540], "steps": 1}},
      {"frame": 4, "wheel": {"at": [600, 540], "steps": -3}},
      {"frame": 10, "wheel": {"at": [1300, 300], "steps": 1}},
      {"frame": 11, "wheel": {"at": [1300, 300], "steps": 2}},
      {"frame": 12, "wheel": {"at": [1300, 300], "steps": -0.2}},
      {"frame": 20, "wheel": {"at": [860, 540], "steps": 2}},
      {"frame": 21, "wheel": {"at": [860, 540], "steps": 2}}])");
  GameObject& canvas = *s.world.find("Canvas");
  Slider& volume =
      *make_slider(canvas, "Volume", {1300, 300}, {500, 60}, 0, 100, 50, {0, 0}).get<Slider>();
  volume.whole_numbers = true;
  volume.wheel_step = 5;
  Slider& bar =
      *make_slider(canvas, "Bar", {1300, 900}, {500, 30}, 0, 1, 0.5f, {0, 0}).get<Slider>();
  bar.interactable = false;
  auto& in = s.world.system<InputSystem>();
  run(s.world, 8);  // over a button: no press, no click, no fingers
  EXPECT_EQ(s.counter->presses, 0);
  EXPECT_EQ(s.counter->clicks, 0);
  EXPECT_EQ(in.touch_count(), 0);
  run(s.world, 6);  // over a slider: 5 per notch, a small notch still a whole unit
  EXPECT_FLOAT_EQ(volume.value(), 64.0f);
  EXPECT_EQ(in.touch_count(), 0);
  run(s.world, 8);  // over empty space: a pinch, with a finger on the OK button
  ASSERT_EQ(in.touch_count(), 2);
  bool on_ok = false;
  for (const Touch& t : in.touches()) {
    EXPECT_FALSE(t.over_ui);
    on_ok |= s.ok->game_object().get<UiRect>()->screen_box.contains(t.position);
  }
  EXPECT_TRUE(on_ok);
  run(s.world, 10);
  EXPECT_EQ(s.counter->presses, 0);
  EXPECT_EQ(s.counter->clicks, 0);
  EXPECT_FALSE(s.ok->held());
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);
  EXPECT_EQ(in.touch_count(), 0);
}

}  // namespace
}  // namespace kb

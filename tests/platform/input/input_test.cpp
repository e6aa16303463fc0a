// Touch phases, the pointer, the wheel pinch and input scripts, through the frame loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"

namespace kb {
namespace {

struct Fixture {
  World world;
  InputSystem& in = world.system<InputSystem>();
  Fixture() { world.system<RenderSystem>().set_screen_size(1920, 1080); }
  void frame() { world.frame(1.0 / 60); }
};

TEST(Touches, PhasesAcrossFramesAndQuickTaps) {
  Fixture f;
  f.in.post_finger_down(7, {100, 100});
  f.frame();
  ASSERT_EQ(f.in.touch_count(), 1);
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(f.in.pointer_down());
  f.frame();
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(f.in.pointer_held());
  EXPECT_FALSE(f.in.pointer_down());
  f.in.post_finger_move(7, {110, 100});
  f.in.post_finger_move(7, {130, 95});
  f.frame();
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(f.in.touch(0).delta_position, (Vec2{30, -5}));  // both moves of the frame
  f.in.post_finger_up(7, {130, 95});
  f.frame();
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(f.in.pointer_up());
  f.frame();
  EXPECT_EQ(f.in.touch_count(), 0);
  EXPECT_FALSE(f.in.pointer_held());

  // Down and up between two frames: seen as began, then ended, never lost.
  f.in.post_finger_down(8, {5, 5});
  f.in.post_finger_up(8, {5, 5});
  f.frame();
  ASSERT_EQ(f.in.touch_count(), 1);
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Began);
  f.frame();
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Ended);
  // Out-of-range indices read as an ended touch, never out of bounds.
  EXPECT_EQ(f.in.touch(5).phase, TouchPhase::Ended);
  EXPECT_EQ(f.in.touch(-1).phase, TouchPhase::Ended);
}

TEST(Keys, HeldPressedAndReleasedAcrossFramesAndQuickPresses) {
  Fixture f;
  f.in.post_key(Key::Left, true);
  f.frame();
  EXPECT_TRUE(f.in.key_pressed(Key::Left));
  EXPECT_TRUE(f.in.key_held(Key::Left));
  f.in.post_key(Key::Left, true);  // a repeat while held is no new press
  f.frame();
  EXPECT_FALSE(f.in.key_pressed(Key::Left));
  EXPECT_TRUE(f.in.key_held(Key::Left));
  f.in.post_key(Key::Left, false);
  f.frame();
  EXPECT_TRUE(f.in.key_released(Key::Left));
  EXPECT_FALSE(f.in.key_held(Key::Left));
  // Down and up between two frames: pressed in one, released in the next, never lost.
  f.in.post_key(Key::Space, true);
  f.in.post_key(Key::Space, false);
  f.frame();
  EXPECT_TRUE(f.in.key_pressed(Key::Space));
  EXPECT_FALSE(f.in.key_released(Key::Space));
  f.frame();
  EXPECT_TRUE(f.in.key_released(Key::Space));
  EXPECT_FALSE(f.in.key_held(Key::Space));
  // A key that was never down is not released; out-of-range keys read as up.
  f.in.post_key(Key::Tab, false);
  f.frame();
  EXPECT_FALSE(f.in.key_released(Key::Tab));
  EXPECT_FALSE(f.in.key_held(Key::Count));
  Key k{};
  EXPECT_TRUE(key_from_name("9", &k));
  EXPECT_EQ(k, Key::Digit9);
  EXPECT_FALSE(key_from_name("0", &k));
  EXPECT_FALSE(key_from_name("", &k));
}

TEST(Touches, PointerFollowsTheFirstFingerOnly) {
  Fixture f;
  f.in.post_finger_down(1, {10, 10});
  f.frame();
  f.in.post_finger_down(2, {500, 500});
  f.in.post_finger_move(1, {20, 10});
  f.frame();
  EXPECT_EQ(f.in.touch_count(), 2);
  EXPECT_EQ(f.in.pointer_position(), (Vec2{20, 10}));
  EXPECT_FALSE(f.in.pointer_down());  // the second finger is not the pointer
  f.in.post_finger_up(1, {20, 10});
  f.frame();
  EXPECT_TRUE(f.in.pointer_up());
  f.in.post_finger_move(2, {510, 500});
  f.frame();
  EXPECT_FALSE(f.in.pointer_held());  // the other finger does not take over mid-gesture
  f.in.post_finger_down(3, {7, 7});
  f.frame();
  EXPECT_TRUE(f.in.pointer_down());
  EXPECT_EQ(f.in.pointer_position(), (Vec2{7, 7}));
}

// Zoom rules read two touches: previous spread = |(p0 - d0) - (p1 - d1)|, current |p0 - p1|.
float spread_change(const InputSystem& in) {
  const Touch& a = in.touch(0);
  const Touch& b = in.touch(1);
  float prev = distance(a.position - a.delta_position, b.position - b.delta_position);
  return distance(a.position, b.position) - prev;
}

TEST(WheelPinch, WheelSpreadsOrPinchesTwoFingersAroundThePointer) {
  Fixture f;
  const Vec2 at{800, 400};
  f.in.post_wheel(1, at);  // wheel up: fingers land this frame...
  f.frame();
  ASSERT_EQ(f.in.touch_count(), 2);
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(f.in.touch(1).phase, TouchPhase::Began);
  EXPECT_FALSE(f.in.pointer_down());  // a pinch is not a tap
  f.frame();                          // ...and spread on the next
  ASSERT_EQ(f.in.touch_count(), 2);
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(f.in.touch(1).phase, TouchPhase::Moved);
  const float span = InputSystem::kWheelPinchSpan * 1080;
  EXPECT_NEAR(spread_change(f.in), span * (InputSystem::kWheelStepFactor - 1), 0.01f);
  Vec2 mid = (f.in.touch(0).position + f.in.touch(1).position) * 0.5f;
  EXPECT_NEAR(mid.x, at.x, 0.01f);
  EXPECT_NEAR(mid.y, at.y, 0.01f);

  f.in.post_wheel(-2, {0, 0});  // the gesture keeps its centre while it lasts
  f.frame();
  EXPECT_LT(spread_change(f.in), 0.0f);
  mid = (f.in.touch(0).position + f.in.touch(1).position) * 0.5f;
  EXPECT_NEAR(mid.x, at.x, 0.01f);

  for (int i = 0; i < InputSystem::kWheelIdleFrames; ++i) f.frame();
  ASSERT_EQ(f.in.touch_count(), 2);
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Ended);
  f.frame();
  EXPECT_EQ(f.in.touch_count(), 0);
}

TEST(Scripts, TapDragPinchHoldAndBackAtTheirFrames) {
  std::string err;
  auto script = InputScript::parse(R"({"events": [
      {"frame": 2, "tap": [960, 540]},
      {"frame": 5, "drag": {"from": [0, 0], "to": [192, 108], "frames": 2}},
      {"frame": 10, "pinch": {"center": [960, 540], "from": 100, "to": 300, "frames": 2}},
      {"frame": 15, "hold": {"at": [10, 10], "frames": 3}},
      {"frame": 20, "key": "back"}]})",
                                   &err);
  ASSERT_TRUE(script) << err;
  Fixture f;
  f.world.system<RenderSystem>().set_screen_size(960, 540);  // half the reference size
  f.in.set_script(std::move(script));
  f.frame();  // frame 1
  EXPECT_EQ(f.in.touch_count(), 0);
  f.frame();  // frame 2: the tap lands, at the screen's centre
  ASSERT_EQ(f.in.touch_count(), 1);
  EXPECT_EQ(f.in.touch(0).position, (Vec2{480, 270}));
  f.frame();
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Ended);
  for (int i = 0; i < 4; ++i) f.frame();  // frame 7: the drag is at its end
  EXPECT_EQ(f.in.touch(0).position, (Vec2{96, 54}));
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Moved);
  for (int i = 0; i < 4; ++i) f.frame();  // frame 11: the pinch opens
  ASSERT_EQ(f.in.touch_count(), 2);
  EXPECT_GT(spread_change(f.in), 0.0f);
  for (int i = 0; i < 9; ++i) f.frame();  // frame 20
  EXPECT_TRUE(f.in.back_pressed());
  f.frame();
  EXPECT_FALSE(f.in.back_pressed());
  EXPECT_TRUE(f.in.script()->finished(21));
}

TEST(Scripts, BadFilesAreRefusedWithTheEntryNamed) {
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {"not json", "JSON"},
      {R"({"nothing": 1})", "events"},
      {R"([{"tap": [1, 2]}])", "frame"},
      {R"([{"frame": -3, "tap": [1, 2]}])", "frame"},
      {R"([{"frame": 1, "tap": [1]}])", "event 0"},
      {R"([{"frame": 1, "tap": [1, 2]}, {"frame": 2, "drag": {"from": [0, 0], "to": [1, 1], "frames": 0}}])",
       "event 1"},
      {R"([{"frame": 1, "tap": [1e300, 2]}])", "range"},
      {R"([{"frame": 1, "button": ""}])", "button"},
      {R"([{"frame": 1, "key": "escape"}])", "back"},
      {R"([{"frame": 1, "key": "left", "frames": 0}])", "frames"},
      {R"([{"frame": 1, "key": 3}])", "digit"},
      {R"([{"frame": 1, "jump": true}])", "expected"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(InputScript::parse(c.json, &err)) << c.json;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.json << " -> " << err;
  }
  std::string err;
  EXPECT_FALSE(InputScript::load_file("/nonexistent/input.json", &err));
  EXPECT_NE(err.find("/nonexistent/input.json"), std::string::npos);
}

std::string drags(int count, int frames) {
  std::string s = "[";
  for (int i = 0; i < count; ++i)
    s += std::string(i ? "," : "") + R"({"frame": 1, "drag": {"from": [0, 0], "to": [1920, 0], )" +
         "\"frames\": " + std::to_string(frames) + "}}";
  return s + "]";
}

TEST(Scripts, WhatAScriptMayAskForIsBoundedAndRefusedClearly) {
  struct Case {
    const char* what;
    std::string json;
    const char* says;
  };
  // (The count is checked before the entries themselves.)
  std::string many = "[0";
  for (std::size_t i = 0; i < InputScript::kMaxEntries; ++i) many += ",0";
  many += "]";
  const Case cases[] = {
      // An 8 KB script of long drags once expanded to gigabytes of events.
      {"more events than a script may make", drags(101, 100000), "more than 10000000"},
      {"more entries than a script may have", many, "more than the 100000"},
      {"larger than a script may be", std::string(InputScript::kMaxFileBytes + 1, ' '),
       "larger than"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(InputScript::parse(c.json, &err)) << c.what;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.what << " -> " << err;
  }
  // A file beyond the size is refused without being read whole.
  const std::string path = testing::TempDir() + "kb_big_script.json";
  std::ofstream(path) << std::string(InputScript::kMaxFileBytes + 100, ' ');
  std::string err;
  EXPECT_FALSE(InputScript::load_file(path, &err));
  EXPECT_NE(err.find("larger than"), std::string::npos) << err;
  std::remove(path.c_str());
}

TEST(Scripts, LongGesturesAreMadeFrameByFrame) {
  // Just within the bound: ten million events, made only as their frames come.
  std::string err;
  auto script = InputScript::parse(drags(99, 100000), &err);
  ASSERT_TRUE(script) << err;
  EXPECT_EQ(script->event_count(), 99LL * 100002);
  Fixture f;
  f.in.set_script(std::move(script));
  f.frame();  // frame 1: 99 fingers down at the start
  ASSERT_EQ(f.in.touch_count(), 99);
  EXPECT_EQ(f.in.touch(98).position, (Vec2{0, 0}));
  f.frame();  // frame 2: each moved 1/100000 of the way
  EXPECT_NEAR(f.in.touch(0).position.x, 1920.0f / 100000, 1e-4f);
  EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Moved);
  EXPECT_FALSE(f.in.script()->finished(3));
  EXPECT_TRUE(f.in.script()->finished(100003));
}

}  // namespace
}  // namespace kb

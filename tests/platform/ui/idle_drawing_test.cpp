// A window's frame that shows what the last one showed is not drawn again, and everything that
// changes the picture (a touch on a button, new text, a new size, an uncovered window) is.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

TEST(IdleDrawing, OnlyFramesThatChangeAreDrawn) {
  World world;
  auto& render = world.system<RenderSystem>();
  world.system<UiSystem>();
  render.set_screen_size(640, 360);
  std::string error;
  auto target = RenderTarget::offscreen(640, 360, &error);
  ASSERT_TRUE(target) << error;
  render.set_target(std::move(target));
  render.set_draw_every_frame(true);
  GameObject& canvas = make_canvas(world, "C");
  GameObject& b = make_button(canvas, "B", "Play", {0, 0}, {400, 150});
  Text& label = *b.find_child("Label")->get<Text>();
  auto frame = [&] {
    world.frame(1.0 / 60);
    return render.frame_drawn();
  };
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  EXPECT_FALSE(frame());
  world.system<InputSystem>().post_finger_down(1, {320, 180});  // the pressed look
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  world.system<InputSystem>().post_finger_up(1, {320, 180});
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  label.text = "Stop";
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
  render.request_redraw();
  EXPECT_TRUE(frame());
  render.set_screen_size(800, 360);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(frame());
}

}  // namespace
}  // namespace kb

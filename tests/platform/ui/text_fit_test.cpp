// Interface text in its rectangle: lines break between words only, a text shrinks only when it
// cannot fit and then just enough, and the labels of one row shrink alike.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

std::vector<std::string> split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, by);) out.push_back(part);
  return out;
}

class TextFitting : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    target_ = RenderTarget::offscreen(64, 64, &error);
    ASSERT_TRUE(target_) << error;
  }
  int width(const std::string& s, int px = 34) {
    int w = 0, h = 0;
    EXPECT_TRUE(target_->measure(s, px, false, &w, &h));
    return w;
  }
  std::unique_ptr<RenderTarget> target_;
};

TEST_F(TextFitting, LinesBreakBetweenWordsOnly) {
  const std::string text = "Recomendado tras la liga 3, nivel 10";
  struct Case {
    int box_w;
    bool words_fit;
  } cases[] = {{width("Recomendado") + 2, true},
               {width("Recomendado tras") + 2, true},
               {width("Recomendado") - 10, false},
               {4000, true}};
  for (const Case& c : cases) {
    std::string lines;
    EXPECT_EQ(wrap_words(*target_, text, 34, false, c.box_w, &lines), c.words_fit) << c.box_w;
    // The words come back whole and in order; only spaces turned into line breaks.
    std::string joined = lines;
    for (char& ch : joined)
      if (ch == '\n') ch = ' ';
    EXPECT_EQ(joined, text) << lines;
    if (!c.words_fit) continue;
    for (const std::string& line : split(lines, '\n')) EXPECT_LE(width(line), c.box_w) << line;
  }
  std::string lines;  // paragraphs of the text stay paragraphs
  wrap_words(*target_, "One two\n\nthree", 34, false, 4000, &lines);
  EXPECT_EQ(lines, "One two\n\nthree");
  // A file path too long for a line breaks after a slash, and nowhere else.
  const std::string path = "/home/player/.local/share/keepbreaker/datossfhy.dagoficialalfa";
  const int box = width("Kept at /home/player/.local/share/") + 2;
  ASSERT_TRUE(wrap_words(*target_, "Kept at " + path + " now", 34, false, box, &lines));
  std::string rejoined;
  for (const std::string& line : split(lines, '\n')) {
    EXPECT_LE(width(line), box) << line;
    if (!rejoined.empty() && rejoined.back() != '/') rejoined += ' ';
    rejoined += line;
  }
  EXPECT_EQ(rejoined, "Kept at " + path + " now");
}

TEST_F(TextFitting, ShrinksOnlyWhenItMustAndThenJustEnough) {
  const std::string word = "Recomendado";
  const int w = width(word, 40);
  TextFit kept = fit_text(*target_, word, 40, false, w + 4.0f, 60, true, true);
  EXPECT_TRUE(kept.fits);
  EXPECT_EQ(kept.px, 40);
  // A word wider than its box is never cut: the text gets smaller instead.
  TextFit shrunk = fit_text(*target_, word, 40, false, w * 0.7f, 60, true, true);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.px, 40);
  EXPECT_EQ(shrunk.lines, word);
  EXPECT_FALSE(layout_text(*target_, word, shrunk.px + 1, false, w * 0.7f, 60, true).fits);
  // Without shrinking it is reported as not fitting, at its own size.
  TextFit refused = fit_text(*target_, word, 40, false, w * 0.7f, 60, true, false);
  EXPECT_FALSE(refused.fits);
  EXPECT_EQ(refused.px, 40);
}

TEST_F(TextFitting, ARowOfButtonsShrinksAlike) {
  World world;
  auto& render = world.system<RenderSystem>();
  world.system<UiSystem>();
  render.set_screen_size(1920, 1080);
  std::string error;
  auto target = RenderTarget::offscreen(1920, 1080, &error);
  ASSERT_TRUE(target) << error;
  render.set_target(std::move(target));
  GameObject& canvas = make_canvas(world, "C");
  Text* labels[3];
  const char* words[3] = {"Shops", "Statistics and more", "Ammo"};
  for (int i = 0; i < 3; ++i) {
    GameObject& b = make_button(canvas, "B" + std::to_string(i), words[i],
                                {-400.0f + 400.0f * i, 0}, {310, 130});
    labels[i] = b.find_child("Label")->get<Text>();
  }
  render.render_frame();
  EXPECT_EQ(labels[0]->fitting.used.px, labels[2]->fitting.used.px);
  EXPECT_LT(labels[1]->fitting.used.px, labels[0]->fitting.used.px);  // alone: only it shrinks
  for (Text* t : labels) {
    t->fit_group = "row";
    EXPECT_TRUE(t->fitting.used.fits) << t->text;
  }
  render.render_frame();
  for (Text* t : labels) EXPECT_EQ(t->fitting.used.px, labels[1]->fitting.used.px) << t->text;
  labels[1]->text = "Stats";  // the row grows back when its longest label gets shorter
  render.render_frame();
  EXPECT_EQ(labels[0]->fitting.used.px, labels[0]->fitting.px);
}

// The player's text size: texts grow where their boxes have room; where they have none, a
// text that may shrink takes the largest size that fits and one that may not keeps its own.
TEST_F(TextFitting, TheTextSizeGrowsTextsThatHaveRoomAndKeepsTheRestInTheirBoxes) {
  World world;
  auto& render = world.system<RenderSystem>();
  auto& ui = world.system<UiSystem>();
  render.set_screen_size(1920, 1080);
  std::string error;
  auto target = RenderTarget::offscreen(1920, 1080, &error);
  ASSERT_TRUE(target) << error;
  render.set_target(std::move(target));
  GameObject& canvas = make_canvas(world, "C");
  auto text = [&](const std::string& name, const std::string& s, Vec2 size, bool shrink) {
    Text* t = make_text(canvas, name, s, {0, 0}, size, 40).get<Text>();
    t->best_fit = shrink;
    return t;
  };
  Text* roomy = text("A", "Play", {600, 120}, true);
  const int tight_w = width("Settings", 40) + 20;
  Text* tight = text("B", "Settings", {static_cast<float>(tight_w), 60}, true);
  Text* fixed = text("C", "Settings", {static_cast<float>(tight_w), 60}, false);
  render.render_frame();
  const int plain = roomy->fitting.used.px;
  ui.set_text_scale(1.25f);
  render.render_frame();
  EXPECT_EQ(roomy->fitting.used.px, static_cast<int>(std::lround(plain * 1.25)));
  EXPECT_TRUE(tight->fitting.used.fits);
  EXPECT_GE(tight->fitting.used.px, plain);
  EXPECT_LT(tight->fitting.used.px, roomy->fitting.used.px);
  EXPECT_TRUE(fixed->fitting.used.fits);
  EXPECT_EQ(fixed->fitting.used.px, plain) << "a text that may not shrink keeps its size";
  ui.set_text_scale(NAN);  // a broken value is the laid-out size
  EXPECT_FLOAT_EQ(ui.text_scale(), 1.0f);
}

}  // namespace
}  // namespace kb

// The game's sounds: every recipe audible, shaped like its kind, and the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/register.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/reward_sounds.h"
#include "platform/audio/synth.h"

namespace kb {
namespace {

TEST(Clips, EveryPresetIsAudibleAndShaped) {
  register_all_content();
  // The music has its own checks (music_test.cpp): these are the short sounds.
  std::vector<ClipRecipe> recipes;
  for (const ClipRecipe& r : ClipRegistry::instance().recipes())
    if (r.name.rfind("music_", 0) != 0) recipes.push_back(r);
  auto clips = synthesise_clips(recipes);
  ASSERT_EQ(clips.size(), game_clip_names().size() + reward_sounds::clip_names().size());
  auto rms = [](const ClipData& c, double from, double to) {
    std::size_t a = static_cast<std::size_t>(from * 44100),
                b = static_cast<std::size_t>(to * 44100);
    b = std::min(b, c.samples.size());
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += double(c.samples[i]) * c.samples[i];
    return b > a ? std::sqrt(sum / double(b - a)) / 32768.0 : 0.0;
  };
  // Tunes and the box's creak rising into a shimmer build up instead of striking at once.
  auto jingle = [](const std::string& name) {
    for (const char* j : {"victory", "defeat", "box_open", "prize", "lucky_draw"})
      if (name == j) return true;
    return false;
  };
  std::map<std::string, double> length;
  for (const auto& c : clips) {
    SCOPED_TRACE(c.name);
    const double len = c.data.seconds();
    length[c.name] = len;
    EXPECT_GT(len, 0.03);
    EXPECT_LT(len, 3.5);
    int peak = 0;
    for (auto v : c.data.samples) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 15000);  // loud enough
    EXPECT_LT(peak, 32767);  // never clipped
    if (c.name == "laser_beam" || c.name == "missile_engine") {
      // A loop: the step from its end back to its start is no bigger than any step inside it.
      int widest = 0;
      for (std::size_t i = 1; i < c.data.samples.size(); ++i)
        widest = std::max(widest, std::abs(int(c.data.samples[i]) - int(c.data.samples[i - 1])));
      EXPECT_LE(std::abs(int(c.data.samples.front()) - int(c.data.samples.back())), widest);
      EXPECT_NEAR(rms(c.data, 0, 0.25), rms(c.data, 0.75, 1.0), 0.05);
    } else if (!jingle(c.name) && c.name.find("creak") == std::string::npos) {
      // Impacts hit at once and fade: the first tenth is far louder than the last.
      EXPECT_GT(rms(c.data, 0, len * 0.1), 3 * rms(c.data, len * 0.9, len));
    }
    if (c.name != "laser_beam" && c.name != "missile_engine") {
      EXPECT_LT(rms(c.data, len - 0.01, len), 0.05);  // no click at the end
    }
  }
  EXPECT_LT(length["explosion_small"], length["explosion_medium"]);
  EXPECT_LT(length["explosion_medium"], length["explosion_big"]);
  EXPECT_LT(length["explosion_big"], length["explosion_huge"]);
  EXPECT_LT(length["click"], 0.1);
  // Same recipe, same sound: a seed and a clip mean the same thing everywhere.
  EXPECT_EQ(synthesise_clips(recipes)[3].data.samples, clips[3].data.samples);
}

// A silent run takes each sound's length from the recipe run without its work: every recipe,
// music included, must come out exactly as long as when it is really made, or "is playing" (and
// with it the battle) would differ between a silent run and a window.
TEST(Clips, SilentClipsLastAsLongAsTheRealOnes) {
  register_all_content();
  ClipRegistry& registry = ClipRegistry::instance();
  auto clips = registry.clips();
  ASSERT_EQ(clips->size(), registry.recipes().size());
  for (std::size_t i = 0; i < clips->size(); ++i) {
    SCOPED_TRACE((*clips)[i].name);
    auto silent = registry.silent_clip(i);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->samples.size() + silent->silent_samples, (*clips)[i].data.samples.size());
    EXPECT_EQ(silent->seconds(), (*clips)[i].data.seconds());
    EXPECT_TRUE(std::all_of(silent->samples.begin(), silent->samples.end(),
                            [](std::int16_t v) { return v == 0; }));
  }
  EXPECT_FALSE(registry.silent_clip(clips->size()));
  EXPECT_FALSE(synth::length_only());  // left as it was found
}

}  // namespace
}  // namespace kb

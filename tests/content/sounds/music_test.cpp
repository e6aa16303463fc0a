// The two themes: whole bars long, loud enough without clipping, and seamless loops: played
// round from the end to the start, the seam is no rougher than the music either side of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "content/register.h"
#include "content/sounds/music.h"
#include "platform/audio/synth.h"

namespace kb {
namespace {

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from)) / 32768.0;
}

TEST(Music, EachThemeIsASeamlessLoopOfWholeBars) {
  struct Case {
    const char* name;
    int bpm;
  };
  for (const Case c : {Case{kMenuTheme, 100}, Case{kBattleTheme, 140}}) {
    SCOPED_TRACE(c.name);
    const auto t0 = std::chrono::steady_clock::now();
    const ClipData clip = make_theme(c.name);
    std::cerr
        << c.name << ": made in "
        << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count()
        << " ms\n";
    const auto& s = clip.samples;
    const std::size_t bar = static_cast<std::size_t>(44100 * 60 / c.bpm) * 4;
    ASSERT_GT(s.size(), 8 * bar);
    EXPECT_EQ(s.size() % bar, 0u) << "whole bars: the beat goes on across the seam";
    EXPECT_GT(clip.seconds(), 20.0);
    int peak = 0;
    for (auto v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 20000);
    EXPECT_LT(peak, 32767);

    // The seam: the step from the last sample to the first is an ordinary step of the music (a
    // cut note or echo would jump far beyond the steps around it).
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(int(s[i]) - int(s[i - 1])));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int p99 = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(int(s.front()) - int(s.back())), p99);
    // No hole at either side of it: the loop sounds as full at its start and end as anywhere.
    const std::size_t tenth = 4410;
    const double middle = rms(s, s.size() / 2 - tenth, s.size() / 2 + tenth);
    EXPECT_GT(rms(s, 0, tenth), 0.3 * middle);
    EXPECT_GT(rms(s, s.size() - tenth, s.size()), 0.3 * middle);
    // What rings on past the end comes back at the start: the start is not the silence a
    // clip made once from nothing would begin with.
    EXPECT_GT(rms(s, 0, 200), 0.01);
  }
  // The same score, the same music.
  EXPECT_EQ(make_theme(kMenuTheme).samples, make_theme(kMenuTheme).samples);
  EXPECT_TRUE(make_theme("music_none").samples.empty());
}

TEST(Music, ThemesAreRegisteredWithTheGamesSounds) {
  register_all_content();
  const auto names = ClipRegistry::instance().names();
  for (const std::string& m : music_clip_names())
    EXPECT_NE(std::find(names.begin(), names.end(), m), names.end()) << m;
}

}  // namespace
}  // namespace kb

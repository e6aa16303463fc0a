// Voices, priorities, one-shots and pausing with the silent device, which keeps clip time.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace kb {
namespace {

struct Fixture {
  World world;
  AudioSystem& audio = world.system<AudioSystem>();
  AudioSource& source(int priority = 128, const std::string& name = "src") {
    auto& s = world.create_object(name).add<AudioSource>();
    s.priority = priority;
    return s;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
  }
};

// Fills every voice with long low-priority sounds from many sources and clips.
void fill(Fixture& f, int priority) {
  const auto& names = builtin_clip_names();
  for (int i = 0; i < AudioSystem::kVoices; ++i) {
    auto& s = f.source(priority, "filler" + std::to_string(i));
    s.clip = names[static_cast<std::size_t>(i % 4)];  // the four explosions, six of each
    s.loop = true;
    s.play();
  }
}

TEST(Voices, CapAndPriorities) {
  Fixture f;
  fill(f, 200);  // only four copies of one clip may sound: 16 voices used by four clips
  EXPECT_EQ(f.audio.voices_in_use(), 4 * AudioSystem::kMaxPerClip);
  for (int i = 0; i < 12; ++i) {
    auto& s = f.source(200, "more" + std::to_string(i));
    s.clip = builtin_clip_names()[static_cast<std::size_t>(4 + i)];
    s.loop = true;
    s.play();
  }
  EXPECT_EQ(f.audio.voices_in_use(), AudioSystem::kVoices);

  auto& important = f.source(10, "important");
  important.play_one_shot("cannon_shot");
  EXPECT_TRUE(important.is_playing());  // took the voice of a less important sound
  EXPECT_EQ(f.audio.voices_in_use(), AudioSystem::kVoices);

  Fixture g;
  for (int i = 0; i < AudioSystem::kVoices; ++i)
    g.source(5, "vip" + std::to_string(i))
        .play_one_shot(builtin_clip_names()[static_cast<std::size_t>(i % 17)]);
  auto& minor = g.source(250, "minor");
  minor.play_one_shot("wood_creak");
  EXPECT_FALSE(minor.is_playing());  // dropped: everything playing matters more
  g.audio.play_interface("click");   // the interface outranks everything
  EXPECT_EQ(g.audio.voices_in_use(), AudioSystem::kVoices);
}

TEST(Voices, PerFrameOneShotsCannotExhaustTheVoices) {
  Fixture f;
  auto& laser = f.source(128, "laser");
  for (int frame = 0; frame < 30; ++frame) {
    for (int k = 0; k < 5; ++k) laser.play_one_shot("iron_creak");  // same frame: one voice
    f.frames(1);
  }
  EXPECT_LE(f.audio.voices_in_use(), AudioSystem::kMaxPerClip);
  auto& other = f.source(128, "other");
  other.play_one_shot("stone_break");
  EXPECT_TRUE(other.is_playing());
}

TEST(Sources, IsPlayingCountsOneShotsAndEndsWithTheClip) {
  Fixture f;
  auto& s = f.source();
  EXPECT_FALSE(s.is_playing());
  s.play_one_shot("click");
  EXPECT_TRUE(s.is_playing());
  const int frames = static_cast<int>(std::ceil(f.audio.clip_seconds("click") * 60)) + 1;
  f.frames(frames);
  EXPECT_FALSE(s.is_playing());

  s.clip = "laser_beam";
  s.loop = true;
  s.play();
  f.frames(200);
  EXPECT_TRUE(s.is_playing());  // loops never end by themselves
  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(f.audio.voices_in_use(), 0);
}

TEST(Sources, PauseHoldsTimeAndNewSoundsStartPaused) {
  Fixture f;
  auto& s = f.source();
  s.play_one_shot("click");
  f.audio.pause_all();
  auto& late = f.source(128, "late");
  late.play_one_shot("cannon_shot");
  f.frames(120);
  EXPECT_TRUE(s.is_playing());
  EXPECT_TRUE(late.is_playing());  // started paused, waiting
  f.audio.resume_all();
  f.frames(120);
  EXPECT_FALSE(s.is_playing());
  EXPECT_FALSE(late.is_playing());
}

TEST(Sources, DestroyedSourceStopsItsLoopButOneShotsRingOut) {
  Fixture f;
  auto& looped = f.source(128, "looped");
  looped.clip = "laser_beam";
  looped.loop = true;
  looped.play();
  auto& bomb = f.source(128, "bomb");
  bomb.play_one_shot("explosion_huge");
  EXPECT_EQ(f.audio.voices_in_use(), 2);
  f.world.destroy(looped.game_object());
  f.world.destroy(bomb.game_object());
  f.frames(2);
  EXPECT_EQ(f.audio.voices_in_use(), 1);  // the explosion outlives its bomb
  f.frames(static_cast<int>(f.audio.clip_seconds("explosion_huge") * 60) + 2);
  EXPECT_EQ(f.audio.voices_in_use(), 0);
}

// A device double that records what the system asks of it.
class Recorder : public AudioBackend {
 public:
  std::map<int, float> volume;
  int voices() const override { return AudioSystem::kVoices; }
  void add_clip(int, const ClipData&) override {}
  void start(int v, int, float vol, bool, bool) override { volume[v] = vol, busy_[v] = true; }
  void stop(int v) override { busy_[v] = false; }
  void set_volume(int v, float vol) override { volume[v] = vol; }
  bool busy(int v) const override { return v >= 0 && v < 24 && busy_[v]; }
  void pause_all() override {}
  void resume_all() override {}

 private:
  bool busy_[24] = {};
};

TEST(Sources, OneShotsFollowTheSourceVolume) {
  Fixture f;
  auto rec = std::make_unique<Recorder>();
  Recorder* r = rec.get();
  f.audio.set_backend(std::move(rec));
  auto& s = f.source();
  s.volume = 0.5f;
  s.play_one_shot("explosion_big", 0.8f);
  ASSERT_EQ(r->volume.size(), 1u);
  EXPECT_FLOAT_EQ(r->volume.begin()->second, 0.4f);
  s.volume = 0.25f;
  f.frames(1);
  EXPECT_FLOAT_EQ(r->volume.begin()->second, 0.2f);
  s.volume = NAN;  // a broken value plays at full volume rather than poisoning the mixer
  f.frames(1);
  EXPECT_FLOAT_EQ(r->volume.begin()->second, 0.8f);
}

TEST(Clips, EveryPresetIsAudibleAndShaped) {
  auto clips = synthesise_all_clips();
  ASSERT_EQ(clips.size(), builtin_clip_names().size());
  auto rms = [](const ClipData& c, double from, double to) {
    std::size_t a = static_cast<std::size_t>(from * 44100),
                b = static_cast<std::size_t>(to * 44100);
    b = std::min(b, c.samples.size());
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += double(c.samples[i]) * c.samples[i];
    return b > a ? std::sqrt(sum / double(b - a)) / 32768.0 : 0.0;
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
    if (c.name == "laser_beam") {
      // A loop: the step from its end back to its start is no bigger than any step inside it.
      int widest = 0;
      for (std::size_t i = 1; i < c.data.samples.size(); ++i)
        widest = std::max(widest, std::abs(int(c.data.samples[i]) - int(c.data.samples[i - 1])));
      EXPECT_LE(std::abs(int(c.data.samples.front()) - int(c.data.samples.back())), widest);
      EXPECT_NEAR(rms(c.data, 0, 0.25), rms(c.data, 0.75, 1.0), 0.05);
    } else if (c.name != "victory" && c.name != "defeat" &&
               c.name.find("creak") == std::string::npos) {
      // Impacts hit at once and fade: the first tenth is far louder than the last.
      EXPECT_GT(rms(c.data, 0, len * 0.1), 3 * rms(c.data, len * 0.9, len));
    }
    if (c.name != "laser_beam") {
      EXPECT_LT(rms(c.data, len - 0.01, len), 0.05);  // no click at the end
    }
  }
  EXPECT_LT(length["explosion_small"], length["explosion_medium"]);
  EXPECT_LT(length["explosion_medium"], length["explosion_big"]);
  EXPECT_LT(length["explosion_big"], length["explosion_huge"]);
  EXPECT_LT(length["click"], 0.1);
  // Same recipe, same sound: a seed and a clip mean the same thing everywhere.
  EXPECT_EQ(synthesise_all_clips()[3].data.samples, clips[3].data.samples);
}

}  // namespace
}  // namespace kb

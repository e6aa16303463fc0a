// Voices, priorities, one-shots and pausing with the silent device, which keeps clip time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace kb {
namespace {

// Test clips from the synthesiser's blocks: "clip0".."clip16" (1.0 s to 1.8 s), a short "tick"
// and a one-second "hum" to loop.
void register_test_clips() {
  static const bool done = [] {
    for (int i = 0; i < 17; ++i)
      ClipRegistry::instance().add("clip" + std::to_string(i), [i] {
        synth::Buffer b = synth::make(1.0 + 0.05 * i);
        synth::add_thump(b, 0, 300 + 20 * i, 200, 0.05, 0.3, 1.0);
        synth::fade_out(b, 0.05);
        return synth::finish(b, 0.8);
      });
    ClipRegistry::instance().add("tick", [] {
      synth::Buffer b = synth::make(0.05);
      synth::add_partials(b, 0, 1800, {1.0}, {1.0}, {0.006});
      return synth::finish(b, 0.8);
    });
    ClipRegistry::instance().add("hum", [] {
      synth::Buffer b = synth::make(1.0);
      for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = std::sin(synth::kTau * 110 * synth::t_of(i));
      return synth::finish(b, 0.5);
    });
    return true;
  }();
  (void)done;
}

std::string clip(int i) {
  return "clip" + std::to_string(i);
}

struct Fixture {
  Fixture() { register_test_clips(); }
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
  for (int i = 0; i < AudioSystem::kVoices; ++i) {
    auto& s = f.source(priority, "filler" + std::to_string(i));
    s.clip = clip(i % 4);  // four clips, six of each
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
    s.clip = clip(4 + i);
    s.loop = true;
    s.play();
  }
  EXPECT_EQ(f.audio.voices_in_use(), AudioSystem::kVoices);

  auto& important = f.source(10, "important");
  important.play_one_shot(clip(16));
  EXPECT_TRUE(important.is_playing());  // took the voice of a less important sound
  EXPECT_EQ(f.audio.voices_in_use(), AudioSystem::kVoices);

  Fixture g;
  for (int i = 0; i < AudioSystem::kVoices; ++i)
    g.source(5, "vip" + std::to_string(i)).play_one_shot(clip(i % 17));
  auto& minor = g.source(250, "minor");
  minor.play_one_shot(clip(5));
  EXPECT_FALSE(minor.is_playing());  // dropped: everything playing matters more
  g.audio.play_interface("tick");    // the interface outranks everything
  EXPECT_EQ(g.audio.voices_in_use(), AudioSystem::kVoices);
}

TEST(Voices, PerFrameOneShotsCannotExhaustTheVoices) {
  Fixture f;
  auto& laser = f.source(128, "laser");
  for (int frame = 0; frame < 30; ++frame) {
    for (int k = 0; k < 5; ++k) laser.play_one_shot(clip(9));  // same frame: one voice
    f.frames(1);
  }
  EXPECT_LE(f.audio.voices_in_use(), AudioSystem::kMaxPerClip);
  auto& other = f.source(128, "other");
  other.play_one_shot(clip(8));
  EXPECT_TRUE(other.is_playing());
}

TEST(Sources, IsPlayingCountsOneShotsAndEndsWithTheClip) {
  Fixture f;
  auto& s = f.source();
  EXPECT_FALSE(s.is_playing());
  s.play_one_shot("tick");
  EXPECT_TRUE(s.is_playing());
  const int frames = static_cast<int>(std::ceil(f.audio.clip_seconds("tick") * 60)) + 1;
  f.frames(frames);
  EXPECT_FALSE(s.is_playing());

  s.clip = "hum";
  s.loop = true;
  s.play();
  f.frames(200);
  EXPECT_TRUE(s.is_playing());  // loops never end by themselves
  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(f.audio.voices_in_use(), 0);
}

// A silent run makes each clip when it is first used: the same lengths, the same "is playing".
TEST(Sources, ClipsMadeWhenUsedLastAsLongAsClipsMadeAtStart) {
  Fixture eager;
  Fixture lazy;
  eager.audio.ensure_clips();
  lazy.audio.make_clips_when_used();
  lazy.audio.ensure_clips();
  EXPECT_EQ(lazy.audio.clip_names(), eager.audio.clip_names());
  EXPECT_TRUE(lazy.audio.has_clip("tick"));
  EXPECT_FALSE(lazy.audio.has_clip("no such clip"));
  auto& s = lazy.source();
  s.play_one_shot(clip(3));  // made here, never before
  EXPECT_TRUE(s.is_playing());
  EXPECT_DOUBLE_EQ(lazy.audio.clip_seconds(clip(3)), eager.audio.clip_seconds(clip(3)));
  EXPECT_DOUBLE_EQ(lazy.audio.clip_seconds("hum"), eager.audio.clip_seconds("hum"));
  lazy.frames(static_cast<int>(std::ceil(eager.audio.clip_seconds(clip(3)) * 60)) - 2);
  EXPECT_TRUE(s.is_playing());
  lazy.frames(4);
  EXPECT_FALSE(s.is_playing());
}

TEST(Sources, PauseHoldsTimeAndNewSoundsStartPaused) {
  Fixture f;
  auto& s = f.source();
  s.play_one_shot("tick");
  f.audio.pause_all();
  auto& late = f.source(128, "late");
  late.play_one_shot(clip(16));
  f.frames(120);
  EXPECT_TRUE(s.is_playing());
  EXPECT_TRUE(late.is_playing());  // started paused, waiting
  f.audio.resume_all();
  f.frames(120);
  EXPECT_FALSE(s.is_playing());
  EXPECT_FALSE(late.is_playing());
}

TEST(Sources, DeactivatedOrDestroyedSourcesFallSilentOneShotsToo) {
  Fixture f;
  auto& looped = f.source(128, "looped");
  looped.clip = "hum";
  looped.loop = true;
  looped.play();
  auto& bomb = f.source(128, "bomb");
  bomb.play_one_shot(clip(3));
  auto& panel = f.source(128, "panel");
  panel.clip = "hum";
  panel.loop = true;
  panel.play();
  panel.play_one_shot(clip(2));
  EXPECT_EQ(f.audio.voices_in_use(), 4);
  f.world.destroy(looped.game_object());
  f.world.destroy(bomb.game_object(), 0.5);  // a bomb removing itself a little later
  panel.game_object().set_active(false);
  EXPECT_FALSE(panel.is_playing());
  panel.play_one_shot(clip(1));  // an inactive source plays nothing
  EXPECT_FALSE(panel.is_playing());
  f.frames(2);
  EXPECT_EQ(f.audio.voices_in_use(), 1);  // the bomb's explosion, until the bomb goes
  f.frames(30);
  EXPECT_EQ(f.audio.voices_in_use(), 0);
  panel.game_object().set_active(true);  // back on: silent until told to play
  f.frames(1);
  EXPECT_FALSE(panel.is_playing());
  panel.play();
  EXPECT_TRUE(panel.is_playing());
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

// A device that keeps the loudest sample of each clip it is given.
class ClipKeeper : public Recorder {
 public:
  std::map<int, int> peak;
  bool audible() const override { return true; }
  void add_clip(int c, const ClipData& d) override {
    int m = 0;
    for (std::int16_t v : d.samples) m = std::max(m, std::abs(static_cast<int>(v)));
    peak[c] = m;
  }
};

// What a silent device was given is silence of the right length; a real device taking over
// gets each clip made for real when it is next played.
TEST(Sources, ARealDeviceTakingOverASilentRunGetsRealClips) {
  Fixture f;
  f.audio.make_clips_when_used();
  f.audio.ensure_clips();
  auto& s = f.source();
  s.play_one_shot(clip(5));
  const double seconds = f.audio.clip_seconds(clip(5));
  auto keeper = std::make_unique<ClipKeeper>();
  ClipKeeper* k = keeper.get();
  f.audio.set_backend(std::move(keeper));
  EXPECT_TRUE(k->peak.empty());  // nothing silent handed over
  s.play_one_shot(clip(5));
  ASSERT_EQ(k->peak.size(), 1u);
  EXPECT_GT(k->peak.begin()->second, 10000);
  EXPECT_DOUBLE_EQ(f.audio.clip_seconds(clip(5)), seconds);
}

TEST(Sources, OneShotsFollowTheSourceVolume) {
  Fixture f;
  auto rec = std::make_unique<Recorder>();
  Recorder* r = rec.get();
  f.audio.set_backend(std::move(rec));
  auto& s = f.source();
  s.volume = 0.5f;
  s.play_one_shot(clip(2), 0.8f);
  ASSERT_EQ(r->volume.size(), 1u);
  EXPECT_FLOAT_EQ(r->volume.begin()->second, 0.4f);
  s.volume = 0.25f;
  f.frames(1);
  EXPECT_FLOAT_EQ(r->volume.begin()->second, 0.2f);
  s.volume = NAN;  // a broken value plays at full volume rather than poisoning the mixer
  f.frames(1);
  EXPECT_FLOAT_EQ(r->volume.begin()->second, 0.8f);
}

}  // namespace
}  // namespace kb

namespace kb {
namespace {

// The mix: a sound plays at its own volume x its bus x the master; the music is on its own bus,
// keeps its voice against any number of sounds, and is not restarted when asked for again.
TEST(Mix, BusesScaleTheirSoundsAndTheMusicKeepsItsVoice) {
  Fixture f;
  auto rec = std::make_unique<Recorder>();
  Recorder* r = rec.get();
  f.audio.set_backend(std::move(rec));
  f.audio.set_master_volume(0.5f);
  f.audio.set_effects_volume(0.5f);
  f.audio.set_music_volume(0.8f);
  f.audio.play_music("hum");
  ASSERT_EQ(r->volume.size(), 1u);
  const int music_voice = r->volume.begin()->first;
  EXPECT_FLOAT_EQ(r->volume[music_voice], 0.4f);
  auto& s = f.source();
  s.volume = 0.5f;
  s.play_one_shot(clip(1));
  ASSERT_EQ(r->volume.size(), 2u);
  for (const auto& [v, vol] : r->volume)
    if (v != music_voice) {
      EXPECT_FLOAT_EQ(vol, 0.125f);
    }
  f.audio.set_music_volume(0.0f);  // the music bus alone
  EXPECT_FLOAT_EQ(r->volume[music_voice], 0.0f);
  for (const auto& [v, vol] : r->volume)
    if (v != music_voice) {
      EXPECT_FLOAT_EQ(vol, 0.125f);
    }
  f.audio.set_effects_volume(NAN);  // a broken value is full volume, never poison
  EXPECT_FLOAT_EQ(f.audio.effects_volume(), 1.0f);

  // The most important sounds, more than there are voices: the music plays on.
  for (int i = 0; i < 2 * AudioSystem::kVoices; ++i) {
    f.audio.play_interface(clip(i % 17));
    f.frames(1);
  }
  EXPECT_TRUE(f.audio.music_playing());
  EXPECT_EQ(f.audio.music(), "hum");
  // The same theme again goes on; another replaces it; stopping ends it.
  r->volume.clear();
  f.audio.play_music("hum");
  EXPECT_TRUE(r->volume.empty());
  f.audio.play_music("tick");
  EXPECT_EQ(f.audio.music(), "tick");
  f.audio.stop_music();
  EXPECT_FALSE(f.audio.music_playing());
  EXPECT_EQ(f.audio.music(), "");
}

// On the silent device of headless runs the theme is remembered but never made or played.
TEST(Mix, TheSilentDeviceRemembersTheThemeWithoutPlayingIt) {
  Fixture f;
  f.audio.make_clips_when_used();
  f.audio.play_music("hum");
  EXPECT_EQ(f.audio.music(), "hum");
  EXPECT_FALSE(f.audio.music_playing());
  EXPECT_EQ(f.audio.voices_in_use(), 0);
}

}  // namespace
}  // namespace kb

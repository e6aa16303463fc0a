// The silent device of headless runs and tests: plays nothing, but each voice runs for its
// clip's length, so "is playing", voice stealing and pausing behave as on a real device.
#include <vector>

#include "platform/audio/audio_backend.h"

namespace kb {

namespace {

// A voice here is just a countdown: start loads it with the clip's length, advance wears it down,
// and busy reads the flag that drops at the end. No clock is read, so time passes only through
// advance.
class SilentAudio final : public AudioBackend {
 public:
  explicit SilentAudio(int voices) : voices_(static_cast<std::size_t>(voices > 0 ? voices : 1)) {}
  int voices() const override { return static_cast<int>(voices_.size()); }
  bool audible() const override { return false; }
  void add_clip(int clip, const ClipData& data) override {
    if (clip < 0) return;
    // Clips may arrive in any index order; places skipped over hold 0.0, which start treats as
    // nothing to play.
    if (static_cast<std::size_t>(clip) >= lengths_.size())
      lengths_.resize(static_cast<std::size_t>(clip) + 1, 0.0);
    lengths_[static_cast<std::size_t>(clip)] = data.seconds();
  }
  void start(int voice, int clip, float, bool loop, bool paused) override {
    if (!valid(voice)) return;
    double len = clip >= 0 && static_cast<std::size_t>(clip) < lengths_.size()
                     ? lengths_[static_cast<std::size_t>(clip)]
                     : 0.0;
    // An unknown or empty clip leaves the voice idle, even when looped. The old paused flag is
    // overwritten, so a sound begun during a pause must be passed paused = true.
    voices_[static_cast<std::size_t>(voice)] = {len > 0, loop, paused, len};
  }
  void stop(int voice) override {
    if (valid(voice)) voices_[static_cast<std::size_t>(voice)].active = false;
  }
  void set_volume(int, float) override {}
  bool busy(int voice) const override {
    return valid(voice) && voices_[static_cast<std::size_t>(voice)].active;
  }
  void pause_all() override {
    for (auto& v : voices_) v.paused = true;
  }
  void resume_all() override {
    for (auto& v : voices_) v.paused = false;
  }
  void advance(double seconds) override {
    for (auto& v : voices_) {
      if (!v.active || v.paused || v.loop) continue;
      v.remaining -= seconds;
      // Rounding leaves crumbs: 1.0 less ten steps of 0.1 gives about 1.4e-16, which without the
      // tolerance would keep the voice busy for one step more.
      if (v.remaining <= 1e-9) v.active = false;
    }
  }

 private:
  bool valid(int v) const { return v >= 0 && static_cast<std::size_t>(v) < voices_.size(); }
  struct Voice {
    bool active = false, loop = false, paused = false;
    double remaining = 0;
  };
  std::vector<Voice> voices_;
  std::vector<double> lengths_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_silent_audio(int voices) {
  return std::make_unique<SilentAudio>(voices);
}

}  // namespace kb

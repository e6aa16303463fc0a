#pragma once
// What the audio system needs from a sound device: voices that play a registered clip.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kb {

struct ClipData {
  std::vector<std::int16_t> samples;  // mono, 44.1 kHz
  // Silence after the samples, not stored: the silent device's clips are only a length.
  std::size_t silent_samples = 0;
  double seconds() const { return static_cast<double>(samples.size() + silent_samples) / 44100.0; }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int voices() const = 0;
  virtual void add_clip(int clip, const ClipData& data) = 0;
  // Starts the clip on that voice (stopping what it played), paused if asked.
  virtual void start(int voice, int clip, float volume, bool loop, bool paused) = 0;
  virtual void stop(int voice) = 0;
  virtual void set_volume(int voice, float volume) = 0;
  virtual bool busy(int voice) const = 0;
  virtual void pause_all() = 0;
  virtual void resume_all() = 0;
  // Whether anybody can hear it (the silent device cannot: long clips need not be made for it).
  virtual bool audible() const { return true; }
  // Lets simulated time pass (the silent backend's clock; real devices ignore it).
  virtual void advance(double /*seconds*/) {}
};

// Plays nothing but keeps time like a device would, so "is playing" works in headless runs.
std::unique_ptr<AudioBackend> make_silent_audio(int voices);
// SDL2_mixer on the default device; nullptr (with a message) if the device cannot open.
std::unique_ptr<AudioBackend> make_sdl_audio(int voices, std::string* error);

}  // namespace kb

#pragma once
// Sound: the clips (synthesised at start-up), a fixed number of voices shared by every source,
// priorities deciding who gets a voice when all are busy, and pause/resume of everything.
//
// Voice rules: a source's main clip and its one-shots each take a voice, and all of them stop when
// the source's object is deactivated or destroyed. When every voice is
// busy, a new sound takes the voice of the least important one playing (higher priority number;
// among equals the oldest), unless that one is more important than the new sound, which is then
// dropped. The same clip started again in the same frame by the same source is dropped, and at
// most kMaxPerClip copies of one clip sound at once (the oldest gives way), so per-frame
// one-shots cannot exhaust the voices. Interface sounds have priority 0 and play over battle.
//
// Mixing: every sound is on the effects bus except the music, which has a voice no sound can take
// and goes on across scene loads (the same theme asked for again keeps playing, so moving between
// pages never restarts it). What a voice plays at is its own volume x its bus x the master.
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace kb {

class AudioSource;

class AudioSystem : public WorldSystem {
 public:
  static constexpr int kVoices = 24;
  static constexpr int kMaxPerClip = 4;
  static constexpr int kInterfacePriority = 0;

  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // Installs the device (silent by default). Clips are added to it as they are made.
  void set_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // Starts making the registered clips on another thread, so start-up does not wait for them
  // (they are made once per process and shared by every world).
  void start_making_clips();
  // Makes the built-in clips, or waits for those being made (done on first use if not before).
  void ensure_clips();
  // From now on each clip is made when it is first played or measured, not all at start-up
  // (a silent run need not make sounds nobody hears). Call before ensure_clips().
  void make_clips_when_used() { on_demand_ = true; }
  bool has_clip(std::string_view name) const;
  double clip_seconds(std::string_view name) const;
  std::vector<std::string> clip_names() const;

  // Everything pauses; sounds started while paused start paused.
  void pause_all();
  void resume_all();
  bool paused() const { return paused_; }
  void set_master_volume(float v);
  float master_volume() const { return master_; }
  void set_effects_volume(float v);
  float effects_volume() const { return effects_; }
  void set_music_volume(float v);
  float music_volume() const { return music_volume_; }

  // Loops `clip` as the music (a theme already playing goes on undisturbed; another one is
  // replaced). On a silent device the theme is remembered but no clip is made for it.
  void play_music(std::string_view clip);
  void stop_music();
  // The theme asked for last ("" when none).
  const std::string& music() const { return music_; }
  bool music_playing() const;

  // A sound of the interface (button clicks).
  void play_interface(std::string_view clip, float volume = 1.0f);

  // Used by AudioSource.
  bool play(AudioSource& source, std::string_view clip, float volume_scale, bool one_shot);
  void stop(const AudioSource& source);
  bool is_playing(const AudioSource& source) const;
  int voices_in_use() const;

  void end_frame() override;

 private:
  struct Voice {
    bool used = false;
    Ref<AudioSource> source;  // empty for interface sounds
    bool has_source = false;
    int clip = -1;
    float scale = 1;  // the one-shot's own volume
    float source_volume = 1;
    int priority = 128;
    bool one_shot = false;
    bool loop = false;
    bool music = false;
    std::uint64_t started = 0;  // start counter (age)
    std::uint64_t frame = 0;
  };
  int clip_index(std::string_view name) const;
  // Makes clip `c` now when clips are made on demand.
  void ready(int c) const;
  // The index of a clip for an unsourced sound, made if need be; -1 (logged) when unknown.
  int ready_clip(std::string_view clip);
  int start(const AudioSource* source, int clip, float scale, float source_volume, int priority,
            bool one_shot, bool loop, bool music = false);
  float bus_volume(const Voice& v) const { return v.music ? music_volume_ : effects_; }
  void refresh(int voice);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::shared_ptr<const std::vector<SynthClip>> clips_;  // kept for a device installed later
  std::future<std::shared_ptr<const std::vector<SynthClip>>> making_;
  std::vector<std::string> clip_names_;
  mutable std::vector<double> clip_seconds_;  // -1 for a clip not made yet (on demand)
  mutable std::vector<std::shared_ptr<const ClipData>> made_on_demand_;
  bool on_demand_ = false;
  std::unordered_map<std::string, int> clip_ids_;
  bool paused_ = false;
  float master_ = 1.0f;
  float effects_ = 1.0f;
  float music_volume_ = 1.0f;
  std::string music_;
  std::uint64_t counter_ = 0;
  bool clips_made_ = false;
};

}  // namespace kb

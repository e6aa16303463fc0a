/*
 * Shares a fixed set of backend voices among sound sources, interface sounds and music. A request
 * looks up its clip, makes it ready on the backend and goes to start(), which picks a free voice
 * or takes one that matters no more than the new sound. The voice table mirrors the backend but
 * can lag behind it, so end_frame() clears finished voices, silences those whose source is gone
 * and follows volume changes. Clips are made all together or singly on demand, and a clip's index
 * is also its id on the backend.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/synth.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace kb {

AudioSystem::AudioSystem(World& world) : world_(world) {
  backend_ = make_silent_audio(kVoices);
  voices_.resize(static_cast<std::size_t>(kVoices));
}
AudioSystem::~AudioSystem() {
  // The clip task may still be running; destruction goes on only once it has finished.
  if (making_.valid()) making_.wait();
}

// Null changes nothing. Otherwise the voice table starts empty, so what was playing is forgotten,
// and the new device gets the clips registered under the same indices as before.
void AudioSystem::set_backend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_ = std::move(backend);
  voices_.assign(static_cast<std::size_t>(std::min(kVoices, backend_->voices())), Voice{});
  if (clips_)
    for (std::size_t i = 0; i < clips_->size(); ++i)
      backend_->add_clip(static_cast<int>(i), (*clips_)[i].data);
  for (std::size_t i = 0; i < made_on_demand_.size(); ++i) {
    if (!made_on_demand_[i]) continue;
    if (backend_->audible()) {  // what a silent device had may be silence: made again on use
      made_on_demand_[i] = nullptr;
      clip_seconds_[i] = -1.0;
      continue;
    }
    backend_->add_clip(static_cast<int>(i), *made_on_demand_[i]);
  }
  // A pause already in force carries over to the new device.
  if (paused_) backend_->pause_all();
}

void AudioSystem::start_making_clips() {
  if (clips_made_ || making_.valid() || on_demand_) return;
  making_ = std::async(std::launch::async, [] { return ClipRegistry::instance().clips(); });
}

void AudioSystem::ensure_clips() {
  if (clips_made_) return;
  clips_made_ = true;
  // A background task already begun wins over on-demand mode: its whole set is used and the mode
  // is switched off below.
  if (on_demand_ && !making_.valid()) {
    clip_names_ = ClipRegistry::instance().names();
    // A negative length marks a clip as not made yet, which is what ready() tests.
    clip_seconds_.assign(clip_names_.size(), -1.0);
    made_on_demand_.assign(clip_names_.size(), nullptr);
    clip_ids_.clear();
    for (std::size_t i = 0; i < clip_names_.size(); ++i)
      clip_ids_[clip_names_[i]] = static_cast<int>(i);
    return;
  }
  on_demand_ = false;
  auto t0 = std::chrono::steady_clock::now();
  // Waits here if the background task has not finished yet.
  clips_ = making_.valid() ? making_.get() : ClipRegistry::instance().clips();
  const auto& clips = *clips_;
  clip_names_.clear();
  clip_seconds_.clear();
  clip_ids_.clear();
  for (std::size_t i = 0; i < clips.size(); ++i) {
    clip_ids_[clips[i].name] = static_cast<int>(i);
    clip_names_.push_back(clips[i].name);
    clip_seconds_.push_back(clips[i].data.seconds());
    backend_->add_clip(static_cast<int>(i), clips[i].data);
  }
  log_info("audio: ", clips.size(), " clips ready after ",
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
           " ms");
}

// Gives -1 for an unknown name, and for every name until ensure_clips() has filled the index.
int AudioSystem::clip_index(std::string_view name) const {
  auto it = clip_ids_.find(std::string(name));
  return it == clip_ids_.end() ? -1 : it->second;
}
bool AudioSystem::has_clip(std::string_view name) const {
  return clip_index(name) >= 0;
}
double AudioSystem::clip_seconds(std::string_view name) const {
  int i = clip_index(name);
  if (i < 0) return 0.0;
  // In on-demand mode the length is known only after the clip is made, so asking for it may make
  // the clip.
  ready(i);
  return clip_seconds_[static_cast<std::size_t>(i)];
}

// Does nothing if the clips were made together or this one already has a length. A clip the
// registry does not deliver is registered as empty data with length 0, so it is not tried again.
void AudioSystem::ready(int c) const {
  const auto i = static_cast<std::size_t>(c);
  if (!on_demand_ || i >= clip_seconds_.size() || clip_seconds_[i] >= 0.0) return;
  // A silent device needs only each clip's length.
  auto& registry = ClipRegistry::instance();
  made_on_demand_[i] = backend_->audible() ? registry.clip(i) : registry.silent_clip(i);
  const ClipData empty;
  const ClipData& data = made_on_demand_[i] ? *made_on_demand_[i] : empty;
  clip_seconds_[i] = data.seconds();
  backend_->add_clip(c, data);
}
std::vector<std::string> AudioSystem::clip_names() const {
  return clip_names_;
}

void AudioSystem::pause_all() {
  if (paused_) return;
  paused_ = true;
  backend_->pause_all();
}
void AudioSystem::resume_all() {
  if (!paused_) return;
  paused_ = false;
  backend_->resume_all();
}
void AudioSystem::set_master_volume(float v) {
  // A value that is not finite counts as full volume, since clamping would let a NaN through.
  master_ = std::isfinite(v) ? clamp_value(v, 0.0f, 1.0f) : 1.0f;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used) refresh(static_cast<int>(i));
}

namespace {
float unit_or(float v, float fallback) {
  return std::isfinite(v) ? clamp_value(v, 0.0f, 1.0f) : fallback;
}
}  // namespace

// Covers every voice not flagged as music, interface sounds included.
void AudioSystem::set_effects_volume(float v) {
  effects_ = unit_or(v, 1.0f);
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && !voices_[i].music) refresh(static_cast<int>(i));
}
void AudioSystem::set_music_volume(float v) {
  music_volume_ = unit_or(v, 1.0f);
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && voices_[i].music) refresh(static_cast<int>(i));
}

void AudioSystem::refresh(int v) {
  const Voice& voice = voices_[static_cast<std::size_t>(v)];
  // For example, scale 0.8, source volume 0.5, bus volume 1 and master 0.5 give 0.2.
  backend_->set_volume(
      v, clamp_value(voice.scale * voice.source_volume * bus_volume(voice) * master_, 0.0f, 1.0f));
}

bool AudioSystem::music_playing() const {
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && voices_[i].music && backend_->busy(static_cast<int>(i))) return true;
  return false;
}

void AudioSystem::stop_music() {
  // With the name forgotten, asking for the same theme later starts it again.
  music_.clear();
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && voices_[i].music) {
      backend_->stop(static_cast<int>(i));
      voices_[i].used = false;
    }
}

void AudioSystem::play_music(std::string_view clip) {
  // A theme that is still playing is not restarted. On an audible device a remembered theme whose
  // voice has ended is started again.
  if (clip == music_ && (music_playing() || !backend_->audible())) return;
  stop_music();
  music_ = std::string(clip);
  if (!backend_->audible()) return;  // nobody hears it: the theme is only remembered
  const int c = ready_clip(clip);
  // An unknown name leaves silence, as the old theme has already been stopped.
  if (c < 0) return;
  // Priority -1: more important than any sound, so no sound ever takes its voice.
  start(nullptr, c, 1.0f, 1.0f, -1, false, true, true);
}

int AudioSystem::voices_in_use() const {
  int n = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].used && backend_->busy(static_cast<int>(i))) ++n;
  return n;
}

// One pass frees finished voices and gathers what the choice needs: the first free voice, the
// number of voices playing this clip, the oldest of those, and the least important voice of all,
// the older one on a tie. Returns the voice used, or -1 when the sound is dropped.
int AudioSystem::start(const AudioSource* source, int clip, float scale, float source_volume,
                       int priority, bool one_shot, bool loop, bool music) {
  const std::uint64_t frame = world_.time().frame;
  int free_voice = -1, same_clip = 0, oldest_same = -1, victim = -1;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.used && !backend_->busy(static_cast<int>(i))) v.used = false;
    if (!v.used) {
      if (free_voice < 0) free_voice = static_cast<int>(i);
      continue;
    }
    const bool mine = source ? (v.has_source && v.source.get() == source) : !v.has_source;
    // A one-shot is dropped if the same source already started this clip in this frame. All sounds
    // without a source count as one source here.
    if (v.clip == clip && mine && v.frame == frame && one_shot) return -1;  // already this frame
    if (v.clip == clip) {
      ++same_clip;
      if (oldest_same < 0 || v.started < voices_[static_cast<std::size_t>(oldest_same)].started)
        oldest_same = static_cast<int>(i);
    }
    if (victim < 0) {
      victim = static_cast<int>(i);
    } else {
      const Voice& w = voices_[static_cast<std::size_t>(victim)];
      // A larger number matters less: between voices of priority 128 and 200, the one with 200 is
      // given up first.
      if (v.priority > w.priority || (v.priority == w.priority && v.started < w.started))
        victim = static_cast<int>(i);
    }
  }
  int slot = free_voice;
  if (same_clip >= kMaxPerClip) {
    // At the limit for one clip even a free voice is not used: the new sound replaces the oldest
    // copy, or is dropped if that copy matters more.
    slot = voices_[static_cast<std::size_t>(oldest_same)].priority >= priority ? oldest_same : -1;
  } else if (slot < 0 && victim >= 0 &&
             voices_[static_cast<std::size_t>(victim)].priority >= priority) {
    slot = victim;
  }
  if (slot < 0) return -1;  // everything playing matters more
  Voice& v = voices_[static_cast<std::size_t>(slot)];
  // Cleared whole so that nothing of the former sound remains; the backend's start() stops that
  // sound itself.
  v = Voice{};
  v.used = true;
  v.has_source = source != nullptr;
  if (source) v.source = Ref<AudioSource>(const_cast<AudioSource*>(source));
  v.clip = clip;
  v.scale = std::isfinite(scale) ? clamp_value(scale, 0.0f, 1.0f) : 1.0f;
  v.source_volume = std::isfinite(source_volume) ? clamp_value(source_volume, 0.0f, 1.0f) : 1.0f;
  v.priority = priority;
  v.one_shot = one_shot;
  v.loop = loop;
  v.music = music;
  // Rises with each start, so the smaller value belongs to the older voice.
  v.started = ++counter_;
  v.frame = frame;
  // During a pause the sound is set up already paused.
  backend_->start(slot, clip,
                  clamp_value(v.scale * v.source_volume * bus_volume(v) * master_, 0.0f, 1.0f),
                  loop, paused_);
  return slot;
}

int AudioSystem::ready_clip(std::string_view clip) {
  ensure_clips();
  const int c = clip_index(clip);
  if (c < 0) {
    log_warn("audio: no clip named \"", clip, "\"");
    return -1;
  }
  ready(c);
  return c;
}

void AudioSystem::play_interface(std::string_view clip, float volume) {
  const int c = ready_clip(clip);
  if (c >= 0) start(nullptr, c, volume, 1.0f, kInterfacePriority, true, false);
}

bool AudioSystem::play(AudioSource& source, std::string_view clip, float scale, bool one_shot) {
  ensure_clips();
  int c = clip_index(clip);
  if (c < 0) {
    // An empty name is turned down without a warning, as a source may have no clip set.
    if (!clip.empty())
      log_warn("audio: no clip named \"", clip, "\" (object ", source.game_object().name(), ")");
    return false;
  }
  ready(c);
  if (!one_shot)  // the source's own clip restarts; its one-shots go on
    for (std::size_t i = 0; i < voices_.size(); ++i) {
      Voice& v = voices_[i];
      if (v.used && !v.one_shot && v.has_source && v.source.get() == &source) {
        // Freed before start() runs, so the old copy does not count towards the limit for its
        // clip.
        backend_->stop(static_cast<int>(i));
        v.used = false;
      }
    }
  // Never below 0, so no source can reach the -1 kept for music.
  int prio = clamp_value(source.priority, 0, 256);
  return start(&source, c, scale, source.volume, prio, one_shot, !one_shot && source.loop) >= 0;
}

void AudioSystem::stop(const AudioSource& source) {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.used && v.has_source && v.source.get() == &source) {
      backend_->stop(static_cast<int>(i));
      v.used = false;
    }
  }
}

bool AudioSystem::is_playing(const AudioSource& source) const {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& v = voices_[i];
    // The used flag alone is not enough: a finished sound keeps it until end_frame() or the next
    // start() clears it.
    if (v.used && v.has_source && v.source.get() == &source && backend_->busy(static_cast<int>(i)))
      return true;
  }
  return false;
}

void AudioSystem::end_frame() {
  // The device's clock stands still during a pause, so sounds on the silent device do not run out
  // meanwhile.
  if (!paused_) backend_->advance(world_.time().unscaled_delta);
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (!v.used) continue;
    if (!backend_->busy(static_cast<int>(i))) {
      v.used = false;
      continue;
    }
    // Music and interface sounds have no source whose life or volume they could follow.
    if (!v.has_source) continue;
    AudioSource* s = v.source.get();
    if (!s) {  // its source is gone: so are its sounds
      backend_->stop(static_cast<int>(i));
      v.used = false;
      continue;
    }
    float vol = std::isfinite(s->volume) ? clamp_value(s->volume, 0.0f, 1.0f) : 1.0f;
    // Compared after clamping, so the device is told only of a change that can be heard: going
    // from 1.0 to 1.5 sends nothing.
    if (vol != v.source_volume) {
      v.source_volume = vol;
      refresh(static_cast<int>(i));
    }
  }
}

// --- the component

// An inactive source plays nothing, as it would fall silent at once.
void AudioSource::play() {
  if (game_object().active()) world().system<AudioSystem>().play(*this, clip, 1.0f, false);
}
void AudioSource::play_one_shot(std::string_view clip_name, float volume_scale) {
  if (game_object().active())
    world().system<AudioSystem>().play(*this, clip_name, volume_scale, true);
}
void AudioSource::stop() {
  if (auto* a = world().find_system<AudioSystem>()) a->stop(*this);
}
bool AudioSource::is_playing() const {
  auto* a = world().find_system<AudioSystem>();
  return a && a->is_playing(*this);
}
void AudioSource::on_start() {
  if (play_on_start) play();
}
// A source going inactive or away falls silent, its one-shots too (on destruction this runs
// first, while the object is still whole).
void AudioSource::on_disable() {
  stop();
}

}  // namespace kb

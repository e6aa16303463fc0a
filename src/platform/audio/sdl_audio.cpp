// SDL2_mixer: one mixer channel per voice. Clips are converted once to the device's format.
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/log.h"

namespace kb {

namespace {

class SdlAudio final : public AudioBackend {
 public:
  SdlAudio(int voices) : voices_(voices) {}
  ~SdlAudio() override {
    // Channels stop before their chunks are freed, and the slots' bytes go last of all, after this
    // body, since the chunks point into them.
    Mix_HaltChannel(-1);
    for (auto& c : chunks_)
      if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
  }
  bool open(std::string* error) {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      if (error) *error = cat("cannot open the sound device: ", Mix_GetError());
      return false;
    }
    // The device may open with another rate or channel count than asked for, so add_clip converts
    // to what is read back here.
    Mix_QuerySpec(&rate_, &format_, &channels_);
    voices_ = Mix_AllocateChannels(voices_);
    return true;
  }
  int voices() const override { return voices_; }
  void add_clip(int clip, const ClipData& data) override {
    if (clip < 0) return;
    // Growing the list moves the slots, but a moved vector keeps its heap block, so chunks made
    // earlier still point at their samples.
    if (static_cast<std::size_t>(clip) >= chunks_.size())
      chunks_.resize(static_cast<std::size_t>(clip) + 1);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 44100, format_, static_cast<Uint8>(channels_),
                          rate_) < 0)
      return;
    const int bytes = static_cast<int>(data.samples.size() * 2);
    auto& slot = chunks_[static_cast<std::size_t>(clip)];
    // SDL converts in place, so the buffer must hold the largest stage, len_mult times the input:
    // mono to stereo at the same rate turns 2 bytes a sample into 4.
    slot.bytes.assign(static_cast<std::size_t>(bytes) *
                          static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1),
                      0);
    SDL_memcpy(slot.bytes.data(), data.samples.data(), static_cast<std::size_t>(bytes));
    cvt.len = bytes;
    cvt.buf = slot.bytes.data();
    // A new slot whose conversion fails keeps a null chunk, and start then passes over that clip.
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return;
    const Uint32 out_len = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : bytes);
    if (slot.chunk) Mix_FreeChunk(slot.chunk);
    // The chunk borrows these bytes instead of copying them, which is why the slot keeps both
    // together.
    slot.chunk = Mix_QuickLoad_RAW(slot.bytes.data(), out_len);
  }
  void start(int voice, int clip, float volume, bool loop, bool paused) override {
    if (voice < 0 || voice >= voices_ || clip < 0 ||
        static_cast<std::size_t>(clip) >= chunks_.size())
      return;
    Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(clip)].chunk;
    if (!chunk) return;
    // Maps 0..1 to the mixer's 0..128, rounding to nearest (0.7 gives 89.6, so 90). It is set
    // before playing so that the first samples are already at the right level.
    Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    // Starting a channel clears its pause, so the pause has to follow.
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) >= 0 && paused) Mix_Pause(voice);
  }
  void stop(int voice) override {
    if (voice >= 0 && voice < voices_) Mix_HaltChannel(voice);
  }
  void set_volume(int voice, float volume) override {
    if (voice >= 0 && voice < voices_)
      Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
  }
  bool busy(int voice) const override {
    // A paused channel still counts as playing, so a pause does not free its voice.
    return voice >= 0 && voice < voices_ && Mix_Playing(voice) != 0;
  }
  void pause_all() override { Mix_Pause(-1); }
  void resume_all() override { Mix_Resume(-1); }

 private:
  struct Slot {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  int voices_;
  int rate_ = 44100, channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  std::vector<Slot> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_sdl_audio(int voices, std::string* error) {
  auto a = std::make_unique<SdlAudio>(voices);
  if (!a->open(error)) return nullptr;
  return a;
}

}  // namespace kb

#pragma once
// The game's sounds, synthesised at start-up from short recipes (no sound files to ship):
// explosions from small to huge, the cannon shot, creaks and breaks per material, the interface
// click, a soldier's cry, the laser beam (seamless loop), the missile launch and the victory and
// defeat jingles.
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace kb {

struct SynthClip {
  std::string name;
  ClipData data;
};

// Every built-in clip, in a fixed order, identical on every run.
std::vector<SynthClip> synthesise_all_clips();
// The names of the built-in clips, in the same order.
const std::vector<std::string>& builtin_clip_names();
// Writes a clip as a 16-bit mono WAV file (for listening and for sox).
bool write_wav(const std::string& path, const ClipData& clip);

}  // namespace kb

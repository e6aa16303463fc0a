#pragma once
// One battle of the battle command in a world of its own: its services (a fresh save in a
// scratch folder unless a save folder is given), the battle scene with the director, and the
// frame loop, headless or in a window, optionally recording every input or playing a recording
// back. Several can live in one process side by side.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/battle_director.h"
#include "platform/core/world.h"

namespace kb {

class InputRecording;

// Registers and loads the game's content once per process.
void prepare_battle_content();

// A fresh folder in the temporary folder for a save that must not touch the player's (empty
// when none can be made), and its owner, which removes it.
std::filesystem::path make_scratch_folder();
struct ScratchFolder {
  std::filesystem::path path;
  ~ScratchFolder();
};

// Figures of a headless run, for the benchmarks.
struct BattleTimings {
  double wall_seconds = 0;
  double cpu_seconds = 0;
  double frame_cpu_median_ms = 0, frame_cpu_max_ms = 0;
  long long worst_frame = 0;      // the frame that cost the most
  long long frames_over_8ms = 0;  // frames dearer than a 120 Hz display allows
  std::vector<long long> over_8ms_at;  // the first few of them
  double peak_resident_mb = 0;
};

class BattleSession {
 public:
  // The frame of a headless battle.
  static constexpr double kFrame = 1.0 / 60.0;

  // nullptr with a message when the battle cannot be set up. `record` receives every input from
  // the first frame on; `playback` feeds its inputs and time steps instead of any live input.
  static std::unique_ptr<BattleSession> open(const AppOptions& opt, const BattleSpec& spec,
                                             std::shared_ptr<InputRecording> record,
                                             std::shared_ptr<InputRecording> playback,
                                             std::string* error);
  ~BattleSession();

  World& world() { return *world_; }
  const BattleSpec& spec() const { return spec_; }

  // One headless frame (the recorded time step when playing back).
  void frame();
  // True once the battle has ended, its scene was left, or the frames allowed ran out.
  bool over();
  // Plays headless to the end; with `timings`, measures each frame's processor time.
  void run_headless(BattleTimings* timings = nullptr);
  // Plays in a window (the end stays on screen a moment); returns the window's exit status.
  // With `timings`, reports where the frames went on standard error.
  int run_windowed(bool timings = false);
  // The report as it stands (the director's once the battle has ended).
  BattleReport report();

 private:
  BattleSession() = default;

  ScratchFolder scratch_;  // outlives the world that saves into it
  AppOptions opt_;
  BattleSpec spec_;
  std::shared_ptr<InputRecording> playback_;
  std::unique_ptr<World> world_;
  Ref<BattleDirector> director_;
  long long frames_run_ = 0, most_frames_ = 0;
  bool printed_ = false;  // the window's run has printed its line
};

}  // namespace kb

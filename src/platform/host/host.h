#pragma once
// How the app runs the media layer: a real SDL window (drawing with vsync, sound, touch, mouse
// and keys), or headless (silent sound, scripted input, an off-screen software renderer only
// when a screenshot is wanted).
#include <functional>
#include <string>

namespace kb {

class World;

struct DisplayOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool headless = false;
  std::string screenshot_path;
  long long screenshot_frame = -1;  // -1: the last frame
  long long max_frames = -1;        // -1: until the window closes
  bool frame_timings = false;       // where each frame goes, reported on standard error
  std::string input_script;
  std::string assets_dir;
};

struct HostHooks {
  std::function<void(long long frame)> after_frame;
  // The time step the world gets for a frame, given the one measured (a replay's recorded steps).
  std::function<double(double measured)> frame_seconds;
};

// The window loop: events, world.frame(real time), present. Returns the exit status.
int run_windowed(World& world, const DisplayOptions& opt, const HostHooks& hooks);

// Headless media: silent sound, scripted input when asked, and the off-screen renderer when a
// screenshot is asked (no SDL subsystem is started otherwise).
bool install_headless_media(World& world, const DisplayOptions& opt, std::string* error);

// Draws the current frame off-screen (the target is made on first use).
bool draw_offscreen_frame(World& world, std::string* error);
// Writes what the off-screen target last drew as PNG.
bool write_screenshot(World& world, const std::string& path, std::string* error);
// Both: draws the current frame off-screen and writes it as PNG.
bool save_screenshot(World& world, const std::string& path, std::string* error);

}  // namespace kb

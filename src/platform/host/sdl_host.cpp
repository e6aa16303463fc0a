// The windowed game: an SDL2 window with vsync, sound through SDL2_mixer, touch, mouse, wheel
// and keys. Only video and audio start with the game; haptics are probed later, off the frame
// loop, because opening joystick and haptic devices can stall for seconds.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/host/frame_timings.h"
#include "platform/host/host.h"
#include "platform/host/startup_times.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/sdl_haptic.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/services/vibration.h"
#include "platform/ui/ui_system.h"

namespace kb {

namespace {

struct Window {
  SDL_Window* window = nullptr;
  int points_w = 1, points_h = 1;  // window size in points (events), vs pixels (drawing)
  int pixels_w = 1, pixels_h = 1;

  // Event coordinates (points, top-left origin) to screen pixels with the origin bottom-left.
  Vec2 to_screen(float x, float y) const {
    float kx = static_cast<float>(pixels_w) / points_w,
          ky = static_cast<float>(pixels_h) / points_h;
    return {x * kx, pixels_h - y * ky};
  }
};

// The keys the game reads (arrows, space, tab, digits) by their SDL key.
bool game_key(const SDL_Keysym& k, Key* out) {
  switch (k.sym) {
    case SDLK_LEFT:
      *out = Key::Left;
      return true;
    case SDLK_RIGHT:
      *out = Key::Right;
      return true;
    case SDLK_UP:
      *out = Key::Up;
      return true;
    case SDLK_DOWN:
      *out = Key::Down;
      return true;
    case SDLK_SPACE:
      *out = Key::Space;
      return true;
    case SDLK_TAB:
      *out = (k.mod & KMOD_SHIFT) ? Key::ShiftTab : Key::Tab;
      return true;
    default:
      break;
  }
  if (k.sym >= SDLK_1 && k.sym <= SDLK_9) {
    *out = static_cast<Key>(static_cast<int>(Key::Digit1) + (k.sym - SDLK_1));
    return true;
  }
  if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9) {
    *out = static_cast<Key>(static_cast<int>(Key::Digit1) + (k.sym - SDLK_KP_1));
    return true;
  }
  return false;
}

void toggle_fullscreen(SDL_Window* w) {
  const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

double display_period(SDL_Window* w) {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(w);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30 &&
      mode.refresh_rate <= 360)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60.0;
}

// Whether the machine has a graphics card with a driver (a DRI render node): without one, OpenGL
// is drawn in software by Mesa.
bool has_graphics_card() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return false;
}

// Replaces the software renderer of the first frame by the one SDL prefers (OpenGL). The driver
// is loaded while the window still shows the first frame; making the renderer then recreates the
// window for OpenGL, which takes a few milliseconds. Without OpenGL the software renderer stays.
bool make_preferred_renderer(SDL_Window* window, RenderSystem& render, std::string* error) {
  const auto t0 = std::chrono::steady_clock::now();
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    log_info("video: no OpenGL (", SDL_GetError(), "); the software renderer stays");
    return true;
  }
  render.set_target(nullptr);  // one renderer per window
  auto target = RenderTarget::for_window(window, error);
  SDL_GL_UnloadLibrary();  // the window holds the library itself now
  if (!target) return false;
  log_info(
      "video: ", target->name(), " renderer made after the first frame in ",
      static_cast<long>(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count()),
      " ms");
  render.set_target(std::move(target));
  return true;
}

}  // namespace

int run_windowed(World& world, const DisplayOptions& opt, const HostHooks& hooks) {
  // Touches must not come back as mouse events (they would count twice), nor the mouse as touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Without a graphics card OpenGL is Mesa's software rasteriser, whose libraries take a tenth
  // of a second to load: the first frame is then drawn by SDL's software renderer into the
  // window's own surface, and the renderer SDL prefers is made once that frame shows.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software_asked = driver && SDL_strcasecmp(driver, "software") == 0;
  bool renderer_after_first_frame = !driver && !has_graphics_card();
  // Software drawing goes straight into the window: without this SDL starts OpenGL to copy
  // its frames.
  if (software_asked || renderer_after_first_frame)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The sprite files are read while the video system and the window start.
  auto& render = world.system<RenderSystem>();
  world.system<UiSystem>();  // the interface draws into the first frame's art too
  render.set_assets_dir(opt.assets_dir);
  render.start_loading_sprites();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
    log_error("cannot start the video system: ", SDL_GetError());
    return 1;
  }
  startup_mark("SDL");
  Window win;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opt.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  win.window = SDL_CreateWindow("Keepbreaker", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                opt.width, opt.height, flags);
  if (!win.window) {
    log_error("cannot open a window: ", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  startup_mark("window");
  {
    int w = opt.width, h = opt.height;
    SDL_GetWindowSizeInPixels(win.window, &w, &h);
    render.prepare_first_frame(w, h);  // its art is rasterised while the renderer starts
  }
  startup_mark("first frame's art");
  std::string error;
  auto target = renderer_after_first_frame ? RenderTarget::for_window_software(win.window, &error)
                                           : RenderTarget::for_window(win.window, &error);
  if (!target) {
    log_error(error);
    SDL_DestroyWindow(win.window);
    SDL_Quit();
    return 1;
  }
  startup_mark("renderer");
  bool vsync = target->vsync();
  auto& input = world.system<InputSystem>();
  render.set_target(std::move(target));
  render.set_draw_every_frame(true);
  auto refresh_size = [&] {
    SDL_GetWindowSize(win.window, &win.points_w, &win.points_h);
    render.target()->refresh_size();
    win.pixels_w = render.target()->width();
    win.pixels_h = render.target()->height();
    render.set_screen_size(win.pixels_w, win.pixels_h);
  };
  refresh_size();

  auto& audio = world.system<AudioSystem>();
  if (SDL_WasInit(SDL_INIT_AUDIO)) {
    const auto& open_device = world.services().audio_device;
    if (auto device = open_device ? open_device(AudioSystem::kVoices, &error)
                                  : make_sdl_audio(AudioSystem::kVoices, &error))
      audio.set_backend(std::move(device));
    else
      log_warn(error, "; the game plays silently");
  }
  startup_mark("audio");
  if (!opt.input_script.empty()) {
    auto script = InputScript::load_file(opt.input_script, &error);
    if (!script) {
      log_error(error);
      render.set_target(nullptr);
      SDL_DestroyWindow(win.window);
      SDL_Quit();
      return 1;
    }
    input.set_script(std::move(script));
  }

  FrameTimings* timings = opt.frame_timings ? &world.system<FrameTimings>() : nullptr;
  const double period = display_period(win.window);
  auto last = std::chrono::steady_clock::now();
  bool running = true, mouse_down = false, paused_by_window = false, first_shown = false;
  int status = 0;
  for (long long frame = 1; running; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refresh_size();
          // Uncovered or shown again: what the window holds may be gone.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
              e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESTORED ||
              e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            render.request_redraw();
          // A hidden game is silent, like a phone app sent to the background.
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !audio.paused()) {
            audio.pause_all();
            paused_by_window = true;
          }
          if (e.window.event == SDL_WINDOWEVENT_RESTORED && paused_by_window) {
            audio.resume_all();
            paused_by_window = false;
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          mouse_down = true;
          input.post_finger_down(InputSystem::kMouseFinger, win.to_screen(e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          mouse_down = false;
          input.post_finger_up(InputSystem::kMouseFinger, win.to_screen(e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which == SDL_TOUCH_MOUSEID) break;
          if (mouse_down)
            input.post_finger_move(InputSystem::kMouseFinger,
                                   win.to_screen(e.motion.x, e.motion.y));
          else
            input.post_pointer_hover(win.to_screen(e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEWHEEL: {
          if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          float steps = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
          if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
          input.post_wheel(steps, win.to_screen(static_cast<float>(mx), static_cast<float>(my)));
          break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
          // Finger ids from SDL are non-negative; ours for the mouse and wheel are negative.
          long long id = static_cast<long long>(e.tfinger.fingerId) & 0x3FFFFFFFFFFFFFFFll;
          Vec2 p{e.tfinger.x * win.pixels_w, (1.0f - e.tfinger.y) * win.pixels_h};
          if (e.type == SDL_FINGERDOWN)
            input.post_finger_down(id, p);
          else if (e.type == SDL_FINGERMOTION)
            input.post_finger_move(id, p);
          else
            input.post_finger_up(id, p);
          break;
        }
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            input.post_back();
          if (e.key.keysym.sym == SDLK_F11 ||
              (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
            toggle_fullscreen(win.window);
          if (Key k{}; game_key(e.key.keysym, &k)) input.post_key(k, true);
          break;
        case SDL_KEYUP:
          if (Key k{}; game_key(e.key.keysym, &k)) {
            input.post_key(k, false);
            if (k == Key::Tab || k == Key::ShiftTab) input.post_key(Key::Tab, false);
            if (k == Key::Tab || k == Key::ShiftTab) input.post_key(Key::ShiftTab, false);
          }
          break;
        default:
          break;
      }
    }
    if (!running) break;

    auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    const bool shot_due =
        !opt.screenshot_path.empty() &&
        (frame == opt.screenshot_frame || (opt.screenshot_frame < 0 && frame == opt.max_frames));
    if (shot_due) render.request_redraw();  // the shot reads what this frame draws
    double step = frame == 1 ? period : dt;
    if (hooks.frame_seconds) step = hooks.frame_seconds(step);
    world.frame(step);  // drawing happens inside the frame
    if (!first_shown) startup_mark("first frame");
    if (world.quit_requested()) running = false;  // the game's own quit button

    if (shot_due && !render.target()->save_png(opt.screenshot_path, &error)) {
      log_error(error);
      status = 1;
    }
    // A frame that shows what the last one showed is not presented again.
    if (render.frame_drawn()) render.target()->present();
    if (timings) timings->presented(render.frame_drawn());
    if (render.frame_drawn()) {
      if (!first_shown) {
        first_shown = true;
        startup_mark("present");
        // Made after the first frame, beside the rest of the art, long before the first sound.
        audio.start_making_clips();
        log_info("first frame drawn ", static_cast<long>(startup_ms()), " ms after start (",
                 startup_phases(), "; main thread busy ", static_cast<long>(thread_cpu_ms()),
                 " ms)");
        if (renderer_after_first_frame) {
          renderer_after_first_frame = false;
          if (!make_preferred_renderer(win.window, render, &error)) {
            log_error(error);
            status = 1;
            break;
          }
          vsync = render.target()->vsync();
          refresh_size();
          render.request_redraw();
        }
      }
    }
    if (hooks.after_frame) hooks.after_frame(frame);
    if (frame == 120) {  // two seconds in: the menu is idle
      vibration(world);  // the world's service exists before the probe fills it in
      start_haptic_probe(world.services().vibration);
    }
    if (opt.max_frames > 0 && frame >= opt.max_frames) running = false;

    // Without vsync (virtual displays, some drivers) keep to the display's rate anyway.
    double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
    if (!vsync || spent < period * 0.25) {
      double wait = period - spent;
      if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }

  if (timings && render.target())
    std::fputs(timings->report(render.target()->name()).c_str(), stderr);
  // The window goes first, so the game is gone from the screen at once; nothing after this waits
  // for a device.
  render.set_target(nullptr);
  SDL_DestroyWindow(win.window);
  audio.set_backend(make_silent_audio(AudioSystem::kVoices));
  if (stop_haptics())
    SDL_Quit();
  else
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
  return status;
}

}  // namespace kb

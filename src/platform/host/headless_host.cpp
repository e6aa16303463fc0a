#include <string>

#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/host/startup_times.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/ui/ui_system.h"

namespace kb {

bool install_headless_media(World& world, const DisplayOptions& opt, std::string* error) {
  auto& render = world.system<RenderSystem>();
  world.system<UiSystem>();  // input first, then the interface, like in a window
  render.set_screen_size(opt.width, opt.height);
  render.set_assets_dir(opt.assets_dir);
  auto& audio = world.system<AudioSystem>();
  // Headless runs are silent, unless the world's services name a device (a recording test
  // double, say).
  std::unique_ptr<AudioBackend> device;
  if (const auto& open_device = world.services().audio_device)
    device = open_device(AudioSystem::kVoices, error);
  // A silent run makes each sound only when it is first played (the silent device needs its
  // length); a device hears them all, made now: headless runs stay on one thread from here on.
  if (!device) audio.make_clips_when_used();
  audio.set_backend(device ? std::move(device) : make_silent_audio(AudioSystem::kVoices));
  audio.ensure_clips();
  if (!opt.input_script.empty()) {
    auto script = InputScript::load_file(opt.input_script, error);
    if (!script) return false;
    world.system<InputSystem>().set_script(std::move(script));
  }
  if (!opt.screenshot_path.empty()) {
    if (!render.load_sprites(error)) return false;
    startup_mark("sprite files");
    auto target = RenderTarget::offscreen(opt.width, opt.height, error);
    if (!target) return false;
    render.set_target(std::move(target));
    render.set_draw_every_frame(false);  // drawn only for the screenshot
    render.set_shown_art_only(true);
  }
  return true;
}

bool draw_offscreen_frame(World& world, std::string* error) {
  auto& render = world.system<RenderSystem>();
  if (!render.target()) {
    if (!render.load_sprites(error)) return false;
    auto target = RenderTarget::offscreen(render.screen_width(), render.screen_height(), error);
    if (!target) return false;
    render.set_target(std::move(target));
    render.set_draw_every_frame(false);
    render.set_shown_art_only(true);
  }
  render.build_frame();  // rasterises the art the frame shows, the first time it shows
  startup_mark("art");
  render.render_built_frame();
  return true;
}

bool write_screenshot(World& world, const std::string& path, std::string* error) {
  auto& render = world.system<RenderSystem>();
  if (!render.target()) {
    if (error) *error = "screenshot: nothing was drawn";
    return false;
  }
  return render.target()->save_png(path, error);
}

bool save_screenshot(World& world, const std::string& path, std::string* error) {
  return draw_offscreen_frame(world, error) && write_screenshot(world, path, error);
}

}  // namespace kb

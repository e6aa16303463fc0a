// Drawing costs. The game's side of a frame (building, culling, sorting and batching 2,000
// sprites and 100 texts) is budgeted at 2 ms of CPU; the renderers' own rasterisation and the
// start-up atlas are reported beside it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/world.h"
#include "platform/render/batch.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace kb {
namespace {

// populate indexes this list with i % 10, so it must hold at least ten names; each name is drawn
// by 200 of the 2,000 sprites. A name added past the tenth is not used until that modulus grows
// too.
const char* kSprites[] = {
    "wood_plank",   "stone_column", "iron_beam",   "tnt_barrel",         "bomb",
    "soldier_blue", "soldier_red",  "cannon_base", "wood_plank_damage1", "particle_smoke"};

// 2,000 sprites spread over the view at mixed orders and angles, 100 texts on a canvas.
void populate(World& world) {
  GameObject& cam = world.create_object("Cam");
  cam.set_tag("MainCamera");
  cam.add<Camera>().orthographic_size = 5.0f;
  // The fixed seed gives each Scene the same positions, angles and orders, so timings of different
  // benchmarks and runs compare the same picture.
  Random rnd(7);
  for (int i = 0; i < 2000; ++i) {
    GameObject& o = world.create_object("S");
    // One sprite in three (i = 0, 3, 6 and so on, 667 in all) gets a random angle and the rest
    // stand upright, which also means that the turned ones draw one more random number.
    o.transform().set_pose({rnd.range_float(-8.5f, 8.5f), rnd.range_float(-4.5f, 4.5f)},
                           i % 3 == 0 ? rnd.range_float(0, 360) : 0.0f);
    auto& s = o.add<SpriteRenderer>();
    s.sprite = kSprites[i % 10];
    s.sorting_order = rnd.range_int(-5, 5);
  }
  GameObject& canvas = make_canvas(world, "Canvas");
  // The texts form a grid of ten by ten, from (80, 60) to (1700, 960). Multiplying by 37 makes
  // each string different, from "Gold 0" to "Gold 3663", so no two texts share their wording.
  for (int i = 0; i < 100; ++i)
    make_text(canvas, "T", "Gold " + std::to_string(i * 37),
              {80.0f + (i % 10) * 180, 60.0f + (i / 10) * 100}, {170, 60}, 36, {0, 0});
}

// A populated world, already drawn once, for the benchmarks to time. The render reference is
// initialised from world, so world must stay declared before it. With offscreen false the caller
// has to give render its target afterwards, as BM_WindowedFrame does.
struct Scene {
  World world;
  RenderSystem& render = world.system<RenderSystem>();
  explicit Scene(int w, int h, bool offscreen = true) {
    render.set_screen_size(w, h);
    render.set_assets_dir(KB_ASSETS_DIR);
    std::string err;
    render.load_sprites(&err);
    if (offscreen) render.set_target(RenderTarget::offscreen(w, h, &err));
    world.system<UiSystem>();
    populate(world);
    world.frame(1.0 / 60);
    render.render_frame();  // warm: atlas and text caches filled
  }
};

// Times build_frame and build_batches alone: nothing is submitted to a target inside the loop, and
// the world does not advance, so each iteration works on the same scene.
void BM_GameSideFrame(benchmark::State& state) {
  Scene s(1280, 720);
  Batches batches;
  // Answers build_batches' questions about texture sizes without asking a renderer. An id from 0
  // up is an atlas page: kPageSize wide and as high as that page, or 256 high if no such page
  // exists. A negative id gets 256 by 256, so id -1 never indexes pages.
  auto size = [&s](int id, int* w, int* h) {
    const auto& pages = s.render.sprites().pages();
    *w = id >= 0 ? SpriteLibrary::kPageSize : 256;
    *h = id >= 0 && id < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(id)].height
                                                        : 256;
    return true;
  };
  for (auto _ : state) {
    const DrawList& list = s.render.build_frame();
    build_batches(list, size, batches);
    benchmark::DoNotOptimize(batches.vertices.data());
  }
  state.counters["quads"] = static_cast<double>(s.render.last_list().size());
  state.counters["batches"] = static_cast<double>(batches.batches.size());
}
BENCHMARK(BM_GameSideFrame)->Unit(benchmark::kMillisecond);

// Times render_frame as a whole into the off-screen target, so the building measured by
// BM_GameSideFrame is not taken out of this figure.
void BM_SoftwareRaster720p(benchmark::State& state) {
  Scene s(1280, 720);
  for (auto _ : state) s.render.render_frame();
}
BENCHMARK(BM_SoftwareRaster720p)->Unit(benchmark::kMillisecond);

// A real window (run under Xvfb): build, submit and present.
void BM_WindowedFrame(benchmark::State& state) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video device");
    return;
  }
  SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 1280, 720, 0);
  std::string err;
  // A failed window leaves target null without calling for_window, so both failures end in the one
  // check below.
  auto target = win ? RenderTarget::for_window(win, &err) : nullptr;
  if (!target) {
    state.SkipWithError("no window");
    SDL_Quit();
    return;
  }
  {
    // The inner block ends the Scene, and with it the world and render system, before the window
    // is destroyed and SDL shuts down.
    Scene s(1280, 720, false);
    s.render.set_target(std::move(target));
    for (auto _ : state) {
      s.render.render_frame();
      s.render.target()->present();
    }
    // The label has to be read while the target is still set; the next line takes it away, ahead
    // of the window it draws to.
    state.SetLabel(s.render.target()->software() ? "software" : "accelerated");
    s.render.set_target(nullptr);
  }
  SDL_DestroyWindow(win);
  SDL_Quit();
}
// Real time is used because presenting can wait on the display, which CPU time would not show.
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every sprite rasterised at 1080p density; the argument multiplies the art set.
void BM_AtlasAt1080p(benchmark::State& state) {
  SpriteLibrary lib;
  std::string err;
  lib.load_folder(KB_ASSETS_DIR "/sprites", &err);
  // The names are copied before anything is added, so the loop below never makes copies of copies.
  // An argument of 1 adds none; 4 adds three of each sprite, such as "bomb_copy1" to "bomb_copy3".
  const auto names = lib.names();
  // Copies are re-added under new names from the same files.
  for (int copy = 1; copy < state.range(0); ++copy)
    for (const std::string& n : names) {
      std::string path = std::string(KB_ASSETS_DIR "/sprites/") + n + ".svg";
      std::string ui_path = std::string(KB_ASSETS_DIR "/sprites/ui/") + n + ".svg";
      SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
      bool ui = false;
      // A sprite missing from the main folder is looked for in the ui folder, and the flag passed
      // to add_svg records which one it came from. If neither opens, the name is skipped.
      if (!f) f = SDL_RWFromFile(ui_path.c_str(), "rb"), ui = true;
      if (!f) continue;
      Sint64 len = SDL_RWsize(f);
      std::string text(static_cast<std::size_t>(len), '\0');
      SDL_RWread(f, text.data(), 1, static_cast<std::size_t>(len));
      SDL_RWclose(f);
      lib.add_svg(n + "_copy" + std::to_string(copy), text, ui, &err);
    }
  // Reading and adding the files happens before the loop, so only rasterise is timed.
  for (auto _ : state) lib.rasterise(1080.0f / 6.0f, 1.0f);
  state.counters["sprites"] = static_cast<double>(lib.size());
  state.counters["pages"] = static_cast<double>(lib.pages().size());
}
BENCHMARK(BM_AtlasAt1080p)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kb

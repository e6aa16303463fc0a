// The costliest moment of a battle: a nuclear bomb in the largest enemy castle, in the headless
// engine with the game's content, drawing included. Each iteration builds the field (untimed),
// lets the castle stand for a moment, drops the bomb on its middle and times every frame (1/60 s
// of game time) from the launch until the debris has settled; the counters give the slowest frame
// and the median frame of the run, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/layer_matrix.h"
#include "content/register.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/host.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace kb {
namespace {

const CastleLayout* largest_enemy_castle() {
  const CastleLayout* best = nullptr;
  for (const auto& [name, layout] : content().castles)
    if (!layout.is_player() && (!best || layout.pieces.size() > best->pieces.size()))
      best = &layout;
  return best;
}

void BM_NuclearBombInTheLargestCastle(benchmark::State& state) {
  register_all_content();
  set_log_quiet(true);
  load_content(KB_ASSETS_DIR);
  const CastleLayout* layout = largest_enemy_castle();
  if (!layout) return state.SkipWithError("no enemy castle");
  double worst_peak = 0, median_sum = 0;
  int runs = 0;
  std::size_t bodies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    World world(game_world_options(static_cast<std::uint64_t>(runs + 1)));
    DisplayOptions opt;
    opt.headless = true;
    opt.width = 1280;
    opt.height = 720;
    opt.assets_dir = KB_ASSETS_DIR;
    std::string error;
    if (!install_headless_media(world, opt, &error)) return state.SkipWithError(error.c_str());
    world.spawn(landscape_template("hills"));
    world.spawn(castle_template(layout->name), layout->origin);
    // The castle's middle, from its pieces.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& p : layout->pieces)
      lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)},
      hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
    for (int f = 0; f < 30; ++f) world.frame(1.0 / 60.0);
    GameObject* bomb = world.spawn("bomb_nuclear", {(lo.x + hi.x) * 0.5f, hi.y + 2.0f});
    bomb->get<Rigidbody>()->set_velocity({0, -10});
    bodies = world.system<PhysicsWorld>().body_count();
    state.ResumeTiming();
    std::vector<double> ms;
    for (int f = 0; f < 60 * 6; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      world.frame(1.0 / 60.0);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.PauseTiming();
    std::sort(ms.begin(), ms.end());
    worst_peak = std::max(worst_peak, ms.back());
    median_sum += ms[ms.size() / 2];
    ++runs;
    state.ResumeTiming();
  }
  state.counters["peak_ms"] = worst_peak;
  state.counters["median_ms"] = runs ? median_sum / runs : 0;
  state.counters["pieces"] = static_cast<double>(layout->pieces.size());
  state.counters["bodies"] = static_cast<double>(bodies);
}
BENCHMARK(BM_NuclearBombInTheLargestCastle)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kb

// The cost of saving: the record serialised and parsed in memory, a whole Guardar on this disk
// (the frame hitch a save causes), and the platform's reference serializer (mono) on the same
// record for comparison, warmed up like ours.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/register.h"
#include "data/datos_sobre_juego.h"
#include "data/datosaguardar.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/data_folder.h"

namespace kb {
namespace {

// What a fresh start saves: the record the game writes most.
Datosaguardar fresh_start_record() {
  Datosaguardar r;
  r.oro = 5000;
  r.numerbatatiempo = 2;
  r.numerovidereward = 2;
  r.numesuminis = 3;
  r.numerocastillo = r.numerocastillolaser = r.numerocastillomisil = 1;
  r.gcomprado9 = r.gcomprado13 = true;
  r.bombagrandeguard = r.bombatiempodguard = r.bombatripledguard = r.bombaquintupledatos =
      r.bombacombodatos = r.bombademolitiondatos = r.bombapenetrantedatos = 15;
  r.bombanucleardatos = 7;
  for (auto* a : {&r.recorrerni, &r.recorrerni2, &r.recorrerni3, &r.recorrerni4, &r.recorrerni5})
    (**a)[0] = 1;
  return r;
}

struct MonoFigures {
  double serialize_ns = 0, parse_ns = 0;
  bool ok = false;
};

// Runs the C# helper's own timing loop once (3000 warm-up rounds, then 20000 timed ones).
const MonoFigures& mono_figures() {
  static MonoFigures f = [] {
    MonoFigures m;
    const std::filesystem::path src = std::filesystem::path(__FILE__).parent_path().parent_path() /
                                      "tests/interop/SaveInterop.cs";
    const std::string exe = "/tmp/kb-save-bench-SaveInterop.exe";
    if (access("/usr/bin/mono", X_OK) != 0 || access("/usr/bin/mcs", X_OK) != 0) return m;
    if (std::system(("/usr/bin/mcs -nologo -out:" + exe + " " + src.string() + " >/dev/null 2>&1")
                        .c_str()) != 0)
      return m;
    FILE* p = popen(("/usr/bin/mono " + exe + " bench 20000").c_str(), "r");
    if (!p) return m;
    int bytes = 0;
    m.ok = std::fscanf(p, "serialize_ns=%lf parse_ns=%lf bytes=%d", &m.serialize_ns, &m.parse_ns,
                       &bytes) == 3;
    pclose(p);
    return m;
  }();
  return f;
}

void BM_SerializeRecord(benchmark::State& state) {
  const Datosaguardar r = fresh_start_record();
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> out;
    r.serialize(out);
    size = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  const auto& m = mono_figures();
  if (m.ok) state.counters["mono_ns"] = m.serialize_ns;
}
BENCHMARK(BM_SerializeRecord);

void BM_ParseRecord(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = fresh_start_record().serialize();
  for (auto _ : state) {
    std::string error;
    auto r = Datosaguardar::from_bytes(bytes, error);
    benchmark::DoNotOptimize(r);
  }
  const auto& m = mono_figures();
  if (m.ok) state.counters["mono_ns"] = m.parse_ns;
}
BENCHMARK(BM_ParseRecord);

// A valid save of the largest size the reader accepts, padded out with library records (each
// only six bytes): the reader's cost must grow with the size of the file, not its square.
std::vector<std::uint8_t> save_with_many_libraries(std::size_t target) {
  const std::vector<std::uint8_t> plain = fresh_start_record().serialize();
  constexpr std::size_t kHeader = 17;
  std::vector<std::uint8_t> out(plain.begin(), plain.begin() + kHeader);
  for (std::int32_t id = 1000; out.size() + 6 + (plain.size() - kHeader) <= target; ++id) {
    out.push_back(12);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id >> (8 * i)));
    out.push_back(0);  // an empty name
  }
  out.insert(out.end(), plain.begin() + kHeader, plain.end());
  return out;
}

void BM_ParseManyLibraries(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes =
      save_with_many_libraries(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::string error;
    auto r = Datosaguardar::from_bytes(bytes, error);
    if (!r) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(r);
  }
  state.counters["libraries"] = static_cast<double>((bytes.size() - 3000) / 6);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseManyLibraries)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

// The reference serializer's figures, as benchmarks of their own for the side-by-side table.
void BM_MonoSerializeRecord(benchmark::State& state) {
  const auto& m = mono_figures();
  if (!m.ok) {
    state.SkipWithError("mono is not installed");
    return;
  }
  for (auto _ : state) state.SetIterationTime(m.serialize_ns * 1e-9);
}
BENCHMARK(BM_MonoSerializeRecord)->UseManualTime()->Iterations(1);

void BM_MonoParseRecord(benchmark::State& state) {
  const auto& m = mono_figures();
  if (!m.ok) {
    state.SkipWithError("mono is not installed");
    return;
  }
  for (auto _ : state) state.SetIterationTime(m.parse_ns * 1e-9);
}
BENCHMARK(BM_MonoParseRecord)->UseManualTime()->Iterations(1);

// A whole save on the disk the build lives on: record, temporary file, fsync, backup link,
// rename, folder fsync.
void BM_Guardar(benchmark::State& state) {
  set_log_quiet(true);
  const std::string dir = std::filesystem::current_path().string() + "/save_bench_data";
  std::filesystem::remove_all(dir);
  register_all_content();
  Services services;
  services.data_folder = std::make_shared<DataFolder>(dir);
  World world(WorldOptions(1, services));
  world.open_scene("boot");
  world.frame(1.0 / 60);
  DatosSobreJuego* d = DatosSobreJuego::find_by_name(world);
  for (auto _ : state) {
    d->oro += 1;
    d->Guardar();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Guardar)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb

// Replays the fuzz target over a seed corpus as an ordinary test: files our writer makes, every
// truncation of them, flipped bytes, and the inputs kept in corpus/ (fuzzer finds and a file of
// the reference serializer). With KB_FUZZ_SEED_DIR set, the generated seeds are also written
// there, to start a fuzzing run from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "nrbf_reader_fuzz.cpp"

namespace kb {
namespace {

std::vector<std::vector<std::uint8_t>> writer_files() {
  Datosaguardar plain;
  Datosaguardar busy;
  busy.fecharecomp = "23/12/2026 10:00:00";
  busy.fechadesumi = std::string(200, 'a') + "\xC3\xB1";
  busy.oro = 123456;
  busy.misilmanuel = -1;
  busy.recorrerni = std::vector<std::uint8_t>{1, 0, 1};
  busy.puntitos2 = std::vector<std::int32_t>{};
  busy.recorrerni3.reset();
  busy.puntos9 = std::vector<std::int32_t>(300, 3);
  // Near the bound: one large array, and a string of ill-formed UTF-8 that grows when read.
  Datosaguardar large;
  large.puntos6 = std::vector<std::int32_t>(250000, 1);
  Datosaguardar growing;
  growing.fechadesumi = std::string(340000, '\xFF');
  return {plain.serialize(), busy.serialize(), large.serialize(), growing.serialize()};
}

std::vector<std::vector<std::uint8_t>> seeds() {
  std::vector<std::vector<std::uint8_t>> out;
  for (auto& file : writer_files()) {
    out.push_back(file);
    for (std::size_t n = 0; n < file.size(); n += (n < 600 ? 1 : file.size() < 10000 ? 37 : 250007))
      out.emplace_back(file.begin(), file.begin() + static_cast<long>(n));
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    const int flips = file.size() < 10000 ? 400 : 4;
    for (int k = 0; k < flips; ++k) {
      x ^= x << 13, x ^= x >> 7, x ^= x << 17;
      auto flipped = file;
      flipped[x % flipped.size()] ^= static_cast<std::uint8_t>(1u << (x >> 40) % 8);
      out.push_back(std::move(flipped));
    }
  }
  const std::filesystem::path corpus = std::string(KB_SOURCE_DIR) + "/tests/fuzz/corpus";
  if (std::filesystem::exists(corpus))
    for (auto& e : std::filesystem::directory_iterator(corpus)) {
      std::ifstream in(e.path(), std::ios::binary);
      out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  return out;
}

TEST(NrbfReaderFuzzReplay, EverySeedRunsCleanly) {
  auto all = seeds();
  if (const char* dir = std::getenv("KB_FUZZ_SEED_DIR")) {
    std::filesystem::create_directories(dir);
    for (std::size_t i = 0; i < all.size(); ++i)
      std::ofstream(std::string(dir) + "/seed" + std::to_string(i), std::ios::binary)
          .write(reinterpret_cast<const char*>(all[i].data()),
                 static_cast<std::streamsize>(all[i].size()));
  }
  std::size_t accepted = 0;
  for (auto& s : all) {
    EXPECT_EQ(LLVMFuzzerTestOneInput(s.data(), s.size()), 0);
    Datosaguardar r;
    std::string error;
    accepted += Datosaguardar::parse(s, r, error);
  }
  // The writer's files and the kept reference file are read; most damage is refused.
  EXPECT_GE(accepted, 3u);
  EXPECT_LT(accepted, all.size() / 2);
}

}  // namespace
}  // namespace kb

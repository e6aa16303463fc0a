#pragma once
// The one seeded generator behind every random draw of the game. Our own draw functions (not the
// standard library's distributions, whose results differ between standard libraries), so a seed
// means the same battle everywhere.
#include <cstdint>

namespace kb {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // Integer from a to b, both ends included. A reversed range returns a.
  int range_int(int a, int b);
  // Integer from a up to but excluding b. An empty or reversed range returns a.
  int range_int_excl(int a, int b);
  // Real number on the closed interval between a and b (the ends are ordered first).
  float range_float(float a, float b);
  // Real number on [0, 1].
  float value();

  std::uint64_t next_u64();

 private:
  // Uniform integer in [0, n) without modulo bias; n > 0.
  std::uint64_t below(std::uint64_t n);
  std::uint64_t s_[4]{};
};

}  // namespace kb

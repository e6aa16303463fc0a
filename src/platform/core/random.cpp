/*
 * Turns one 64-bit seed into a repeatable stream of draws. Four state words feed next_u64, and the
 * integer and float methods shape its output, so the same seed and the same order of calls give
 * the same results. Integer ranges with b <= a, and float ranges with a non-finite end, return
 * without drawing and leave the stream where it was.
 */
#include "platform/core/random.h"

#include <cmath>
#include <utility>

namespace kb {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**
std::uint64_t Random::next_u64() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// The limit is a multiple of n, and draws at or above it are thrown away: for n = 10 these are the
// top 6 of the 2^64 values. n must not be 0, as it is a divisor.
std::uint64_t Random::below(std::uint64_t n) {
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % n);
  std::uint64_t v;
  do {
    v = next_u64();
  } while (v >= limit);
  return v % n;
}

int Random::range_int(int a, int b) {
  if (b <= a) return a;
  // Widened first, since b - a can overflow int; the full int range gives 2^32.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(below(span)));
}

int Random::range_int_excl(int a, int b) {
  if (b <= a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(below(span)));
}

float Random::value() {
  // 24 bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
  const std::uint64_t bits = next_u64() >> 40;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::range_float(float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b))
    return std::isfinite(a) ? a : (std::isfinite(b) ? b : 0.0f);
  if (b < a) std::swap(a, b);
  const double t = static_cast<double>(value());
  double v = static_cast<double>(a) + (static_cast<double>(b) - a) * t;
  if (v > b) v = b;  // rounding never leaves the interval
  if (v < a) v = a;
  return static_cast<float>(v);
}

}  // namespace kb

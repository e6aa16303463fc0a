#include "app/bot/aim_search.h"

#include <algorithm>
#include <cmath>

namespace kb::bot {

std::optional<float> miss(const ShotPath& path, Vec2 target, bool rightwards) {
  const auto& p = path.points;
  if (p.size() < 2) return std::nullopt;
  const float dir = rightwards ? 1.0f : -1.0f;
  for (std::size_t i = 1; i < p.size(); ++i) {
    const float a = (p[i - 1].x - target.x) * dir, b = (p[i].x - target.x) * dir;
    if (a < 0 && b >= 0) {  // crossed the target's x between these two samples
      const float t = b - a > 1e-6f ? -a / (b - a) : 0.0f;
      const float y = p[i - 1].y + (p[i].y - p[i - 1].y) * t;
      return y - target.y;
    }
  }
  const Vec2 end = p.back();
  const float ahead = (end.x - target.x) * dir;
  if (ahead >= 0) return end.y - target.y;  // started beyond the target
  return ahead;                             // came down short: by how far
}

std::optional<float> range_ratio(const ShotPath& path, Vec2 target) {
  if (path.points.size() < 2) return std::nullopt;
  const float from = path.points.front().x;
  const float landed = path.points.back().x - from, wanted = target.x - from;
  if (landed < -1.0f || wanted < 1.0f) return std::nullopt;  // blown back: no measure
  return wanted / std::max(landed, 1.0f);
}

float first_guess(float distance, float rise, float angle) {
  // A throw from height 0 to height `rise`: d tan a - g d^2 / (2 v^2 cos^2 a) = rise.
  const float a = angle * 3.14159265f / 180.0f;
  const float c = std::cos(a);
  const float denom = 2.0f * c * c * (distance * std::tan(a) - rise);
  if (denom <= 1e-3f || distance <= 0) return 0;
  return std::sqrt(9.81f * distance * distance / denom);
}

float AimSearch::clamp(float f) const {
  return std::clamp(f, min_, max_);
}

void AimSearch::restart(float guess) {
  last_.reset();
  on_target_ = out_of_reach_ = false;
  shots_ = 0;
  next_ = clamp(guess);
}

void AimSearch::record(float f, float m, std::optional<float> range) {
  ++shots_;
  on_target_ = std::fabs(m) <= kHit;
  out_of_reach_ = m < 0 && f >= max_ * 0.999f;
  const std::optional<Sample> before = last_;
  last_ = Sample{f, m};
  if (on_target_) {
    next_ = clamp(f);  // keep shooting there
    return;
  }
  // Between (or beyond) the last two shots, where a line through their misses crosses zero,
  // when they say more speed carries further.
  if (before && std::fabs(f - before->speed) > 1e-3f &&
      (m - before->miss) * (f - before->speed) > 0) {
    const float s = f - m * (f - before->speed) / (m - before->miss);
    next_ = clamp(std::clamp(s, f * 0.7f, f * 1.4f));
    return;
  }
  if (m < 0) {
    const float k = range ? std::sqrt(*range) : std::sqrt(1.0f + std::fabs(m) / 40.0f);
    next_ = clamp(f * std::clamp(k, 1.03f, 2.5f));
  } else {
    const float k = range && *range < 1.0f ? std::sqrt(*range) : 1.0f - m / 60.0f;
    next_ = clamp(f * std::clamp(k, 0.5f, 0.97f));
  }
}

}  // namespace kb::bot

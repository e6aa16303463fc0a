#include "platform/core/math.h"

#include <algorithm>

namespace kb {

float delta_angle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float lerp_angle(float a, float b, float t) {
  const float f = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
  return a + delta_angle(a, b) * f;
}

float look_rotation_z(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  if (d.x == 0.0f) return d.y > 0.0f ? 90.0f : d.y < 0.0f ? -90.0f : 0.0f;
  // The look rotation's quaternion keeps z = sign(dx)·dy / 4w and w = sqrt(1 + |dx|) / 2 for the
  // unit direction; twice the angle of (z, w) is the angle of the line.
  return std::atan(d.y / d.x) * kRadToDeg;
}

namespace {

Vec3 add(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 mul(Vec3 a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
float dot3(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross3(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float len3(Vec3 a) {
  return std::sqrt(dot3(a, a));
}
Vec3 lerp3(Vec3 a, Vec3 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}
// A unit vector at right angles to the unit vector n.
Vec3 perpendicular(Vec3 n) {
  if (std::fabs(n.z) > 0.70710678f) {
    const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
    return {0.0f, -n.z * k, n.y * k};
  }
  const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
  return {-n.y * k, n.x * k, 0.0f};
}
// v turned by `angle` radians about the unit axis k at right angles to it.
Vec3 turn(Vec3 v, Vec3 k, float angle) {
  return add(mul(v, std::cos(angle)), mul(cross3(k, v), std::sin(angle)));
}

}  // namespace

Vec3 slerp(Vec3 a, Vec3 b, float t) {
  const float f = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
  constexpr float kEps = 1e-6f;
  const float la = len3(a), lb = len3(b);
  if (la < kEps || lb < kEps) return lerp3(a, b, f);
  const float length = lerp(la, lb, f);
  const Vec3 na = mul(a, 1.0f / la);
  const float cosine = dot3(a, b) / (la * lb);
  if (cosine > 1.0f - kEps) return lerp3(a, b, f);
  if (cosine < -1.0f + kEps) return mul(turn(na, perpendicular(na), kPi * f), length);
  const Vec3 axis = cross3(a, b);
  const Vec3 k = mul(axis, 1.0f / len3(axis));
  return mul(turn(na, k, std::acos(cosine) * f), length);
}

Vec2 slerp(Vec2 a, Vec2 b, float t) {
  const Vec3 r = slerp(Vec3{a.x, a.y, 0.0f}, Vec3{b.x, b.y, 0.0f}, t);
  return {r.x, r.y};
}

}  // namespace kb

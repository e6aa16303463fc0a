#pragma once
// Small 2D math kit shared by the engine and the game.
#include <cmath>

namespace kb {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float length_squared() const { return x * x + y * y; }
  Vec2 normalized() const {
    float l = length();
    return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{};
  }
  bool finite() const { return std::isfinite(x) && std::isfinite(y); }
};

constexpr Vec2 operator*(float s, Vec2 v) {
  return {v.x * s, v.y * s};
}
constexpr float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
constexpr float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
constexpr Vec2 scale(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}
inline float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}

// Rotates v by the given angle in degrees, counter-clockwise.
inline Vec2 rotate_deg(Vec2 v, float degrees) {
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

template <class T>
constexpr T clamp_value(T v, T lo, T hi) {
  return v < lo ? lo : (hi < v ? hi : v);
}

inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// --- angles, in degrees

// The angle of the vector (x, y), counter-clockwise from +x, in (-180, 180].
inline float atan2_deg(float y, float x) {
  return std::atan2(y, x) * kRadToDeg;
}
// The shortest signed turn from `from` to `to`, in (-180, 180].
float delta_angle(float from, float to);
// Turns from `a` towards `b` the short way round by the fraction t, clamped to [0, 1] (a
// rotation about z interpolated spherically).
float lerp_angle(float a, float b, float t);
// The z rotation of the look rotation whose forward axis points from `from` to `to` with world
// up as its up axis, keeping only its turn about z: the angle of the line through the two points,
// in (-90, 90] (a point to the left gives the angle of the line, not of the direction; straight
// up or down gives 90 or -90; the same point gives 0).
float look_rotation_z(Vec2 from, Vec2 to);

// --- spherical interpolation of vectors

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  constexpr bool operator==(const Vec3&) const = default;
};
// Turns the direction of `a` towards `b` and interpolates the length, by the fraction t clamped to
// [0, 1]. Vectors of (almost) the same direction, or a zero one, are interpolated linearly;
// opposite ones turn about an axis at right angles to `a`.
Vec3 slerp(Vec3 a, Vec3 b, float t);
// The same in the plane (z = 0).
Vec2 slerp(Vec2 a, Vec2 b, float t);

struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
  // From an sRGB hex value 0xRRGGBB and an opacity.
  static constexpr Color hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
  }
};

}  // namespace kb

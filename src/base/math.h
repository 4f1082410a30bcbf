// Vectors, rotations and colours in 32-bit floats. y is up, +z forward and +x right, so a positive turn about +y
// carries +z towards +x. Angles are in degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/fields.h"

namespace kest {

template <class T>
class Class;

inline constexpr float kDegToRad = 0.0174532924f;
inline constexpr float kRadToDeg = 57.2957802f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 0.00001f;

// Unlike std::clamp this is defined for any bounds: the lower one is tested first.
template <class Number>
constexpr Number clamp(Number value, Number low, Number high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }
// `t` is clamped to 0..1, here and in every other `lerp`.
constexpr float lerp(float from, float to, float t) { return from + (to - from) * clamp01(t); }
float move_towards(float from, float to, float max_step);
// The shortest signed turn between two angles, in -180..180.
float delta_angle(float from, float to);

// These saturate, and take a number that is not one to 0. Halves round to the even integer.
std::int32_t truncate_to_int(double value);
std::int32_t floor_to_int(double value);
std::int32_t ceil_to_int(double value);
std::int32_t round_to_int(double value);

struct Vector2 {
  float x = 0, y = 0;
  KEST_FIELDS(x, y);

  float sqr_length() const { return x * x + y * y; }
  float length() const { return std::sqrt(sqr_length()); }
  Vector2 normalized() const { return length() > kTinyLength ? *this / length() : Vector2(); }
  std::string to_string() const;

  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  bool operator==(const Vector2&) const = default;

  static void describe(Class<Vector2>& c);
};

constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * clamp01(t); }
inline float distance(Vector2 a, Vector2 b) { return (a - b).length(); }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  KEST_FIELDS(x, y, z);

  static const Vector3 zero, one, right, left, up, down, forward, back;

  float sqr_length() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(sqr_length()); }
  Vector3 normalized() const { return length() > kTinyLength ? *this / length() : Vector3(); }
  // Too short to have a direction.
  bool is_zero() const { return sqr_length() < kTinyLength * kTinyLength; }
  bool is_finite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  constexpr Vector3 with_y(float height) const { return {x, height, z}; }
  // On the ground plane.
  constexpr Vector3 flat() const { return with_y(0); }
  std::string to_string() const;

  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  Vector3& operator*=(float factor) { return *this = *this * factor; }
  // Exact; for "the same place" use `(a - b).is_zero()`.
  bool operator==(const Vector3&) const = default;

  static void describe(Class<Vector3>& c);
};

inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::right{1, 0, 0}, Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::up{0, 1, 0}, Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1}, Vector3::back{0, 0, -1};

constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3 lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * clamp01(t); }
inline float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
Vector3 cross(Vector3 a, Vector3 b);
Vector3 move_towards(Vector3 from, Vector3 to, float max_step);
// In 0..180; 0 if either vector has no direction.
float angle(Vector3 a, Vector3 b);

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  KEST_FIELDS(x, y, z, w);

  static const Quaternion identity;

  // Turns about z first, then about x, then about y.
  static Quaternion euler(Vector3 angles);
  static Quaternion euler(float pitch, float yaw, float roll) { return euler({pitch, yaw, roll}); }
  static Quaternion angle_axis(float degrees, Vector3 axis);
  // Carries +z to `forward`; the identity if that has no direction.
  static Quaternion look_rotation(Vector3 forward, Vector3 up = Vector3::up);
  static Quaternion from_to(Vector3 from, Vector3 to);

  // Each angle in 0..360, with the pitch within 90 degrees of level.
  Vector3 euler_angles() const;
  Quaternion inverse() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const;
  Vector3 forward() const { return *this * Vector3::forward; }
  std::string to_string() const;

  // `other` first, then this.
  Quaternion operator*(Quaternion other) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion&) const = default;

  static void describe(Class<Quaternion>& c);
};

inline constexpr Quaternion Quaternion::identity{};

float angle(Quaternion a, Quaternion b);
Quaternion lerp(Quaternion from, Quaternion to, float t);
Quaternion slerp(Quaternion from, Quaternion to, float t);
Quaternion rotate_towards(Quaternion from, Quaternion to, float max_degrees);

// Each channel in 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  KEST_FIELDS(r, g, b, a);

  static const Color white, black, clear;

  std::string to_string() const;

  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;

  static void describe(Class<Color>& c);
};

inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0};

constexpr Color lerp(Color from, Color to, float t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  KEST_FIELDS(x, y, width, height);

  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction;  // of length 1
  KEST_FIELDS(origin, direction);

  constexpr Vector3 point_at(float along) const { return origin + direction * along; }
};

}  // namespace kest

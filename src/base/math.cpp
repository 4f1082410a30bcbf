/*
 * Does the vector and rotation arithmetic that needs more than a line, mostly by converting to GLM
 * types and back. Rotations are built from an axis and an angle or from three perpendicular axes;
 * lerp and slerp give unit quaternions, and rotate_towards rests on slerp. Vectors without a
 * direction lead to the identity or an angle of 0 instead of a division by zero.
 */
#include "base/math.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/format.h"

namespace kest {
namespace {

glm::vec3 to_glm(Vector3 v) { return {v.x, v.y, v.z}; }
glm::quat to_glm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Vector3 from_glm(glm::vec3 v) { return {v.x, v.y, v.z}; }
Quaternion from_glm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// Brings an angle from atan2 into 0..360: -90 becomes 270, while -0.00005 becomes 0. The last
// addition turns a negative zero into a plain one.
float positive_degrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // Rounding noise just below zero must not read back as 360.
  return degrees < -0.0001f ? degrees + 360 : std::max(degrees, 0.0f) + 0.0f;
}

Vector3 any_perpendicular(Vector3 v) {
  // An axis almost parallel to a unit v would give a cross product near zero, so a v close to the
  // x axis is crossed with up instead.
  return cross(v, std::abs(v.x) < 0.9f ? Vector3::right : Vector3::up).normalized();
}

}  // namespace

float move_towards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + (to > from ? max_step : -max_step);
}

float delta_angle(float from, float to) {
  // glm::mod rounds down, so the turn is in 0..360 even when the difference is negative: 350 to 10
  // gives 20, and 10 to 350 gives 340, which becomes -20.
  const float turn = glm::mod(to - from, 360.0f);
  return turn > 180 ? turn - 360 : turn;
}

std::int32_t truncate_to_int(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Converting NaN or an out-of-range double to an integer is undefined, and clamp lets NaN
  // through, hence both steps: 3e9 gives 2147483647.
  return std::isnan(value) ? 0 : static_cast<std::int32_t>(clamp<double>(value, Limits::min(), Limits::max()));
}

std::int32_t floor_to_int(double value) { return truncate_to_int(std::floor(value)); }
std::int32_t ceil_to_int(double value) { return truncate_to_int(std::ceil(value)); }
std::int32_t round_to_int(double value) { return truncate_to_int(std::nearbyint(value)); }

Vector3 cross(Vector3 a, Vector3 b) { return from_glm(glm::cross(to_glm(a), to_glm(b))); }

Vector3 move_towards(Vector3 from, Vector3 to, float max_step) {
  const float gap = distance(from, to);
  // With a negative max_step only the first test keeps a gap of 0 from being divided by.
  return gap == 0 || gap <= max_step ? to : from + (to - from) / gap * max_step;
}

float angle(Vector3 a, Vector3 b) {
  if (a.sqr_length() * b.sqr_length() < 1e-30f) return 0;
  return std::atan2(cross(a, b).length(), dot(a, b)) * kRadToDeg;
}

Quaternion Quaternion::euler(Vector3 angles) {
  return angle_axis(angles.y, Vector3::up) * angle_axis(angles.x, Vector3::right) *
         angle_axis(angles.z, Vector3::forward);
}

Quaternion Quaternion::angle_axis(float degrees, Vector3 axis) {
  if (axis.is_zero()) return identity;
  return from_glm(glm::angleAxis(degrees * kDegToRad, to_glm(axis.normalized())));
}

Quaternion Quaternion::look_rotation(Vector3 forward, Vector3 up) {
  forward = forward.normalized();
  if (forward.is_zero()) return identity;
  const Vector3 right = cross(up, forward).normalized();
  if (right.is_zero()) return from_to(Vector3::forward, forward);
  return from_glm(glm::quat_cast(glm::mat3(to_glm(right), to_glm(cross(forward, right)), to_glm(forward))));
}

Quaternion Quaternion::from_to(Vector3 from, Vector3 to) {
  from = from.normalized();
  to = to.normalized();
  const Vector3 axis = cross(from, to);
  // Opposite directions have no cross product to turn about; any perpendicular axis serves for the
  // 180 degrees.
  return angle_axis(angle(from, to), axis.is_zero() ? any_perpendicular(from) : axis);
}

Vector3 Quaternion::euler_angles() const {
  // GLM matrices are indexed by column, so m[2] is where +z goes and m[0] where +x goes.
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  const double level = std::hypot(m[2].x, m[2].z);
  const float pitch = positive_degrees(std::atan2(-m[2].y, level));
  // Straight up or down, yaw and roll are the same turn: it is all given to the yaw.
  if (level < 1e-6) return {pitch, positive_degrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, positive_degrees(std::atan2(m[2].x, m[2].z)), positive_degrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion Quaternion::normalized() const { return from_glm(glm::normalize(to_glm(*this))); }
Quaternion Quaternion::operator*(Quaternion other) const { return from_glm(to_glm(*this) * to_glm(other)); }
Vector3 Quaternion::operator*(Vector3 v) const { return from_glm(to_glm(*this) * to_glm(v)); }

float angle(Quaternion a, Quaternion b) {
  const Quaternion turn = a.inverse() * b;
  // A quaternion and its negative are the same rotation; abs picks the shorter turn, at most 180
  // degrees.
  return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.length(), std::abs(turn.w)) * kRadToDeg;
}

Quaternion lerp(Quaternion from, Quaternion to, float t) {
  const glm::quat start = to_glm(from);
  // Negating the end keeps its rotation but makes the blend go the short way round.
  const glm::quat end = glm::dot(start, to_glm(to)) < 0 ? -to_glm(to) : to_glm(to);
  return from_glm(glm::normalize(start * (1 - clamp01(t)) + end * clamp01(t)));
}

Quaternion slerp(Quaternion from, Quaternion to, float t) {
  return from_glm(glm::normalize(glm::slerp(to_glm(from), to_glm(to), clamp01(t))));
}

Quaternion rotate_towards(Quaternion from, Quaternion to, float max_degrees) {
  const float gap = angle(from, to);
  // A negative max_degrees stays at the start, as slerp clamps its share.
  return gap == 0 || gap <= max_degrees ? to : slerp(from, to, max_degrees / gap);
}

std::string Vector2::to_string() const { return format_text("({0:F2}, {1:F2})", x, y); }
std::string Vector3::to_string() const { return format_text("({0:F2}, {1:F2}, {2:F2})", x, y, z); }
std::string Quaternion::to_string() const { return format_text("({0:F5}, {1:F5}, {2:F5}, {3:F5})", x, y, z, w); }
std::string Color::to_string() const { return format_text("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a); }

}  // namespace kest

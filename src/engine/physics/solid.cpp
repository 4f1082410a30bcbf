#include "engine/physics/solid.h"

#include <algorithm>
#include <array>

namespace kest::engine {
namespace {

// Keeps shapes that touch from missing each other by rounding.
constexpr float kSlack = 0.00001f;

Vector3 absolute(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

Vector3 to_local(const Solid& solid, Vector3 point) { return solid.rotation.inverse() * (point - solid.center); }

// Squared, to a box around the origin.
float sqr_distance(Vector3 point, Vector3 half_extents) {
  const Vector3 beyond = absolute(point) - half_extents;
  return Vector3{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f), std::max(beyond.z, 0.0f)}.sqr_length();
}

// The part of the way from `start` to `start + way` that is nearest to a box around the origin. The distance is convex
// along a line, so its slope is bisected.
float nearest_part(Vector3 start, Vector3 way, Vector3 half) {
  const auto slope = [&](float part) {
    const Vector3 p = start + way * part;
    const Vector3 inside{clamp(p.x, -half.x, half.x), clamp(p.y, -half.y, half.y), clamp(p.z, -half.z, half.z)};
    return dot(p - inside, way);
  };
  float low = 0, high = 1;
  if (slope(low) >= 0) return low;
  for (int i = 0; i < 24; ++i) {
    const float middle = (low + high) / 2;
    (slope(middle) < 0 ? low : high) = middle;
  }
  return high;
}

// `round` is a sphere or a capsule.
bool round_overlaps(const Solid& round, const Solid& other) {
  const Vector3 half_line = round.rotation * round.half_extents;
  const Vector3 start = to_local(other, round.center - half_line);
  const Vector3 way = other.rotation.inverse() * half_line * 2;
  const Vector3 nearest = start + way * nearest_part(start, way, other.half_extents);
  const float reach = round.radius + other.radius + kSlack;
  return sqr_distance(nearest, other.half_extents) <= reach * reach;
}

std::array<Vector3, 3> axes_of(const Solid& box) {
  return {box.rotation * Vector3::right, box.rotation * Vector3::up, box.rotation * Vector3::forward};
}

// Two boxes overlap unless the axis of a face, or one across two edges, separates them.
bool boxes_overlap(const Solid& a, const Solid& b) {
  const auto a_axes = axes_of(a), b_axes = axes_of(b);
  const auto separates = [&](Vector3 axis) {
    const auto shadow = [axis](const std::array<Vector3, 3>& axes, Vector3 half) {
      return dot(absolute({dot(axes[0], axis), dot(axes[1], axis), dot(axes[2], axis)}), half);
    };
    const float apart = std::abs(dot(b.center - a.center, axis));
    return apart > shadow(a_axes, a.half_extents) + shadow(b_axes, b.half_extents) + kSlack;
  };
  for (const Vector3 a_axis : a_axes) {
    if (separates(a_axis)) return false;
    for (const Vector3 b_axis : b_axes) {
      if (separates(b_axis) || separates(cross(a_axis, b_axis))) return false;
    }
  }
  return true;
}

}  // namespace

Solid Solid::box(Vector3 center, Vector3 half_extents, Quaternion rotation) {
  return {center, rotation, absolute(half_extents), 0};
}

Solid Solid::sphere(Vector3 center, float radius) { return {center, {}, {}, std::abs(radius)}; }

Solid Solid::capsule(Vector3 from, Vector3 to, float radius) {
  return {(from + to) / 2, Quaternion::look_rotation(to - from), {0, 0, distance(from, to) / 2}, std::abs(radius)};
}

bool overlaps(const Solid& a, const Solid& b) {
  if (!(distance(a.center, b.center) <= a.reach() + b.reach() + kSlack)) return false;
  if (!a.is_box()) return round_overlaps(a, b);
  return b.is_box() ? boxes_overlap(a, b) : round_overlaps(b, a);
}

// The entry lies before the ray's nearest approach, and is bisected between that and the solid's bounding sphere.
std::optional<float> entry_distance(const Ray& ray, const Solid& solid) {
  const Ray local{to_local(solid, ray.origin), solid.rotation.inverse() * ray.direction};
  const float skin = solid.radius + kSlack;
  const auto is_inside = [&](float along) {
    return sqr_distance(local.point_at(along), solid.half_extents) <= skin * skin;
  };
  const float abreast = -dot(local.origin, local.direction);
  float outside = std::max(0.0f, abreast - solid.reach());
  const float span = abreast + solid.reach() - outside;
  if (!(span > 0) || is_inside(0)) return std::nullopt;
  float inside = outside + span * nearest_part(local.point_at(outside), local.direction * span, solid.half_extents);
  if (!is_inside(inside)) return std::nullopt;
  for (int i = 0; i < 24; ++i) {
    const float middle = (outside + inside) / 2;
    (is_inside(middle) ? inside : outside) = middle;
  }
  return inside;
}

}  // namespace kest::engine

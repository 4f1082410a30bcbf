// The geometry of physics queries. Every shape is a box grown by a radius: a sphere is a grown point, and a capsule a
// grown line along its own z axis.
#pragma once

#include <optional>

#include "base/math.h"

namespace kest::engine {

struct Solid {
  static Solid box(Vector3 center, Vector3 half_extents, Quaternion rotation);
  static Solid sphere(Vector3 center, float radius);
  // `from` and `to` are the centres of its round ends.
  static Solid capsule(Vector3 from, Vector3 to, float radius);

  Vector3 center;
  Quaternion rotation;
  Vector3 half_extents;
  float radius = 0;

  bool is_box() const { return half_extents.x > 0 || half_extents.y > 0; }
  // Of a sphere around `center` that holds it all.
  float reach() const { return half_extents.length() + radius; }
};

// Touching counts.
bool overlaps(const Solid& a, const Solid& b);
// How far along the ray it enters the solid; nothing if it misses, or starts inside.
std::optional<float> entry_distance(const Ray& ray, const Solid& solid);

}  // namespace kest::engine

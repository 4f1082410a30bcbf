// Overlap and ray queries against the live colliders, as their nodes stand at the moment of the call.
// Overlaps come in the order in which the colliders became live.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/layers.h"
#include "engine/physics/collider.h"

namespace kest::engine {

// What an overlap query found. Up to 16 colliders need no allocation, and it stays valid for the rest of the frame
// whatever is done to them:
//
//   for (Collider* collider : Physics::overlap_sphere(center, 2, mask)) ...
class Overlaps {
 public:
  void add(Collider& collider);
  Collider* const* begin() const { return many_.empty() ? few_.data() : many_.data(); }
  Collider* const* end() const { return begin() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<Collider*, 16> few_{};
  std::vector<Collider*> many_;
  std::size_t size_ = 0;
};

struct RayHit {
  Handle<Collider> collider;
  Vector3 point;
  float distance = 0;
  KEST_FIELDS(collider, point, distance);
};

class Physics {
 public:
  static Overlaps overlap(const Solid& solid, LayerMask mask = kAllLayers);
  static Overlaps overlap_box(Vector3 center, Vector3 half_extents, Quaternion rotation, LayerMask mask = kAllLayers) {
    return overlap(Solid::box(center, half_extents, rotation), mask);
  }
  static Overlaps overlap_sphere(Vector3 center, float radius, LayerMask mask = kAllLayers) {
    return overlap(Solid::sphere(center, radius), mask);
  }
  // `from` and `to` are the centres of its round ends.
  static Overlaps overlap_capsule(Vector3 from, Vector3 to, float radius, LayerMask mask = kAllLayers) {
    return overlap(Solid::capsule(from, to, radius), mask);
  }

  // The nearest hit. A ray does not hit a collider that it starts in.
  static std::optional<RayHit> raycast(Ray ray, float max_distance = kInfinity, LayerMask mask = kAllLayers);
  // For flat scenes in the x-y plane: the foremost collider that covers the point, seen along +z.
  static std::optional<RayHit> pick_2d(Vector2 point, LayerMask mask = kAllLayers);
  // Fills the front of `hits` with the nearest hits, nearest first, and gives their number.
  static int raycast_all(Ray ray, std::span<RayHit> hits, float max_distance, LayerMask mask = kAllLayers);

  static void describe(Class<Physics>& c);
};

}  // namespace kest::engine

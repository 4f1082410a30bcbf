/*
 * Answers queries by walking the list of live colliders, without a spatial index. Overlaps test
 * the layer first, then may_reach, and only then the exact shapes. Both single-hit ray queries run
 * through raycast_all, which keeps its results sorted in the caller's buffer.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/live_list.h"
#include "engine/node.h"

namespace kest::engine {
namespace {

constexpr float kFlatSceneDepth = 1000;

std::vector<Collider*> as_list(const Overlaps& found) { return {found.begin(), found.end()}; }

}  // namespace

void Overlaps::add(Collider& collider) {
  if (size_ < few_.size()) {
    few_[size_] = &collider;
  } else {
    // The 17th collider copies the first 16 over, so that begin() can offer one unbroken array; a
    // non-empty many_ is what marks the switch.
    if (many_.empty()) many_.assign(few_.begin(), few_.end());
    many_.push_back(&collider);
  }
  ++size_;
}

Overlaps Physics::overlap(const Solid& solid, LayerMask mask) {
  Overlaps found;
  const float reach = solid.reach();
  for (Collider* collider : LiveList<Collider>::all()) {
    if (!Layers::includes(mask, collider->node().layer) || !collider->may_reach(solid.center, reach)) continue;
    if (overlaps(solid, collider->solid())) found.add(*collider);
  }
  return found;
}

std::optional<RayHit> Physics::raycast(Ray ray, float max_distance, LayerMask mask) {
  RayHit hit;
  return raycast_all(ray, {&hit, 1}, max_distance, mask) > 0 ? std::optional(hit) : std::nullopt;
}

std::optional<RayHit> Physics::pick_2d(Vector2 point, LayerMask mask) {
  // The ray starts at z = -1000, so a collider that lies wholly at a lower z is not found.
  return raycast({{point.x, point.y, -kFlatSceneDepth}, Vector3::forward}, kInfinity, mask);
}

int Physics::raycast_all(Ray ray, std::span<RayHit> hits, float max_distance, LayerMask mask) {
  // With unit length, distances along the ray are world distances that max_distance can be
  // compared with.
  ray.direction = ray.direction.normalized();
  if (ray.direction.is_zero()) return 0;
  auto end = hits.begin();
  for (Collider* collider : LiveList<Collider>::all()) {
    if (!Layers::includes(mask, collider->node().layer)) continue;
    const auto along = entry_distance(ray, collider->solid());
    // Written so that a NaN distance or limit is refused too.
    if (!along || !(*along <= max_distance)) continue;
    const auto place = std::ranges::upper_bound(hits.begin(), end, *along, {}, &RayHit::distance);
    if (place == hits.end()) continue;
    // While there is room the list grows; once it is full, the shift drops the farthest. With two
    // slots holding 2 and 5, a hit at 3 leaves 2 and 3.
    if (end != hits.end()) ++end;
    std::shift_right(place, end, 1);
    *place = {collider, ray.point_at(*along), *along};
  }
  return static_cast<int>(end - hits.begin());
}

void Physics::describe(Class<Physics>& c) {
  c.operation("raycast", &Physics::raycast).defaults(kInfinity, kAllLayers);
  c.operation("pick_2d", &Physics::pick_2d).defaults(kAllLayers);
  c.operation("overlap_box", [](Vector3 center, Vector3 half_extents, Quaternion rotation, LayerMask mask) {
     return as_list(overlap_box(center, half_extents, rotation, mask));
   }).defaults(kAllLayers);
  c.operation("overlap_sphere", [](Vector3 center, float radius, LayerMask mask) {
     return as_list(overlap_sphere(center, radius, mask));
   }).defaults(kAllLayers);
  c.operation("overlap_capsule", [](Vector3 from, Vector3 to, float radius, LayerMask mask) {
     return as_list(overlap_capsule(from, to, radius, mask));
   }).defaults(kAllLayers);
}

}  // namespace kest::engine

// One navigation mesh in the world, on Detour. It is searched in its own frame, so that it gives the same answers at
// any offset. Owned by `Navigation`; all points here are in the world.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace kest::engine {

class NavMesh {
 public:
  // A point on the mesh.
  struct Spot {
    unsigned polygon = 0;
    Vector3 position;
  };

  // A FormatError if the data is damaged.
  NavMesh(const NavMeshData& data, Vector3 offset);

  std::optional<Spot> nearest(Vector3 point, float max_distance) const;
  NavHit raycast(const Spot& from, Vector3 to) const;
  void find_path(const Spot& from, Vector3 to, std::vector<Vector3>& corners) const;

 private:
  std::optional<Spot> search(Vector3 point, Vector3 half_extents) const;
  Vector3 inside(const Spot& spot) const;
  Vector3 within_bounds(Vector3 point) const;

  Vector3 offset_;
  Vector3 low_, high_;  // the corners of a box around it
  std::shared_ptr<dtNavMesh> mesh_;
  std::shared_ptr<dtNavMeshQuery> query_;
};

}  // namespace kest::engine

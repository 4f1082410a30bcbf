// The navigation meshes that are in the world, and the queries on them. A query uses the mesh nearest to its start.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

namespace kest::engine {

class NavMeshData;

// 0 names no mesh.
using NavMeshId = int;

struct NavHit {
  Vector3 position;
  bool blocked = false;
  KEST_FIELDS(position, blocked);
};

class Navigation {
 public:
  // A FormatError if the data is damaged.
  static NavMeshId add_mesh(const NavMeshData& data, Vector3 offset);
  // An unknown id is ignored.
  static void remove_mesh(NavMeshId id);
  static int mesh_count();

  // The nearest point of any mesh within `max_distance`. A point over a mesh keeps its x and z exactly.
  static std::optional<Vector3> nearest_point(Vector3 point, float max_distance);
  // A straight walk. It ends at `to` exactly, or is blocked at the mesh's edge; from off the mesh, at `from`.
  static NavHit raycast(Vector3 from, Vector3 to);
  // Replaces `corners` with the shortest way, both ends included, to the reachable point nearest to `to`.
  // Empty if no mesh is near `from`.
  static void find_path(Vector3 from, Vector3 to, std::vector<Vector3>& corners);

  static void describe(Class<Navigation>& c);
};

}  // namespace kest::engine

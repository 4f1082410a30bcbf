/*
 * Holds the navigation meshes of the world and passes each query to one of them. locate() picks
 * the mesh nearest to the starting point, and that mesh answers alone, so a path never crosses
 * from one to another.
 */
#include "engine/navigation/navigation.h"

#include "base/describe.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_data.h"

namespace kest::engine {
namespace {

// How far from a mesh a walk may start: a fighter in the air is still over it.
constexpr float kStartReach = 30;
// A straight walk that starts further than this beside the mesh is blocked at once.
constexpr float kEdgeTolerance = 0.05f;

struct Meshes final : Service {
  std::vector<std::pair<NavMeshId, NavMesh>> list;
  // Only goes up, so the id of a removed mesh is not given out again; the first is 1.
  NavMeshId last_id = 0;
};

// Points into the list of meshes, so it holds only until one is added or removed.
struct Place {
  const NavMesh* mesh = nullptr;
  NavMesh::Spot spot;
};

Place locate(Vector3 point, float max_distance) {
  Place best;
  for (const auto& [id, mesh] : service<Meshes>().list) {
    if (const auto spot = mesh.nearest(point, max_distance)) {
      best = {&mesh, *spot};
      // Narrows the search for the meshes that follow: after a hit at 4, the next must be within
      // 4. On a tie the later one wins.
      max_distance = distance(spot->position, point);
    }
  }
  return best;
}

}  // namespace

NavMeshId Navigation::add_mesh(const NavMeshData& data, Vector3 offset) {
  if (!offset.is_finite()) throw ArgumentError("the offset of a navigation mesh must be finite");
  auto& meshes = service<Meshes>();
  // The id is raised only after the mesh is built and stored, so damaged data, which throws,
  // changes nothing.
  meshes.list.emplace_back(meshes.last_id + 1, NavMesh(data, offset));
  return ++meshes.last_id;
}

void Navigation::remove_mesh(NavMeshId id) {
  std::erase_if(service<Meshes>().list, [id](const auto& entry) { return entry.first == id; });
}

int Navigation::mesh_count() { return static_cast<int>(service<Meshes>().list.size()); }

std::optional<Vector3> Navigation::nearest_point(Vector3 point, float max_distance) {
  const Place place = locate(point, max_distance);
  return place.mesh ? std::optional(place.spot.position) : std::nullopt;
}

NavHit Navigation::raycast(Vector3 from, Vector3 to) {
  const Place start = locate(from, kStartReach);
  // Height is left out: a start 10 above the mesh is accepted, one 0.1 beside it is blocked.
  if (!start.mesh || (start.spot.position - from).flat().length() > kEdgeTolerance) return {from, true};
  return start.mesh->raycast(start.spot, to);
}

void Navigation::find_path(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
  // Cleared first, so that a failed search leaves an empty path and not the previous one.
  corners.clear();
  if (const Place start = locate(from, kStartReach); start.mesh) start.mesh->find_path(start.spot, to, corners);
}

void Navigation::describe(Class<Navigation>& c) {
  KEST_OPERATIONS(c, add_mesh, remove_mesh, nearest_point, raycast);
  KEST_GETTERS(c, mesh_count);
  c.operation("find_path", [](Vector3 from, Vector3 to) {
    std::vector<Vector3> corners;
    find_path(from, to, corners);
    return corners;
  });
}

}  // namespace kest::engine

// Bakes a navigation mesh from boxes, with Recast. The packer does this; the client only loads the result.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/navigation/nav_mesh_data.h"

namespace kest::engine {

struct NavBox {
  Vector3 center;
  Vector3 size;
  float yaw = 0;
  KEST_FIELDS(center, size, yaw);
};

struct NavMeshSource {
  std::vector<NavBox> floors;     // their tops can be walked on
  std::vector<NavBox> obstacles;  // their tops cannot
  float agent_radius = 0.5f;      // the mesh keeps this far from edges and obstacles
  float agent_height = 2;
  float cell_size = 0.125f;
  KEST_FIELDS(floors, obstacles, agent_radius, agent_height, cell_size);
};

// A FormatError if the source is too large for its cell size or leaves nothing to walk on.
std::shared_ptr<NavMeshData> bake_nav_mesh(const NavMeshSource& source);
// From a NavMeshSource as JSON to the file of a NavMeshData asset.
std::string pack_nav_mesh(std::string_view source_json);

}  // namespace kest::engine

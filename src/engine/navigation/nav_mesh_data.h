// A baked navigation mesh: the convex polygons on which a walker's centre may stand.
#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace kest::engine {

class NavMeshData final : public Asset {
 public:
  static constexpr int kMaxCorners = 6;

  Vector3 origin;
  float cell_size = 0;
  std::vector<std::uint16_t> vertices;               // x, y and z of each, in cells from `origin`
  std::vector<std::vector<std::uint16_t>> polygons;  // vertex numbers, clockwise seen from above
  KEST_FIELDS(origin, cell_size, vertices, polygons);
};

}  // namespace kest::engine

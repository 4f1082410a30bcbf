/*
 * Turns boxes into a walkable polygon mesh by way of a grid of cells. The tops of the floors are
 * drawn into a height field, obstacles and a margin of the agent's radius are struck out of it,
 * and what stays open is split into regions, outlined and cut into convex polygons. Baker's
 * constructor checks the source and measures the bounds that the later steps size their grid by. A
 * source that fails a check ends in a FormatError.
 */
#include "engine/navigation/nav_baker.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>

#include "base/convert.h"
#include "base/json.h"

namespace kest::engine {
namespace {

// Limits the grid along each axis: with cells of 0.125 that is 512 units.
constexpr float kMostCellsAcross = 4096;
constexpr int kClimbCells = 2;
constexpr float kEdgeErrorCells = 1.3f;

// Ties a Recast object to its own free function, so that a check that throws halfway through a
// bake leaks nothing.
template <auto kFree, class T>
auto owned(T* object) {
  return std::unique_ptr<T, decltype(kFree)>(&require(object), kFree);
}

void check(bool succeeded, const std::string& problem) {
  if (!succeeded) throw FormatError("the navigation mesh cannot be baked: " + problem);
}

// Bits 0, 1 and 2 of the index choose the high side in x, y and z.
std::array<Vector3, 8> corners_of(const NavBox& box) {
  std::array<Vector3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3 side{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
    corners[i] = box.center + Quaternion::euler(0, box.yaw, 0) * scale(box.size, side);
    // Must come before the corners are used to size or fill the grid, where they are turned into
    // whole numbers.
    check(corners[i].is_finite(), "a box is not finite");
  }
  return corners;
}

class Baker {
 public:
  explicit Baker(const NavMeshSource& source) : source_(source), cell_(source.cell_size) {
    check(!source.floors.empty(), "it has no floor");
    // Phrased so that a NaN fails as well, since each comparison with one is false.
    check(cell_ > 0 && source.agent_radius >= 0 && source.agent_height > 0, "its sizes must be positive");
    // Recast keeps erosion distances, in half cells, and the clearance over a surface in 8 bits
    // each. The default sizes need only 4 and 16 cells.
    check(source.agent_radius / cell_ < 100 && source.agent_height / cell_ < 250, "its cells are too small");
    measure();
  }

  std::shared_ptr<NavMeshData> bake() {
    const auto open = owned<rcFreeCompactHeightfield>(rcAllocCompactHeightfield());
    const auto contours = owned<rcFreeContourSet>(rcAllocContourSet());
    const auto mesh = owned<rcFreePolyMesh>(rcAllocPolyMesh());
    find_open_ground(*open);
    // Each step reads what the one before left in `open`, so the order is fixed. Regions under 8
    // cells are dropped, and those under 400 are merged into a neighbour where possible.
    check(rcBuildDistanceField(&context_, *open) && rcBuildRegions(&context_, *open, 0, 8, 400) &&
              rcBuildContours(&context_, *open, kEdgeErrorCells, 0, *contours),
          "its outline is too intricate");
    check(contours->nconts > 0 && rcBuildPolyMesh(&context_, *contours, NavMeshData::kMaxCorners, *mesh) &&
              mesh->npolys > 0,
          "nothing is left to walk on");
    return to_data(*mesh);
  }

 private:
  void measure() {
    // Starts from a real floor, not from zero, or floors far from the origin would stretch the
    // bounds back to it.
    low_ = high_ = source_.floors.front().center;
    for (const NavBox& floor : source_.floors) {
      for (const Vector3 corner : corners_of(floor)) {
        rcVmin(&low_.x, &corner.x);
        rcVmax(&high_.x, &corner.x);
      }
    }
    high_.y += source_.agent_height;
    const Vector3 cells = (high_ - low_) / cell_;
    check(std::max({cells.x, cells.y, cells.z}) <= kMostCellsAcross, "its cells are too small");
  }

  void find_open_ground(rcCompactHeightfield& open) {
    const auto solid = owned<rcFreeHeightField>(rcAllocHeightfield());
    int width = 0, depth = 0;
    rcCalcGridSize(&low_.x, &high_.x, cell_, &width, &depth);
    // The size is rounded to whole cells, so a floor narrower than half a cell comes to none.
    check(width > 0 && depth > 0, "its floor has no area");
    check(rcCreateHeightfield(&context_, *solid, width, depth, &low_.x, &high_.x, cell_, cell_), "out of memory");
    for (const NavBox& floor : source_.floors) {
      const auto c = corners_of(floor);
      // Corners 2, 3, 6 and 7 have the y bit set: these two triangles are the top face, and the
      // sides are not drawn.
      rcRasterizeTriangle(&context_, &c[2].x, &c[6].x, &c[7].x, RC_WALKABLE_AREA, *solid);
      rcRasterizeTriangle(&context_, &c[2].x, &c[7].x, &c[3].x, RC_WALKABLE_AREA, *solid);
    }
    const int headroom = ceil_to_int(source_.agent_height / cell_);
    check(rcBuildCompactHeightfield(&context_, headroom, kClimbCells, *solid, open), "out of memory");
    // Obstacles go before the erosion, which then keeps the agent's radius from them as it does
    // from the floor's edges.
    for (const NavBox& obstacle : source_.obstacles) block(obstacle, open);
    check(rcErodeWalkableArea(&context_, ceil_to_int(source_.agent_radius / cell_), open), "out of memory");
  }

  // An obstacle also blocks the ground that it leaves no headroom over.
  void block(const NavBox& obstacle, rcCompactHeightfield& open) {
    const auto c = corners_of(obstacle);
    // The bottom corners in order around the box; 0, 1, 4, 5 would cross over itself.
    const std::array outline = {c[0], c[1], c[5], c[4]};
    rcMarkConvexPolyArea(&context_, &outline[0].x, 4, c[0].y - source_.agent_height, c[2].y, RC_NULL_AREA, open);
  }

  std::shared_ptr<NavMeshData> to_data(const rcPolyMesh& mesh) const {
    auto data = std::make_shared<NavMeshData>();
    // Recast puts a surface at the top of the cell that it lies in.
    data->origin = low_ + Vector3::down * cell_;
    data->cell_size = cell_;
    data->vertices.assign(mesh.verts, mesh.verts + std::ptrdiff_t{3} * mesh.nverts);
    for (std::ptrdiff_t i = 0; i < mesh.npolys; ++i) {
      // Each polygon takes 2 * nvp entries, its corners and then its neighbours, so with 6 corners
      // polygon 2 starts at 24. Only the corners are kept, up to the filler; NavMesh works out the
      // neighbours again on loading.
      const std::uint16_t* corners = mesh.polys + i * 2 * mesh.nvp;
      data->polygons.emplace_back(corners, std::find(corners, corners + mesh.nvp, RC_MESH_NULL_IDX));
    }
    return data;
  }

  const NavMeshSource& source_;
  float cell_;
  Vector3 low_, high_;
  rcContext context_{false};
};

}  // namespace

std::shared_ptr<NavMeshData> bake_nav_mesh(const NavMeshSource& source) { return Baker(source).bake(); }

std::string pack_nav_mesh(std::string_view source_json) {
  const auto data = bake_nav_mesh(parse_json(source_json).as<NavMeshSource>());
  ValueMap members = {{"class", "NavMeshData"}};
  for_each_field(*data, [&](std::string_view name, const auto& field) { members.emplace_back(name, to_value(field)); });
  return to_json(Value(std::move(members)));
}

}  // namespace kest::engine

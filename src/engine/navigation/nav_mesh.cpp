/*
 * Checks a baked mesh, links its polygons, gives it to Detour as a single tile and answers queries
 * on it. nearest() turns a world point into a Spot, from which raycast() and find_path() start; a
 * Spot means nothing to another mesh. The offset is taken off on the way into Detour and added
 * again on the way out. Path searches write to scratch memory inside `query_` although the methods
 * are const, so one NavMesh must not be searched from two threads at once.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/navigation/nav_mesh_data.h"

namespace kest::engine {
namespace {

// A route through more polygons than this is cut short, and the path then ends on the last one
// that fitted.
constexpr int kMostPathPolygons = 256;
constexpr int kMostPathCorners = 64;
// When a search runs out of nodes, Detour returns the route to the polygon it found closest to the
// goal.
constexpr int kSearchNodes = 2048;
constexpr std::size_t kMostPolygons = 0x7fff;  // Detour keeps the next bit for itself
// Fills unused corners and marks edges with no neighbour, so no vertex may have this number.
constexpr std::uint16_t kNone = 0xffff;
constexpr std::size_t kCorners = NavMeshData::kMaxCorners;
// Closer than this counts as the same place.
constexpr float kHair = 0.001f;

// The default filter passes a polygon with at least one flag set, which is why build_mesh() gives
// each the flag 1.
const dtQueryFilter& everywhere() {
  static const dtQueryFilter filter;
  return filter;
}

// Of the polygons that a query visits, the one nearest to a point.
class NearestPolygon final : public dtPolyQuery {
 public:
  NearestPolygon(const dtNavMeshQuery& query, Vector3 point) : query_(query), point_(point) {}

  // Detour may deliver the polygons in several batches, so the best so far is kept in members
  // between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    for (int i = 0; i < count; ++i) {
      Vector3 closest;
      if (dtStatusFailed(query_.closestPointOnPoly(polygons[i], &point_.x, &closest.x, nullptr))) continue;
      // Reference 0 is never a valid polygon and stands for none yet. On a tie the earlier one
      // stays.
      if (polygon != 0 && (closest - point_).sqr_length() >= (position - point_).sqr_length()) continue;
      polygon = polygons[i];
      position = closest;
    }
  }

  dtPolyRef polygon = 0;
  Vector3 position;

 private:
  const dtNavMeshQuery& query_;
  Vector3 point_;
};

void check(bool holds, const NavMeshData& data) {
  if (!holds) throw FormatError("the navigation mesh \"" + data.name + "\" is damaged");
}

// Clockwise, too. Straight corners are allowed.
bool is_convex(const std::vector<std::uint16_t>& polygon, const std::vector<std::uint16_t>& vertices) {
  // 64 bits, because a product of two differences can reach 65535 * 65535, too much for 32.
  const auto x = [&](std::size_t vertex) -> std::int64_t { return vertices[3 * vertex]; };
  const auto z = [&](std::size_t vertex) -> std::int64_t { return vertices[3 * vertex + 2]; };
  std::uint16_t from = polygon.back();
  for (const std::uint16_t to : polygon) {
    for (const std::uint16_t other : polygon) {
      // No corner may lie to the left of an edge. In (x, z), the square (0,0), (0,1), (1,1), (1,0)
      // passes; in reverse, the edge (0,0) to (1,0) has (1,1) on its left, as 1 * 1 > 0 * 1.
      // Testing all corners, not just the next, also catches outlines that cross themselves.
      if ((x(to) - x(from)) * (z(other) - z(from)) > (z(to) - z(from)) * (x(other) - x(from))) return false;
    }
    from = to;
  }
  return true;
}

// Detour trusts what it is given.
void validate(const NavMeshData& data) {
  const std::size_t vertex_count = data.vertices.size() / 3;
  check(data.origin.is_finite() && data.cell_size > 0 && data.cell_size < 100, data);
  check(data.vertices.size() % 3 == 0 && vertex_count < kNone, data);
  check(!data.polygons.empty() && data.polygons.size() <= kMostPolygons, data);
  for (const auto& polygon : data.polygons) {
    // The size is tested first because max needs a non-empty range, and the range of the numbers
    // before is_convex() looks them up.
    check(polygon.size() >= 3 && polygon.size() <= kCorners && std::ranges::max(polygon) < vertex_count, data);
    check(is_convex(polygon, data.vertices), data);
  }
}

// Detour's form: for each polygon its corners, then the polygon across each of its edges.
std::vector<std::uint16_t> link_polygons(const NavMeshData& data) {
  std::vector<std::uint16_t> table(data.polygons.size() * 2 * kCorners, kNone);
  std::map<std::pair<std::uint16_t, std::uint16_t>, std::size_t> edges;  // to their places in the table
  const auto polygon_at = [](std::size_t place) { return static_cast<std::uint16_t>(place / (2 * kCorners)); };
  for (std::size_t i = 0; i < data.polygons.size(); ++i) {
    const auto& corners = data.polygons[i];
    for (std::size_t j = 0; j < corners.size(); ++j) {
      // Each polygon has 12 entries, 6 corners and 6 neighbours. Edge 2 of polygon 1 is at 3 * 6 +
      // 2 = 20 and its corner at 14; polygon_at(20) gives 20 / 12 = 1.
      const std::size_t place = (2 * i + 1) * kCorners + j;
      const std::pair edge(corners[j], corners[(j + 1) % corners.size()]);
      table[place - kCorners] = corners[j];
      // Neighbours run along a shared edge in opposite directions, so the same direction twice
      // means that polygons overlap or repeat.
      check(edge.first != edge.second && edges.emplace(edge, place).second, data);
      // The twin is found when the second of the two polygons comes up, and both sides are then
      // filled in. An edge without one stays kNone, a wall.
      if (const auto twin = edges.find({edge.second, edge.first}); twin != edges.end()) {
        table[place] = polygon_at(twin->second);
        table[twin->second] = polygon_at(place);
      }
    }
  }
  return table;
}

Vector3 far_corner(const NavMeshData& data) {
  std::array<float, 3> cells{};
  for (std::size_t i = 0; i < data.vertices.size(); ++i) cells[i % 3] = std::max<float>(cells[i % 3], data.vertices[i]);
  return data.origin + Vector3{cells[0], cells[1], cells[2]} * data.cell_size;
}

std::shared_ptr<dtNavMesh> build_mesh(const NavMeshData& data) {
  validate(data);
  const auto polygons = link_polygons(data);
  const std::vector<std::uint16_t> flags(data.polygons.size(), 1);
  const std::vector<std::uint8_t> areas(data.polygons.size(), 0);
  const Vector3 high = far_corner(data);
  // Fields left at zero mean no detail mesh, no off-mesh links and no search tree. Detour copies
  // the arrays into the tile, so they need only live until this function returns.
  dtNavMeshCreateParams params{};
  params.verts = data.vertices.data();
  params.vertCount = static_cast<int>(data.vertices.size() / 3);
  params.polys = polygons.data();
  params.polyFlags = flags.data();
  params.polyAreas = areas.data();
  params.polyCount = static_cast<int>(data.polygons.size());
  params.nvp = NavMeshData::kMaxCorners;
  params.cs = params.ch = data.cell_size;
  dtVcopy(params.bmin, &data.origin.x);
  dtVcopy(params.bmax, &high.x);

  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  unsigned char* tile = nullptr;
  int size = 0;
  check(mesh && dtCreateNavMeshData(&params, &tile, &size), data);
  const bool taken = dtStatusSucceed(mesh->init(tile, size, DT_TILE_FREE_DATA));
  // The mesh owns the tile only once init() has succeeded; until then it must be freed here,
  // before check() throws.
  if (!taken) dtFree(tile);
  check(taken, data);
  return mesh;
}

}  // namespace

NavMesh::NavMesh(const NavMeshData& data, Vector3 offset)
    : offset_(offset),
      low_(data.origin + offset),
      high_(far_corner(data) + offset),
      mesh_(build_mesh(data)),
      query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  // The query keeps a plain pointer to the mesh. Both are on the heap, so a NavMesh can be moved
  // within a vector, and `query_`, declared last, is destroyed first.
  check(query_ && dtStatusSucceed(query_->init(mesh_.get(), kSearchNodes)), data);
}

Vector3 NavMesh::within_bounds(Vector3 point) const {
  return {clamp(point.x, low_.x, high_.x), clamp(point.y, low_.y, high_.y), clamp(point.z, low_.z, high_.z)};
}

// Arenas stand in a row along x, so the first test turns most of them away. Most points are over the mesh already,
// and a narrow search finds those.
std::optional<NavMesh::Spot> NavMesh::nearest(Vector3 point, float max_distance) const {
  if (point.x < low_.x - max_distance || point.x > high_.x + max_distance) return std::nullopt;
  const float gap = distance(point, within_bounds(point));
  // An infinite `max_distance` would let an infinite gap through the second test, hence the first.
  if (!std::isfinite(gap) || !(gap <= max_distance)) return std::nullopt;
  // The search box is centred within the bounds, from where no part of the mesh is further than
  // their diagonal. This also makes an infinite `max_distance` finite.
  const float reach = std::min(max_distance, distance(low_, high_));
  auto spot = search(point, {kHair, reach, kHair});
  // A point over the mesh keeps its x and z exactly, so a difference means that the narrow search
  // found nothing straight above or below.
  if (!spot || spot->position.flat() != point.flat()) spot = search(point, Vector3::one * reach);
  return spot && distance(spot->position, point) <= max_distance ? spot : std::nullopt;
}

std::optional<NavMesh::Spot> NavMesh::search(Vector3 point, Vector3 half_extents) const {
  const Vector3 local = point - offset_;
  // Detour turns the corners of the box into whole tile numbers, so they must stay near the mesh.
  const Vector3 center = within_bounds(point) - offset_;
  // Distances are measured from the true point, though the box is centred on the clamped one.
  NearestPolygon nearest(*query_, local);
  query_->queryPolygons(&center.x, &half_extents.x, &everywhere(), &nearest);
  if (nearest.polygon == 0) return std::nullopt;
  const bool is_over = (nearest.position - local).flat().sqr_length() < kHair * kHair;
  return Spot{nearest.polygon, is_over ? point.with_y(nearest.position.y + offset_.y) : nearest.position + offset_};
}

// In the mesh's frame, and a hair towards the middle of its polygon: rounding may have left it just outside.
Vector3 NavMesh::inside(const Spot& spot) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  // This call does not check the reference, so the spot must come from this mesh.
  mesh_->getTileAndPolyByRefUnsafe(spot.polygon, &tile, &polygon);
  const Vector3 given = spot.position - offset_;
  Vector3 middle, point;
  dtCalcPolyCenter(&middle.x, polygon->verts, polygon->vertCount, tile->verts);
  query_->closestPointOnPolyBoundary(spot.polygon, &given.x, &point.x);
  return move_towards(point, middle, kHair);
}

NavHit NavMesh::raycast(const Spot& from, Vector3 to) const {
  const Vector3 start = inside(from), end = to - offset_;
  if (!std::isfinite(distance(start, end))) return {from.position, true};
  dtRaycastHit hit{};
  if (dtStatusFailed(query_->raycast(from.polygon, &start.x, &end.x, &everywhere(), 0, &hit))) {
    return {from.position, true};
  }
  const Vector3 stop = lerp(start, end, hit.t);
  // Detour sets `t` to a huge value when it meets no wall. A wall within 0.002 of the target
  // counts as arrival, so that a target on the mesh's edge can be reached.
  if (hit.t >= 1 || (stop - end).flat().length() < 2 * kHair) return {to, false};
  return {stop + offset_, true};
}

void NavMesh::find_path(const Spot& from, Vector3 to, std::vector<Vector3>& corners) const {
  // A target off the mesh is replaced by the nearest point on it, however far.
  const auto goal = nearest(to, kInfinity);
  if (!goal) return;
  const Vector3 start = from.position - offset_, end = goal->position - offset_;
  std::array<dtPolyRef, kMostPathPolygons> polygons{};
  std::array<Vector3, kMostPathCorners> found;
  int count = 0;
  query_->findPath(from.polygon, goal->polygon, &start.x, &end.x, &everywhere(), polygons.data(), &count,
                   kMostPathPolygons);
  if (count == 0) return;
  // `count` goes in as the number of polygons and comes out as the number of corners. The first
  // corner is the start itself, which is why NavAgent heads for corner 1.
  query_->findStraightPath(&start.x, &end.x, polygons.data(), count, &found[0].x, nullptr, nullptr, &count,
                           kMostPathCorners);
  corners.reserve(kMostPathCorners);
  for (int i = 0; i < count; ++i) corners.push_back(checked_at(found, i) + offset_);
}

}  // namespace kest::engine

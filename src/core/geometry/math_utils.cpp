/*
 * Answers questions about points, segments and rectangles in the x-y plane and offers the answers
 * to the scripts. The rectangle functions work from the corners or the centre that the rectangle
 * reports, set at z = 0. Crossings are found in two steps: line_intersection_2D decides whether
 * two segments meet, and only then does get_intersection_point work out where. Nothing here keeps
 * state between calls.
 */
#include "core/geometry/math_utils.h"

#include <algorithm>

#include "base/describe.h"
#include "core/geometry/obb_rect.h"
#include "engine/platform/screen.h"

namespace kest {
namespace {

constexpr Vector2 kReferenceScreen{2340, 1080};

struct Edge {
  Vector3 from, to;
};

std::array<Edge, 4> edges_of(const ComponentOBBRect& rect) {
  const auto corner = rect.corners();
  // The corners come as +a+b, +a-b, -a+b, -a-b. Two that differ in one sign share an edge; the
  // pairs 0-3 and 1-2 differ in both and are the diagonals.
  return {{{corner[0], corner[1]}, {corner[0], corner[2]}, {corner[1], corner[3]}, {corner[2], corner[3]}}};
}

Vector3 centre_of(const ComponentOBBRect& rect) { return {rect.get_real_pos().x, rect.get_real_pos().y, 0}; }

bool has_no_area(const ComponentOBBRect& rect) { return rect.get_width() <= 0 || rect.get_height() <= 0; }

bool ranges_apart(float a1, float a2, float b1, float b2) {
  // The ends may come in either order. The comparison is strict, so 0 to 2 and 2 to 5 are not
  // apart.
  return std::max(b1, b2) < std::min(a1, a2) || std::max(a1, a2) < std::min(b1, b2);
}

bool on_same_side(Vector3 point1, Vector3 point2, Vector3 line1, Vector3 line2) {
  // The two cross products point the same way when the points are on one side of the line. A point
  // on the line gives 0, which does not count as the same side, so touching segments meet.
  return dot(cross(point1 - line2, line1 - line2), cross(point2 - line2, line1 - line2)) > 0;
}

}  // namespace

// For example, 1.23456 becomes 1234.56, then 1234, then 1.234.
float MathUtils::change_three_decimal(float value) { return static_cast<float>(truncate_to_int(value * 1000)) / 1000; }

float MathUtils::distance_2d_square(Vector3 pos1, Vector3 pos2) {
  return Vector2{pos1.x - pos2.x, pos1.y - pos2.y}.sqr_length();
}

float MathUtils::distance_2d_sqrt(Vector3 pos1, Vector3 pos2) { return std::sqrt(distance_2d_square(pos1, pos2)); }

float MathUtils::get_angle_from_pos(Vector3 pos1, Vector3 pos2) {
  return std::atan2(pos1.y - pos2.y, pos1.x - pos2.x) * kRadToDeg;
}

bool MathUtils::line_intersection_2D(Vector3 line_pos1, Vector3 line_pos2, Vector3 line2_pos1, Vector3 line2_pos2) {
  // The range tests are needed for segments on one line, where the side tests give 0 and would
  // report a meeting even across a gap.
  return !ranges_apart(line_pos1.x, line_pos2.x, line2_pos1.x, line2_pos2.x) &&
         !ranges_apart(line_pos1.y, line_pos2.y, line2_pos1.y, line2_pos2.y) &&
         !on_same_side(line_pos1, line_pos2, line2_pos1, line2_pos2) &&
         !on_same_side(line2_pos1, line2_pos2, line_pos1, line_pos2);
}

Vector3 MathUtils::get_intersection_point(Vector3 a, Vector3 a1, Vector3 b, Vector3 b1) {
  const float before = cross(b1 - b, a - b).length();
  const float after = cross(b1 - b, a1 - b).length();
  // The cross products grow with the distance of each end from the line, so distances of 1 and 3
  // put the crossing a quarter of the way along. At least one end must lie off the line, or there
  // is no ratio.
  return a + (a1 - a) * (before / (before + after));
}

Vector3 MathUtils::line_vertical_point_2D(Vector3 point, Vector3 line_pos1, Vector3 line_pos2) {
  const Vector3 to_point = point - line_pos1;
  const Vector3 along = (line_pos2 - line_pos1).normalized();
  // The foot is not held between the two ends. For the point (3, 4) and a line from (0, 0) to (10,
  // 0), the length 5 times the cosine 0.6 gives (3, 0).
  return line_pos1 + along * (dot(to_point.normalized(), along) * to_point.length());
}

Vector3 MathUtils::get_vertical_line(Vector3 dir, bool orientation) {
  const Vector3 clockwise{dir.y, -dir.x, 0};
  // The z of this cross product is -(x² + y²), so for a direction with any x or y the flag alone
  // decides. (1, 0) turns to (0, 1) with it and to (0, -1) without.
  return orientation && cross(dir, clockwise).z < 0 ? Vector3{-dir.y, dir.x, 0} : clockwise;
}

Vector3 MathUtils::Bezier2(float f, Vector3 p1, Vector3 p2, Vector3 p3) {
  const float g = 1 - f;
  // The weights add up to 1; at f = 0.5 they are 0.25, 0.5 and 0.25. f is not clamped.
  return p1 * (g * g) + p2 * ((f + f) * g) + p3 * (f * f);
}

Vector3 MathUtils::get_line_rect_point(const ComponentOBBRect& rect, Vector3 src_point, Vector3 tar_point) {
  Vector3 nearest;
  if (has_no_area(rect)) return nearest;
  float best = std::numeric_limits<float>::max();
  for (const Edge& edge : edges_of(rect)) {
    if (!line_intersection_2D(src_point, tar_point, edge.from, edge.to)) continue;
    const Vector3 crossing = get_intersection_point(src_point, tar_point, edge.from, edge.to);
    // An edge lying exactly along the segment yields 0/0, and a NaN distance fails this test, so
    // the other edges decide.
    if (const float away = distance(crossing, src_point); away < best) {
      best = away;
      nearest = crossing;
    }
  }
  return nearest;
}

Vector3 MathUtils::get_intersection_point(const ComponentOBBRect& rect, const ComponentOBBRect& other_rect) {
  if (has_no_area(rect)) return {};
  const Vector3 from = centre_of(rect);
  const Vector3 to = centre_of(other_rect);
  for (const Edge& edge : edges_of(rect)) {
    // A way that starts at the centre leaves the rectangle once, so the first edge it meets is
    // enough.
    if (line_intersection_2D(from, to, edge.from, edge.to)) return get_intersection_point(from, to, edge.from, edge.to);
  }
  return {};
}

float MathUtils::get_nearest_dis(const ComponentOBBRect& rect, Vector3 point) {
  const auto corners = rect.corners();
  float nearest = distance_2d_square(point, corners[0]);
  for (const Vector3 corner : corners) nearest = std::min(nearest, distance_2d_square(point, corner));
  return nearest;
}

bool MathUtils::enter_circle(const ComponentOBBRect& rect, Vector3 point, float squared_radius) {
  const auto corners = rect.corners();
  const Vector3 first = corners.front();
  const Vector3 last = corners.back();
  // The first and last corners are opposite, so between them they give both x sides and both y
  // sides of the box. The smaller gap on each axis leads to the box corner nearest to the point.
  const Vector2 to_corner{std::min(std::abs(first.x - point.x), std::abs(last.x - point.x)),
                          std::min(std::abs(first.y - point.y), std::abs(last.y - point.y))};
  if (to_corner.sqr_length() < squared_radius) return true;

  const float radius = std::sqrt(squared_radius);
  const Vector2 away{std::abs((first.x + last.x) * 0.5f - point.x), std::abs((first.y + last.y) * 0.5f - point.y)};
  const Vector2 half{std::abs(first.x - last.x) * 0.5f, std::abs(first.y - last.y) * 0.5f};
  // The box is widened by the radius along one axis at a time, as the corners were dealt with
  // above. With halves 2 and 1 and radius 1, a point 2.5 across and 0.5 up is inside: 2.5 < 3 and
  // 0.5 < 1.
  return (away.x < half.x + radius && away.y < half.y) || (away.y < half.y + radius && away.x < half.x);
}

bool MathUtils::is_point_in_rect(const ComponentOBBRect& rect, Vector3 point) {
  return distance_2d_sqrt(centre_of(rect), point) < rect.get_width() * 0.5f &&
         distance_2d_square(centre_of(rect), point) < rect.get_height() * 0.5f;
}

// A screen 1170 pixels wide gives 2. The size is read at each call, so a change of resolution
// takes effect at once.
float MathUtils::pixel_ratio_x() { return kReferenceScreen.x / static_cast<float>(engine::Screen::width()); }

float MathUtils::pixel_ratio_y() { return kReferenceScreen.y / static_cast<float>(engine::Screen::height()); }

void MathUtils::describe(Class<MathUtils>& c) {
  KEST_GETTERS(c, pixel_ratio_x, pixel_ratio_y);
  KEST_OPERATIONS(c, change_three_decimal, distance_2d_square, distance_2d_sqrt, get_angle_from_pos,
                  line_intersection_2D, line_vertical_point_2D, get_vertical_line, Bezier2, get_line_rect_point,
                  get_nearest_dis, enter_circle, is_point_in_rect);
  // The name has two overloads, so each is picked by its parameter types and registered by itself.
  c.operation("get_intersection_point", overload<Vector3, Vector3, Vector3, Vector3>(&get_intersection_point));
  c.operation("get_intersection_point",
              overload<const ComponentOBBRect&, const ComponentOBBRect&>(&get_intersection_point));
}

}  // namespace kest

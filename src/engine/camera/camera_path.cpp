/*
 * Finds points on a smooth curve through the waypoints and turns them into world positions.
 */
#include "engine/camera/camera_path.h"

#include "base/describe.h"
#include "engine/node.h"

namespace kest::engine {

// A Catmull-Rom spline.
Vector3 CameraPath::position_at(float along) const {
  if (waypoints.empty()) return node().position();
  const auto count = std::ssize(waypoints);
  const auto waypoint = [&](std::ptrdiff_t index) {
    // The second remainder wraps negative indices: with 4 waypoints, -1 becomes 3. An open path
    // repeats its end points instead.
    return checked_at(waypoints, loop ? (index % count + count) % count : clamp<std::ptrdiff_t>(index, 0, count - 1));
  };
  if (!loop) along = clamp(along, 0.0f, static_cast<float>(count - 1));
  const std::ptrdiff_t index = floor_to_int(along);
  const float t = along - std::floor(along);
  const Vector3 a = waypoint(index - 1), b = waypoint(index), c = waypoint(index + 1), d = waypoint(index + 2);
  // At t = 0 this gives b and at t = 1 it gives c, so neighbouring segments meet.
  return node().transform_point(b + (c - a + (2 * a - 5 * b + 4 * c - d + (3 * (b - c) + d - a) * t) * t) * (t / 2));
}

void CameraPath::describe(Class<CameraPath>& c) { KEST_OPERATIONS(c, position_at); }

}  // namespace kest::engine

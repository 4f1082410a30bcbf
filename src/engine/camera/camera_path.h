#pragma once

#include <vector>

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {

// A smooth line through waypoints, for scripts to move a camera along.
class CameraPath final : public Component {
 public:
  std::vector<Vector3> waypoints;  // in the node's frame
  bool loop = false;
  KEST_FIELDS(waypoints, loop);

  // In the world. `along` counts waypoints: 1.5 lies between the second and the third.
  Vector3 position_at(float along) const;

  static void describe(Class<CameraPath>& c);
};

}  // namespace kest::engine

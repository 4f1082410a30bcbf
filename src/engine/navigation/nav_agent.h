// Plans a walk over the navigation mesh. It moves nothing: its owner reads `velocity`, moves, and tells the agent where
// it has got to.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/navigation/navigation.h"

namespace kest::engine {

class NavAgent final : public Component {
 public:
  float radius = 0.5f;
  float speed = 1;
  bool stopped = false;  // keeps its path, but reports no velocity
  KEST_FIELDS(radius, speed, stopped);

  // The node's position until one is set.
  Vector3 position() const;
  void set_position(Vector3 position);

  // The path is ready when this returns. False if there is no mesh to walk on.
  bool set_destination(Vector3 destination);
  void clear_path();
  const std::vector<Vector3>& path() const { return corners_; }
  // Level, towards the next corner; zero when stopped, without a path, or at its end.
  Vector3 velocity() const;
  // A straight walk from the agent's position.
  NavHit raycast(Vector3 target) const { return Navigation::raycast(position(), target); }

  static void describe(Class<NavAgent>& c);

 private:
  void on_disable() override;
  void pass_corners();

  std::optional<Vector3> position_;
  std::vector<Vector3> corners_;
  std::size_t next_corner_ = 0;
};

}  // namespace kest::engine

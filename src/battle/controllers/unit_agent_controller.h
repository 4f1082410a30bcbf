// A fighter's view of the navigation mesh. The agent only finds paths: the unit moves itself.
#pragma once

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {
class NavAgent;
}

namespace kest {

class UnitAgentController : public engine::Component {
 public:
  // A walk has arrived this close to its point or body.
  static constexpr float stopDistance = 0.1f;

  void Initial();
  engine::NavAgent& GetAgent() const { return *agent_; }

  float radius() const;
  bool isStopped() const;
  void set_isStopped(bool stopped);
  // A path is ready as soon as it is asked for.
  bool pathPending() const { return false; }
  // Where the path leads next; zero when nowhere.
  Vector3 nextPositionDirection() const;
  void SetDestination(Vector3 destination);
  void SynchronizePosition(Vector3 nextPosition);

  bool PositionOnNavMesh(Vector3 position) const;
  // Keeps the height. With no mesh near it logs an error and gives the model's own position.
  Vector3 GetNearestPositionInNavMesh(Vector3 position) const;
  // Where a straight walk towards `targetPosition` ends.
  Vector3 Raycast(Vector3 targetPosition) const;

  static void describe(Class<UnitAgentController>& c);

 private:
  Handle<engine::NavAgent> agent_;
};

}  // namespace kest

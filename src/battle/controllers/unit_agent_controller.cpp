/*
 * Wraps the navigation agent on a fighter's node and adds two mesh queries that work without the
 * agent. `Initial` has to come first, because it finds the agent that the getters and steering
 * calls go through. A walk sets a destination, reads the direction to go next, and reports the
 * position reached with `SynchronizePosition`.
 */
#include "battle/controllers/unit_agent_controller.h"

#include "base/describe.h"
#include "base/format.h"
#include "battle/required_parts.h"
#include "engine/console.h"
#include "engine/navigation/nav_agent.h"

namespace kest {
namespace {

constexpr float kMeshSearchRadius = 30;

}  // namespace

void UnitAgentController::Initial() {
  agent_ = required_component<engine::NavAgent>(node());
  agent_->speed = 1;
  agent_->stopped = false;
  agent_->clear_path();
}

float UnitAgentController::radius() const { return agent_->radius; }
bool UnitAgentController::isStopped() const { return agent_->stopped; }
void UnitAgentController::set_isStopped(bool stopped) { agent_->stopped = stopped; }
Vector3 UnitAgentController::nextPositionDirection() const { return agent_->velocity().normalized(); }
void UnitAgentController::SetDestination(Vector3 destination) { agent_->set_destination(destination); }
void UnitAgentController::SynchronizePosition(Vector3 nextPosition) { agent_->set_position(nextPosition); }
Vector3 UnitAgentController::Raycast(Vector3 targetPosition) const { return agent_->raycast(targetPosition).position; }

bool UnitAgentController::PositionOnNavMesh(Vector3 position) const {
  // The ray runs from one unit above the point down to it; the point counts as on the mesh if
  // nothing blocks the ray.
  return !engine::Navigation::raycast(position + Vector3::up, position).blocked;
}

Vector3 UnitAgentController::GetNearestPositionInNavMesh(Vector3 position) const {
  const auto found = engine::Navigation::nearest_point(position.flat(), kMeshSearchRadius);
  // The search leaves the height out, so the caller's own is put back. A height that is infinite
  // or not a number takes the error path instead of getting into the result.
  if (found && std::isfinite(position.y)) return found->with_y(position.y);
  engine::Console::error(format_text("未找到点{0}的寻路网格,直接返回了原坐标,尝试把搜索半径调高一点?", position));
  return node().position();
}

void UnitAgentController::describe(Class<UnitAgentController>& c) {
  KEST_MEMBERS(c, stopDistance);
  KEST_GETTERS(c, radius, pathPending, nextPositionDirection);
  c.property("isStopped", &UnitAgentController::isStopped, &UnitAgentController::set_isStopped);
  KEST_OPERATIONS(c, Initial, GetAgent, SetDestination, SynchronizePosition, PositionOnNavMesh,
                  GetNearestPositionInNavMesh, Raycast);
}

}  // namespace kest

/*
 * Looks for a place where a unit can get clear of danger: a raycast gives the point that a walk
 * really reaches, and a point inside an enemy warning zone is refused.
 */
#include "skills/actions/escapes.h"

#include "battle/controllers/unit_agent_controller.h"
#include "engine/random.h"

namespace kest {

Vector3 source_of(const WarningZoneController& zone) {
  return zone.createrUnit ? zone.createrUnit->position() : zone.position();
}

std::optional<Vector3> safe_step(UnitController& unit, Vector3 offset) {
  const Vector3 end = unit.agentController->Raycast(unit.position() + offset);
  // Only the end is tested; the way there may cross a zone.
  return unit.IsInEnemyWarningZone(end) ? std::nullopt : std::optional(end);
}

std::optional<Vector3> safe_side_step(UnitController& unit, Quaternion facing, float length) {
  const auto right = safe_step(unit, facing * Vector3{length, 0, 0});
  const auto left = safe_step(unit, facing * Vector3{-length, 0, 0});
  if (right && left) return engine::Random::range(0, 2) == 0 ? right : left;
  return right ? right : left;
}

}  // namespace kest

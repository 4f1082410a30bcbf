/*
 * Looks for the spot around one unit that is farthest from an enemy, by casting rays in a circle
 * and comparing where they end.
 */
#include "core/geometry/utility.h"

#include <algorithm>

#include "base/describe.h"
#include "battle/controllers/unit_agent_controller.h"
#include "battle/unit/unit_controller.h"
#include "core/geometry/vector_extensions.h"

namespace kest {

Vector3 Utility::FindFarestPointFromEnemy(UnitController& originUnit, UnitController& enemy, float radius) {
  constexpr float kSamplesPerMetre = 6;
  // A radius of 5 gives 30 samples, 12 degrees apart.
  const int samples = round_to_int(radius * kSamplesPerMetre);
  Vector3 farthest = enemy.position();
  // With a radius too small for one sample, the answer is the enemy's own position.
  if (samples < 1) return farthest;

  // Bearings are whole degrees apart, so beyond 360 samples all are the same one.
  const int step = 360 / samples;
  float best = 0;
  for (int i = 0; i < std::min(samples, 360); ++i) {
    const Quaternion bearing = Quaternion::angle_axis(static_cast<float>(step * i), Vector3::up);
    const Vector3 target = Vector3Extension::Offset(originUnit.position(), {0, 0, radius}, bearing);
    const Vector3 hit = originUnit.agentController->Raycast(target);
    // Starting from 0, >= accepts the first hit even at no distance; on a tie the later bearing
    // wins.
    if (const float away = distance(enemy.position(), hit); away >= best) {
      best = away;
      farthest = hit;
    }
  }
  return farthest;
}

void Utility::describe(Class<Utility>& c) { KEST_OPERATIONS(c, RangeCheck, FindFarestPointFromEnemy); }

}  // namespace kest

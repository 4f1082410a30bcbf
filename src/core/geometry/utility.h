// The range test of skills, and the place to which a fighter retreats.
#pragma once

#include "base/math.h"

namespace kest {

class UnitController;

class Utility {
 public:
  // Both bounds count as inside. A maximum of 0 is no upper bound, and two bounds of 0 accept anything.
  static bool RangeCheck(float checkValue, float maxValue, float minValue) {
    if (minValue == 0 && maxValue == 0) return true;
    return checkValue >= minValue && (checkValue <= maxValue || maxValue == 0);
  }

  // Of the straight walks of length `radius` that the unit could take, the end that lies farthest from the enemy.
  static Vector3 FindFarestPointFromEnemy(UnitController& originUnit, UnitController& enemy, float radius);

  static void describe(Class<Utility>& c);
};

}  // namespace kest

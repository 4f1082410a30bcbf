/*
 * Copies the physics constants from the asset into statics, which stay zero until then; later
 * edits to the asset need another Initial.
 */
#include "battle/global_controller.h"

#include "base/describe.h"

namespace kest {

void GlobalController::Initial() const {
  const GlobalData& data = require(globalData);
  GROUND_FRICTION = data.GROUND_FRICTION;
  GRAVITY = data.GRAVITY;
  ULTRA_SKILL_EFFECT = data.ULTRA_SKILL_EFFECT;
}

void GlobalController::describe(Class<GlobalController>& c) {
  KEST_MEMBERS(c, GROUND_FRICTION, GRAVITY, ULTRA_SKILL_EFFECT);
  KEST_OPERATIONS(c, Initial);
}

}  // namespace kest

/*
 * Registers the base camera's host handle and its overridable hooks by name; the hooks have empty
 * bodies in the header.
 */
#include "battle/camera/battle_camera_base.h"

#include "base/describe.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/unit/unit_controller.h"

namespace kest {

void BattleCameraBase::describe(Class<BattleCameraBase>& c) {
  KEST_MEMBERS(c, RunningInstance);
  KEST_OPERATIONS(c, OnFightPause, OnFightResume, Shake, ActiveQTECam, DeactiveQTECam, EnterPreQTE, ExitPreQTE);
}

}  // namespace kest

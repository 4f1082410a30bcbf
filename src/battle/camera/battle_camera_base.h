// What skills, impacts and the fight manager may ask of a host's camera. Here all of it does nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"

namespace kest {

class BattleRunningInstanceBase;
class UnitController;

class BattleCameraBase : public engine::Behaviour {
 public:
  Handle<BattleRunningInstanceBase> RunningInstance;

  virtual void OnFightPause() {}
  virtual void OnFightResume() {}
  virtual void Shake(float /*intensity*/) {}
  // Opens the close-up camera on `creater` and gives the id of this opening.
  virtual std::uint64_t ActiveQTECam(std::string_view /*camAnim*/, float /*blendTime*/, UnitController& /*creater*/,
                                     float /*fov*/) {
    return 0;
  }
  // Closes that opening unless a later one has taken over; the id 0 closes any.
  virtual void DeactiveQTECam(float /*blendTime*/, std::uint64_t /*eventId*/) {}
  virtual void EnterPreQTE(float /*blend_time*/) {}
  virtual void ExitPreQTE(float /*blend_time*/) {}

  static void describe(Class<BattleCameraBase>& c);
};

}  // namespace kest

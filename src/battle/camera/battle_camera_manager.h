// A battle host's camera, on its output camera: it holds still while the fight is paused, shakes, and plays the
// quick-time camera, an animated close-up that rides on the unit that casts a cinematic skill.
#pragma once

#include "battle/camera/battle_camera_base.h"
#include "engine/node.h"

namespace kest::engine {
class Animator;
class CameraBrain;
class VirtualCamera;
}  // namespace kest::engine

namespace kest {

class BattleCameraManager : public BattleCameraBase {
 public:
  // Set in the scene. The close-up camera's parent is what rides on the unit.
  Handle<engine::CameraBrain> Brain;
  Handle<engine::Node> Exector;
  float QTEAmplitudeDecrease = 50;  // per second of game time

  Handle<engine::Node> QTECamRoot;
  Handle<engine::Animator> QTECamAnimator;
  Handle<engine::VirtualCamera> QTECam;
  Handle<UnitController> QTECamCreater;
  float QTECamTimeScale = -1;  // the followed unit's clock as the close-up last took it; -1 while none is open
  float QTENoiserAmplitude = 0;
  std::uint64_t CurEventId = 0;  // of the open close-up; 0 if there is none
  static inline std::uint64_t EventId = 0;

  // Takes up a new fight, forgetting how the last one in this scene ended.
  void serve(BattleRunningInstanceBase& host);

  void OnFightPause() override { set_running(false); }
  void OnFightResume() override { set_running(true); }
  // Of several shakes in one frame only the strongest counts.
  void Shake(float intensity) override;
  std::uint64_t ActiveQTECam(std::string_view camAnim, float blendTime, UnitController& creater, float fov) override;
  void DeactiveQTECam(float blendTime, std::uint64_t eventId) override;
  void BattleCullDistancesLayer() const;

  static void describe(Class<BattleCameraManager>& c);

 protected:
  void on_create() override;
  void on_update() override;
  void on_late_update() override;

 private:
  void set_running(bool running) const;
  void ride_on(const UnitController& unit);

  float strongest_shake_ = 0;  // of this frame
};

}  // namespace kest

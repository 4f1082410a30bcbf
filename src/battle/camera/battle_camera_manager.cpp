/*
 * Runs two separate effects through one Brain, shaking and the close-up. Shakes collect during a
 * frame, the late update adds the strongest to the amplitude, and on_update lets that fade and
 * hands it to the Brain. A close-up opens under a new id, follows its unit in on_update and is
 * closed with that id or with 0.
 */
#include "battle/camera/battle_camera_manager.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/time.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

constexpr float kBattleLayerCullDistance = 20;

}  // namespace

void BattleCameraManager::on_create() {
  QTECam = required_component<engine::VirtualCamera>(*Exector);
  QTECamAnimator = required_component<engine::Animator>(*Exector);
  QTECamRoot = require(Exector->parent());
  QTECamRoot->set_active(false);
}

void BattleCameraManager::serve(BattleRunningInstanceBase& host) {
  RunningInstance = host;
  // Finds the parts now if on_create has not run yet, as the calls below need them.
  if (!QTECamRoot) on_create();
  set_running(true);
  // Passing the Brain's own blend time leaves it unchanged, and 0 closes whichever opening is
  // left.
  DeactiveQTECam(Brain->blend_time, 0);
  Brain->noise_amplitude = QTENoiserAmplitude = strongest_shake_ = 0;
}

void BattleCameraManager::set_running(bool running) const {
  Brain->set_enabled(running);
  QTECamAnimator->set_enabled(running);
}

// A fight that nobody is watching saves up no shakes.
void BattleCameraManager::Shake(float intensity) {
  if (is_live()) strongest_shake_ = std::max(strongest_shake_, intensity);
}

// Shakes of successive frames add up: 2 still fading plus a new 5 makes 7. The exchange empties
// the store for the next frame.
void BattleCameraManager::on_late_update() { QTENoiserAmplitude += std::exchange(strongest_shake_, 0); }

void BattleCameraManager::on_update() {
  if (QTECamTimeScale != -1 && QTECamCreater) ride_on(*QTECamCreater);
  // With a decrease of 50 and frames of 0.02 seconds, the amplitude falls by 1 a frame. The max
  // makes the last step write exactly 0, after which the Brain is left alone.
  if (QTENoiserAmplitude > 0) {
    QTENoiserAmplitude = std::max(QTENoiserAmplitude - QTEAmplitudeDecrease * engine::Time::delta(), 0.0f);
    Brain->noise_amplitude = QTENoiserAmplitude;
  }
}

// The close-up slows and stops with the unit's clock.
void BattleCameraManager::ride_on(const UnitController& unit) {
  if (unit.timeScale->value != QTECamTimeScale) {
    QTECamTimeScale = unit.timeScale->value;
    QTECamAnimator->set_float("Speed", QTECamTimeScale);
  }
  QTECamRoot->set_rotation(unit.rotation());
  QTECamRoot->set_position(unit.position());
}

std::uint64_t BattleCameraManager::ActiveQTECam(std::string_view camAnim, float blendTime, UnitController& creater,
                                                float fov) {
  if (CurEventId != 0) Brain->force_update();
  // Counting up before use makes 1 the first id, which keeps 0 free to mean none.
  CurEventId = ++EventId;
  Brain->blend_time = blendTime;
  QTECamRoot->set_active(true);
  QTECamCreater = creater;
  // Makes ride_on see a changed scale and send the Speed again, which the last closing set to 1.
  QTECamTimeScale = -1;
  ride_on(creater);
  QTECam->field_of_view = fov;
  QTECamAnimator->play(camAnim);
  return CurEventId;
}

void BattleCameraManager::DeactiveQTECam(float blendTime, std::uint64_t eventId) {
  // If opening 4 was replaced by 5, a late call with 4 does nothing and 5 keeps running.
  if (eventId != 0 && eventId != CurEventId) return;
  Brain->blend_time = blendTime;
  QTECamAnimator->set_float("Speed", 1);
  QTECamRoot->set_active(false);
  QTECamCreater.reset();
  QTECamTimeScale = -1;
  CurEventId = 0;
}

void BattleCameraManager::BattleCullDistancesLayer() const {
  auto& distances = required_component<engine::Camera>(node()).layer_cull_distances;
  // Clears what the other layers had, so that Battle alone gets a distance.
  distances.fill(0);
  checked_at(distances, engine::Layers::index("Battle")) = kBattleLayerCullDistance;
}

void BattleCameraManager::describe(Class<BattleCameraManager>& c) {
  KEST_MEMBERS(c, Brain, Exector, QTEAmplitudeDecrease, QTENoiserAmplitude, EventId);
  KEST_READ_ONLY(c, QTECamRoot, QTECamAnimator, QTECam, QTECamCreater, QTECamTimeScale, CurEventId);
  KEST_OPERATIONS(c, BattleCullDistancesLayer);
}

}  // namespace kest

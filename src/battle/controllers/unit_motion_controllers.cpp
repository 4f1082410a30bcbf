/*
 * Moves or turns a fighter over time in three ways: a straight push, following a node, and a turn.
 * `Run` starts a motion and `OnUpdate`, called once per frame, advances it; its result tells
 * whether the motion was still at work in that frame. Positions are handed to the unit through
 * `nextPosition`, whereas rotations are set on the node directly.
 */
#include "battle/controllers/unit_motion_controllers.h"

#include "base/describe.h"
#include "battle/unit/unit_controller.h"
#include "core/kest_log.h"
#include "engine/time.h"

namespace kest {
namespace {

// Seconds; a motion no longer than this takes no time.
constexpr float kInstant = 0.01f;

}  // namespace

void UnitMotion::Initial(UnitController& unit) { unit_ = unit; }

bool UnitMotion::begin(float time) {
  // Marks the motion as running and tests the old value in one step. A refused `Run` therefore
  // changes neither the times nor the target of the motion under way.
  if (std::exchange(IsRunning, true)) return false;
  total_time_ = time_left_ = time;
  return true;
}

bool UnitMotion::tick() {
  time_left_ -= engine::Time::delta();
  return time_left_ > 0;
}

void UnitMotion::describe(Class<UnitMotion>& c) { KEST_OPERATIONS(c, Initial, Stop); }

bool UnitLinearMotionController::Run(Quaternion rotation, float distance, float time) {
  if (!begin(time)) return false;
  velocity_ = rotation.forward() * (distance / time);
  return true;
}

bool UnitLinearMotionController::OnUpdate() {
  if (!IsRunning) return false;
  IsRunning = tick();
  // The frame that uses up the time adds no step, though it still returns true.
  if (IsRunning) unit_->nextPosition += velocity_ * engine::Time::delta();
  return true;
}

void UnitLinearMotionController::describe(Class<UnitLinearMotionController>& c) { KEST_OPERATIONS(c, Run, OnUpdate); }

bool UnitFollowController::Run(engine::Node& follow_trans, float switch_time, bool is_sticky) {
  if (!begin(switch_time)) return false;
  followed_ = follow_trans;
  is_sticky_ = is_sticky;
  return true;
}

bool UnitFollowController::OnUpdate() {
  // The followed node may vanish during the motion; stopping here keeps the code below from using
  // an empty handle.
  if (!followed_) Stop();
  if (!IsRunning) return false;
  engine::Node& model = unit_->node();
  if (total_time_ > kInstant) {
    if (tick()) {
      // The blend starts from the present pose, not from the one at the start: with 0.3 of 0.4
      // seconds left, the model covers 0.25 of the gap that remains.
      const float part = (total_time_ - time_left_) / total_time_;
      unit_->nextPosition = lerp(model.position(), followed_->position(), part);
      model.set_rotation(slerp(model.rotation(), followed_->rotation(), part));
      return true;
    }
    IsRunning = is_sticky_;
    if (!IsRunning) return false;
    // A zero total skips the blend from the next frame on, so a sticky follower is set exactly
    // onto the node each time.
    total_time_ = 0;
  }
  unit_->nextPosition = followed_->position();
  model.set_rotation(followed_->rotation());
  return true;
}

void UnitFollowController::describe(Class<UnitFollowController>& c) { KEST_OPERATIONS(c, Run, OnUpdate); }

bool UnitLinearRotateController::Run(Quaternion dst_quaternion, float time, Action on_finish_callback) {
  const Quaternion from = unit_->rotation();
  if (!begin(time)) return false;
  if (time <= kInstant) KestLog::err_format("[UnitLinearRotateController](Run) time less than 0");
  from_ = from;
  to_ = dst_quaternion;
  on_finish_ = std::move(on_finish_callback);
  return true;
}

bool UnitLinearRotateController::OnUpdate() {
  if (!IsRunning) return false;
  IsRunning = tick();
  if (IsRunning) {
    // Blends from the fixed start: with 0.125 of 0.5 seconds left, the turn is 0.75 done.
    unit_->node().set_rotation(lerp(from_, to_, 1 - time_left_ / total_time_));
  } else if (const Action on_finish = std::exchange(on_finish_, {})) {
    // The motion is already marked as ended and the stored callback already taken out, so the
    // callback may call `Run` again without its new callback being lost.
    on_finish();
  }
  return true;
}

void UnitLinearRotateController::describe(Class<UnitLinearRotateController>& c) {
  c.operation("Run", &UnitLinearRotateController::Run).defaults(nullptr);
  KEST_OPERATIONS(c, OnUpdate);
}

}  // namespace kest

// The verbs that aim, turn and move the caster.
#include <algorithm>

#include "battle/controllers/unit_agent_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "battle/global_controller.h"
#include "core/geometry/utility.h"
#include "core/geometry/vector_extensions.h"
#include "skills/model/skill_script.h"

namespace kest {

// Both constants come from GlobalController, so the slides and jumps below use one set of physics
// values.
float SkillScript::gravity() { return GlobalController::GRAVITY; }
float SkillScript::friction() { return GlobalController::GROUND_FRICTION; }

Quaternion SkillScript::opposite(Quaternion rotation) { return QuaternionExtension::Opposite(rotation); }

Vector3 SkillScript::walkable(Vector3 place) const { return caster().agentController->Raycast(place); }

// Each place is first cut short to where the walk towards it stops, and the stop that is farther
// off wins. The result may therefore be neither of the two arguments. A tie goes to `first`.
Vector3 SkillScript::roomier(Vector3 first, Vector3 second) const {
  const Vector3 first_stop = walkable(first), second_stop = walkable(second);
  // On open ground rounding must not choose.
  if (first_stop == first && second_stop == second) return first;
  return distance_to(first_stop) >= distance_to(second_stop) ? first_stop : second_stop;
}

// Once the target is lost this falls back on the stored targetPosition, so a skill can still aim
// at the last place it recorded.
Vector3 SkillScript::target_now() { return need(target) ? target->position() : targetPosition; }

float SkillScript::gap_to_target() {
  return need(target) ? caster().GetHorizontalDistanceBetweenUnitsCollider(*target) : 0;
}

float SkillScript::contact_distance() {
  return need(target) ? caster().colliderController->radius() + target->colliderController->radius() : 0;
}

Vector3 SkillScript::retreat_point(float radius) {
  return need(target) ? Utility::FindFarestPointFromEnemy(caster(), *target, radius) : CasterPosition();
}

void SkillScript::aim_at(Vector3 place) {
  if (casting()) castRotation = look_level(CasterPosition(), place);
}

// The position is stored before aiming, which keeps the fallback of target_now fresh for later
// calls.
void SkillScript::aim_at_target() {
  targetPosition = target_now();
  aim_at(targetPosition);
}

void SkillScript::aim_at_nearest_enemy() {
  if (casting()) castRotation = caster().nearestEnemyRotation;
}

// The look runs from the retreat point towards the caster, so the cast points away from the place
// it backs off to. The distance is returned for the move that follows. Without a target the point
// is the caster's own position.
float SkillScript::aim_for_retreat(float radius) {
  const Vector3 place = retreat_point(radius);
  if (casting()) castRotation = look_level(place, CasterPosition());
  return distance_to(place);
}

void SkillScript::face(Quaternion rotation, std::optional<float> speed) {
  if (casting()) caster().FacingRotation(rotation, speed.value_or(caster().angularSpeed->value));
}

void SkillScript::face_point(Vector3 place, std::optional<float> speed) {
  if (casting()) caster().FacingPosition(place, speed.value_or(caster().angularSpeed->value));
}

// This follows the unit itself and leaves castRotation alone, whereas turn_to_target changes the
// aim as well.
void SkillScript::face_target() {
  if (casting()) caster().FacingUnit(target, caster().angularSpeed->value);
}

void SkillScript::turn_to(Vector3 place) {
  aim_at(place);
  face();
}

void SkillScript::turn_to_target() {
  aim_at_target();
  face();
}

void SkillScript::lock_aim(std::optional<float> speed) {
  if (need(target)) caster().LockAim(target->node(), speed.value_or(caster().angularSpeed->value));
}

void SkillScript::unlock_aim() {
  if (casting()) caster().UnlockAim();
}

// A negative length counts as 0, so it cannot turn the slide round.
void SkillScript::slide(float length, Quaternion direction) {
  if (casting()) caster().AddVelocityByDistance(direction, std::max(length, 0.0f), friction());
}

// A duration of 0 or less starts nothing here, whereas lunge still issues a move with 0.
void SkillScript::dash(float length, float duration, Quaternion direction) {
  if (casting() && duration > 0) caster().linearMotionController->Run(direction, length, duration);
}

void SkillScript::stop_dash() {
  if (casting()) caster().linearMotionController->Stop();
}

void SkillScript::lunge(float length, float duration, Quaternion direction) {
  if (!casting()) return;
  if (duration > 0) {
    caster().HorizontalLinearDecelerationMoveWithTime(direction, length, duration);
  } else {
    caster().HorizontalLinearMove(direction, 0);
  }
}

void SkillScript::jump(Leap leap, Quaternion direction) {
  if (!casting()) return;
  caster().AddVelocityParabolically(direction, leap.forward, leap.forward_slowing, leap.up, leap.up_slowing,
                                    leap.flying);
}

// Forward speed and slowing are chosen so that the caster comes to rest just as it lands, `length`
// away. With gravity 10, peak 5 and length 4, `up` is 10 and the flight lasts 2 seconds; `forward`
// is 4 and its slowing 2, which stops it after 2 seconds and 4 units.
void SkillScript::somersault(float length, float peak, Quaternion direction) {
  // The peak is a divisor below, so it gets a floor first; a peak of 0 would divide by zero.
  peak = std::max(peak, kLowestSomersault);
  jump({.forward = length * std::sqrt(gravity() / (2 * peak)),
        .forward_slowing = length * gravity() / (4 * peak),
        .up = std::sqrt(2 * peak * gravity()),
        .up_slowing = gravity()},
       direction);
}

void SkillScript::stop_flying() {
  if (casting()) caster().is_flying = false;
}

void SkillScript::stop_moving() {
  if (casting()) caster().ResetMove(true);
}

}  // namespace kest

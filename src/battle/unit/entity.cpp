/*
 * Gives a fight object its scaled clock, its turning and its aim lock. The Facing calls hand a
 * coroutine to start_turn, which stops the running turn first; the coroutine then takes one step a
 * frame through FaceTurning until that reports arrival. The aim lock runs apart from this, in
 * on_update and on unscaled time, so both can write the node's rotation in the same frame. The
 * gizmo calls only record a shape.
 */
#include "battle/unit/entity.h"

#include "base/describe.h"
#include "battle/fight_manager.h"
#include "battle/unit/unit_controller.h"
#include "engine/time.h"
#include "skills/stats/stats.h"

namespace kest {

Entity::Entity() : timeScale(std::make_shared<FloatStats>(1.0f, 0.0f, kMaxTimeScale)) {}

float Entity::delta_time() const { return engine::Time::delta() * timeScale->value; }

void Entity::on_update() { OnUpdateAim(); }

void Entity::FacingUnit(Handle<UnitController> target, float speed) {
  start_turn(FacingUnitCoroutine(std::move(target), speed));
}
void Entity::FacingPosition(Vector3 point, float speed) { start_turn(FacingPositionCoroutine(point, speed)); }
void Entity::FacingRotation(Quaternion facing, float speed) { start_turn(FacingDirectionCoroutine(facing, speed)); }
void Entity::FaceTurningStopPrevious() const { faceTurningCoroutine.stop(); }

// The old turn has to stop before its handle is overwritten; otherwise it would run on beside the
// new one, both setting the rotation.
void Entity::start_turn(Routine turn) {
  FaceTurningStopPrevious();
  start_routine(std::move(turn), faceTurningCoroutine);
}

bool Entity::FaceTurning(Quaternion facing, float speed) {
  // The false result keeps the calling coroutine looping, which sets the facing again each frame.
  // That is how speed 0 holds it.
  if (speed == 0) {
    node().set_rotation(facing);
    return false;
  }
  const float step = speed * delta_time();
  const Quaternion turned = rotate_towards(rotation(), facing, step);
  // Snaps once less than a step is left. At 360 degrees per second and 0.02 s the step is 7.2:
  // with 10 to go, 2.8 would remain, so the turn ends now. On a stopped clock the step is 0,
  // nothing is below it, and the turn waits.
  const bool reached = angle(turned, facing) < step;
  node().set_rotation(reached ? facing : turned);
  return reached;
}

// One step; true when there is nothing left to turn.
bool Entity::turn_towards(Vector3 point, float speed) {
  const Vector3 direction = (point - position()).flat();
  return direction.is_zero() || FaceTurning(Quaternion::look_rotation(direction), speed);
}

// The position is read anew each frame, so the turn follows a moving target, and it ends when the
// handle empties.
Routine Entity::FacingUnitCoroutine(Handle<UnitController> target, float speed) {
  while (target && !turn_towards(target->position(), speed)) co_await next_frame();
}

Routine Entity::FacingPositionCoroutine(Vector3 point, float speed) {
  while (!turn_towards(point, speed)) co_await next_frame();
}

Routine Entity::FacingDirectionCoroutine(Quaternion facing, float speed) {
  while (!FaceTurning(facing, speed)) co_await next_frame();
}

void Entity::LockAim(Handle<engine::Node> aim, float speed) {
  aimTransform = std::move(aim);
  isLockAim = true;
  angularSpeed = speed;
}

void Entity::UnlockAim() {
  aimTransform.reset();
  isLockAim = false;
}

// If the aim's node goes away the lock stays on but does nothing until LockAim names another.
void Entity::OnUpdateAim() {
  if (!isLockAim || !aimTransform) return;
  const Quaternion facing = Quaternion::look_rotation((aimTransform->position() - position()).flat());
  node().set_rotation(rotate_towards(rotation(), facing, engine::Time::delta() * angularSpeed));
}

void Entity::DrawGizmoCube(Vector3 centre, Quaternion castRotation, Vector3 size, std::optional<Color> color) {
  gizmoShape = GizmoShape::Cube;
  gizmoPosition = centre;
  gizmoRotation = castRotation;
  gizmoScale = size;
  gizmoColor = color;
}

// Rotation and scale keep the values of an earlier cube, so read the fields by gizmoShape.
void Entity::DrawGizmoSphere(Vector3 centre, float radius, std::optional<Color> color) {
  gizmoShape = GizmoShape::Sphere;
  gizmoPosition = centre;
  gizmoRadius = radius;
  gizmoColor = color;
}

void Entity::describe(Class<Entity>& c) {
  c.property("timeScale", [](const Entity& self) { return self.timeScale; });
  KEST_MEMBERS(c, fightManager, gizmoShape, gizmoPosition, gizmoRotation, gizmoRadius, gizmoScale, gizmoColor,
               isLockAim, angularSpeed, aimTransform);
  KEST_GETTERS(c, position, rotation);
  KEST_OPERATIONS(c, FacingUnit, FacingPosition, FacingRotation, FaceTurningStopPrevious, FaceTurning,
                  FacingUnitCoroutine, FacingPositionCoroutine, FacingDirectionCoroutine, LockAim, UnlockAim,
                  OnUpdateAim, DrawGizmoCube, DrawGizmoSphere, Clear, OnRemoveObj);
}

}  // namespace kest

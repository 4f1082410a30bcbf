// UnitController: velocity, friction and gravity, keeping bodies apart and on the navigation mesh.
#include <algorithm>
#include <cmath>

#include "battle/controllers/unit_agent_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/global_controller.h"
#include "battle/unit/unit_controller.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "skills/stats/stats.h"
#include "skills/zones/warning_zone.h"

namespace kest {
namespace {

// Metres beyond the stop distance within which an enemy counts as in melee range.
constexpr float kMeleeReach = 0.7f;
// Overlapping bodies part at this speed, and come to rest this part of the stop distance apart.
constexpr float kPartingSpeed = 10;
constexpr float kRestingGap = 0.3f;
// A unit heading within this many degrees of straight away from another is left to walk out by itself.
constexpr float kLeavingAngle = 60;
// Gives two bodies on the very same spot a direction to part in.
constexpr float kNudge = 0.01f;

// The capsule is laid around a position that is passed in, so a place can be tested before the
// body has moved there. The half axis reaches from the centre to either end point.
engine::Overlaps overlaps_at(const UnitColliderController& body, Vector3 position, Vector3 half_axis,
                             engine::LayerMask mask) {
  const Vector3 centre = position + body.center();
  return engine::Physics::overlap_capsule(centre - half_axis, centre + half_axis, body.radius(), mask);
}

}  // namespace

// The velocity is replaced, not added to, so of several moves started in one frame the last one
// wins. The is_flying flag is not touched.
void UnitController::launch(Vector3 velocity, float horizontal_deceleration, float vertical_deceleration) {
  // A time of 0 or a negative distance in a table would otherwise lose the unit for good.
  curVelocity = velocity.is_finite() ? velocity : Vector3::zero;
  horizontalDecceleration = horizontal_deceleration;
  verticalDecceleration = vertical_deceleration;
}

void UnitController::HorizontalLinearMove(Quaternion direction, float speed) {
  launch(direction.forward() * speed, 0, 0);
}

void UnitController::HorizontalLinearDecelerationMoveWithTime(Quaternion direction, float distance, float moveTime) {
  // This is the starting speed that a constant slowdown brings to rest over the distance in
  // moveTime: a distance of 6 in 2 s gives a speed of 6 and a deceleration of 3. A moveTime of 0
  // gives a velocity that is not finite, which launch turns into zero.
  const float speed = 2 * distance / moveTime;
  launch(direction.forward() * speed, speed / moveTime, 0);
}

void UnitController::AddVelocityByDistance(Quaternion direction, float distance, float deceleration) {
  // Follows from v² = 2·d·a: a distance of 4 at a deceleration of 2 gives a speed of 4. A negative
  // product has no real root, and launch then stores a zero velocity.
  launch(direction.forward() * std::sqrt(2 * distance * deceleration), deceleration, 0);
}

void UnitController::AddVelocityParabolically(Quaternion direction, float horizontalVelocity,
                                              float horizontalDeceleration, float verticalVelocity,
                                              float verticalDeceleration, bool flying) {
  // The vertical speed replaces whatever height part a tilted direction brings along.
  const Vector3 velocity = (direction.forward() * horizontalVelocity).with_y(verticalVelocity);
  launch(velocity, horizontalDeceleration, verticalDeceleration);
  is_flying = flying;
}

// With resetHeight the unit is put on the ground at once, so (3, 2, 5) becomes (3, 0, 5). Without
// it the unit keeps its height and is left to gravity.
void UnitController::ResetMove(bool resetHeight) {
  launch({}, GlobalController::GROUND_FRICTION, resetHeight ? 0 : GlobalController::GRAVITY);
  if (resetHeight) WarpPosition(nextPosition.flat());
}

// Setting nextPosition as well as the node matters, because PhysicsUpdate builds on nextPosition
// and would otherwise carry the unit back on the next frame. Neither collisions nor the navigation
// mesh are consulted.
void UnitController::WarpPosition(Vector3 destination) {
  nextPosition = destination;
  PositionUpdate();
}

// Only proposes a position: the velocity is updated first, then added to nextPosition, which the
// collision steps of on_update may still correct. The clamp at 0 stops friction from turning a
// slow unit round. Flying lifts friction but not gravity.
void UnitController::PhysicsUpdate() {
  const float step = delta_time();
  Vector3 level = curVelocity.flat();
  if (!is_flying)
    level = level.normalized() * std::max(0.0f, level.length() - GlobalController::GROUND_FRICTION * step);
  const float fall = position().y > 0 ? GlobalController::GRAVITY * step : 0;
  curVelocity = level.with_y(curVelocity.y - fall);
  nextPosition += curVelocity * step;
}

// Tests nextPosition, so an overlap is dealt with before the node moves. Each unit shifts only
// itself, and the flag on either of the two is enough to let them pass through each other.
void UnitController::UnitCollisionUpdate() {
  if (isIgnorUnitCollision->value) return;
  static const engine::LayerMask kUnits = engine::Layers::mask({"Unit"});
  const UnitColliderController& body = *colliderController;
  for (const engine::Collider* collider : overlaps_at(body, nextPosition, body.point1, kUnits)) {
    if (&collider->node() == &node()) continue;
    const auto* other = collider->node().get<UnitController>();
    if (other && other->initialized && !other->isIgnorUnitCollision->value) push_apart_from(*other);
  }
}

void UnitController::push_apart_from(const UnitController& other) {
  const Vector3 heading = curVelocity.flat();
  const Vector3 away = (nextPosition - other.position()).flat().normalized();
  // On the same spot there is no direction to part in, and away stays zero for the rest of this
  // call. The small step back gives a later call a direction to work with.
  if (away.is_zero()) nextPosition -= node().forward() * kNudge;
  // A unit heading 45 degrees off the way out keeps its velocity; one heading 90 degrees off loses
  // its horizontal speed below and is pushed.
  if (!heading.is_zero() && angle(heading, away) <= kLeavingAngle) return;

  curVelocity.x = curVelocity.z = 0;
  nextPosition += away * (kPartingSpeed * engine::Time::delta());
  const float contact = colliderController->radius() + other.colliderController->radius();
  // With radii of 0.5 each, contact is 1. Bodies 0.95 apart in a frame of 0.02 s part by 0.2 to
  // 1.15, which is past contact, so the unit is set at 1 plus the resting gap. From 0.5 they reach
  // only 0.7 and need further frames.
  if ((nextPosition - other.position()).flat().length() > contact) {
    const float spacing = contact + UnitAgentController::stopDistance * kRestingGap;
    nextPosition = (other.position() + away * spacing).with_y(nextPosition.y);
  }
}

void UnitController::GroundCollisionUpdate() {
  if (nextPosition.y < 0) {
    nextPosition.y = 0;
    // Only a fall is stopped: -4 becomes 0, while an upward 3 is kept so that a launch from the
    // ground is not lost.
    curVelocity.y = std::max(0.0f, curVelocity.y);
  }
  // Comes after the push from other units, so a unit shoved off the mesh is brought back before
  // PositionUpdate.
  nextPosition = agentController->GetNearestPositionInNavMesh(nextPosition);
}

void UnitController::PositionUpdate() {
  node().set_position(nextPosition);
  agentController->SynchronizePosition(nextPosition);
}

// Height is ignored, and the result is negative for overlapping bodies: centres 0.8 apart with
// radii of 0.5 each give -0.2.
float UnitController::GetHorizontalDistanceBetweenUnitsCollider(const UnitController& targetUnit) const {
  const float between_centres = (position() - targetUnit.position()).flat().length();
  return between_centres - colliderController->radius() - targetUnit.colliderController->radius();
}

void UnitController::measure_nearest_enemy(const UnitController& enemy) {
  nearestEnemyDistance = GetHorizontalDistanceBetweenUnitsCollider(enemy);
  // Only ever raises the flag, so measuring several enemies in turn keeps a hit found earlier.
  // Clearing it is left to others, such as forget_previous_fighter.
  if (nearestEnemyDistance <= UnitAgentController::stopDistance + kMeleeReach) nearestEnemyInMeleeRange = true;
}

// Returns the first zone that fits, which need not be the one that strikes soonest, or null if
// none does. Zones of the unit's own camp are passed over.
WarningZoneController* UnitController::IsInEnemyWarningZone(Vector3 checkPosition,
                                                            const WarningZoneParameter* parameter) {
  static const engine::LayerMask kZones = engine::Layers::mask({"WarningZone"});
  const auto asked = parameter ? *parameter : WarningZoneParameter{.checkUnit = true, .checkProjectile = true};
  const UnitColliderController& body = *colliderController;
  for (const engine::Collider* collider : overlaps_at(body, checkPosition, {0, body.height() / 2, 0}, kZones)) {
    WarningZoneController* zone = WarningZoneController::colliderToWarningZone(*collider);
    if (!zone || zone->Camp() == camp) continue;
    // A zone that does not say which kind it is counts as a unit's zone.
    const bool kind_is_asked = zone->isProjectileWarningZone.value_or(false) ? asked.checkProjectile : asked.checkUnit;
    if (kind_is_asked && zone->GetEstimatedTimeOfImpact(*this) <= asked.warningTimeCountDown) return zone;
  }
  return nullptr;
}

}  // namespace kest

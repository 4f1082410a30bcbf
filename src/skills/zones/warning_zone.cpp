/*
 * Keeps a box or a capsule where an attack will land, stretches it forward by the predicted
 * travel, and counts down to the hit. A kind's set-up fills in creator, clock and times, places
 * the node and then calls BaseInitial, which fetches the colliders. Choosing the box or the
 * capsule comes after that, since it writes to them. Each update measures speed, resizes, counts
 * down, and dismisses the zone once its life is spent. One kind recomputes its place from the
 * caster, while the other hangs its node under a projectile's.
 */
#include "skills/zones/warning_zone.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/unit/unit_controller.h"
#include "engine/layers.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "skills/model/fight_services.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/stats/stats.h"

namespace kest {

WarningZoneController* WarningZoneController::colliderToWarningZone(const engine::Collider& collider) {
  auto* zone = collider.node().get<WarningZoneController>();
  return zone && !zone->dismissed_ ? zone : nullptr;
}

int WarningZoneController::Camp() const { return createrUnit ? createrUnit->camp : camp_at_start_; }

// Measures along the forward axis only, from the front face to the unit's nearer edge. With the
// unit 10 ahead, a depth of 4, a radius of 1 and a speed of 7, that is (10 - 2 - 1) / 7 = 1 second
// plus the delay. The unstretched size is used because the collider's own length already contains
// predicted travel.
float WarningZoneController::GetEstimatedTimeOfImpact(const UnitController& unit) const {
  // A zone that does not move has no travel time to add, and the division below would be by zero.
  if (forwardSpeed == 0) return inRangeImpactDelay;
  const Vector3 centre = position() + rotation() * colliderOriginCenter;
  const float along = dot(unit.position() - centre, node().forward());
  return (along - colliderOriginSize.z / 2 - unit.colliderController->radius()) / forwardSpeed + inRangeImpactDelay;
}

void WarningZoneController::BaseInitial() {
  node().layer = engine::Layers::index("WarningZone");
  boxCollider = node().get_or_add<engine::BoxCollider>();
  capsuleCollider = node().get_or_add<engine::CapsuleCollider>();
  capsuleCollider->axis = engine::Axis::Z;
  // Camp reads the creator here, so createrUnit must be set before BaseInitial runs.
  camp_at_start_ = Camp();
  // The node must already be in place, or the first measured speed would include the jump to its
  // starting point.
  lastFramePosition = position();
  // Without an earlier speed the first update yields no acceleration, and ResizeCollider then
  // leaves the volume unstretched.
  lastFrameForwardSpeed.reset();
  acceleration.reset();
}

void WarningZoneController::InitialBoxCollider(Vector3 center, Vector3 size) {
  colliderOriginSize = size;
  use_collider(true, center);
}

void WarningZoneController::InitialCapsuleCollider(Vector3 center, float radius) {
  capsuleCollider->radius = colliderOriginRadius = radius;
  use_collider(false, center);
}

void WarningZoneController::use_collider(bool box, Vector3 center) {
  colliderOriginCenter = center;
  // The measures are written before the collider is switched on, so it does not become active with
  // those of an earlier use.
  ResizeCollider();
  boxCollider->set_enabled(box);
  capsuleCollider->set_enabled(!box);
}

void WarningZoneController::dismiss() {
  // Later calls return here, so the node is destroyed once. The null checks below allow a
  // dismissal before BaseInitial has fetched the colliders.
  if (std::exchange(dismissed_, true)) return;
  if (boxCollider) boxCollider->set_enabled(false);
  if (capsuleCollider) capsuleCollider->set_enabled(false);
  node().destroy();
}

void WarningZoneController::on_update() {
  if (dismissed_ || !boxCollider) return;
  // Speed comes before size because the stretch is computed from the speed and acceleration of
  // this same step.
  RecalculateSpeed();
  ResizeCollider();
  // A count-down that overshoots reads negative for one step.
  inRangeImpactDelay = inRangeImpactDelay > 0 ? inRangeImpactDelay - delta_time() : 0;
  // The life is tested before it is reduced, so the zone goes one step after reaching 0: a life of
  // 0.5 with a step of 0.5 lasts through this update and ends in the next.
  if (impactLifeTime > 0) {
    impactLifeTime -= delta_time();
  } else {
    dismiss();
  }
}

void WarningZoneController::RecalculateSpeed() {
  // A frame without elapsed time keeps the old speed and acceleration instead of dividing by zero.
  // Otherwise, moving 0.5 in 0.1 seconds gives a speed of 5, and after a speed of 4 an
  // acceleration of 10.
  if (const float delta = engine::Time::delta(); delta != 0) {
    forwardSpeed = dot(position() - lastFramePosition, node().forward()) / delta;
    if (lastFrameForwardSpeed) acceleration = (forwardSpeed - *lastFrameForwardSpeed) / delta;
  }
  lastFramePosition = position();
  lastFrameForwardSpeed = forwardSpeed;
}

// The back face stays where it is.
void WarningZoneController::ResizeCollider() {
  // Looks one second ahead at most, or less if the life ends sooner. Half a second at speed 4 and
  // acceleration 2 gives 0.25 + 2 = 2.25 of stretch, and the centre moves forward by half of that.
  // Predicted backward travel counts as 0.
  const float ahead = clamp01(impactLifeTime);
  const float stretch = acceleration ? std::max(0.0f, ahead * ahead * *acceleration / 2 + ahead * forwardSpeed) : 0;
  boxCollider->center = capsuleCollider->center = colliderOriginCenter + Vector3{0, 0, stretch / 2};
  boxCollider->size = colliderOriginSize + Vector3{0, 0, stretch};
  capsuleCollider->height = stretch;
}

void WarningZoneController::describe(Class<WarningZoneController>& c) {
  KEST_MEMBERS(c, createrUnit, fightEntityAttachTo, isProjectileWarningZone, projectileData, impactLifeTime,
               inRangeImpactDelay);
  KEST_READ_ONLY(c, forwardSpeed, acceleration, colliderOriginCenter, colliderOriginSize, colliderOriginRadius,
                 boxCollider, capsuleCollider);
  KEST_GETTERS(c, Camp);
  KEST_OPERATIONS(c, colliderToWarningZone, GetEstimatedTimeOfImpact, BaseInitial, InitialBoxCollider,
                  InitialCapsuleCollider);
}

void FollowUnitWarningZone::InitialFollowUnitWarningZone(UnitController& creater, Vector3 zoneOffset,
                                                         Quaternion zoneCastRotation, Quaternion colliderRotation,
                                                         float initialDamageDlay, std::optional<bool> isProjectileZone,
                                                         std::shared_ptr<ProjectileData> data) {
  createrUnit = creater;
  fightEntityAttachTo = creater;
  fightManager = creater.fightManager;
  timeScale = creater.timeScale;
  projectileData = std::move(data);
  isProjectileWarningZone = isProjectileZone;
  offset = zoneOffset;
  castRotation = zoneCastRotation;
  impactLifeTime = inRangeImpactDelay = initialDamageDlay;
  // Skills that pass their cast rotation for both get its yaw twice, and their rows are tuned to that.
  node().set_rotation(colliderRotation * castRotation);
  // Needs the creator, offset and cast rotation set above, and must precede BaseInitial, which
  // records this position as the start of the speed measurement.
  reposition();
  BaseInitial();
}

void FollowUnitWarningZone::on_update() {
  // A cleared unit's clock may stand still for good, as it does in a frame lock.
  if (clock_is_borrowed_ && !is_in_fight(createrUnit)) {
    // The borrowed clock belongs to the caster too, so it is replaced, not written to. The new one
    // runs at rate 1 and lets the countdown finish.
    timeScale = std::make_shared<FloatStats>(1, 0, 1);
    clock_is_borrowed_ = false;
  }
  // Moving first lets the base update measure this step's travel.
  reposition();
  WarningZoneController::on_update();
}

void FollowUnitWarningZone::reposition() {
  // Once the creator is gone the zone stays at its last place. Only the position follows the
  // caster; the rotation is fixed at set-up.
  if (createrUnit) node().set_position(createrUnit->position() + castRotation * offset);
}

void FollowUnitWarningZone::describe(Class<FollowUnitWarningZone>& c) {
  KEST_OPERATIONS(c, InitialFollowUnitWarningZone);
}

void AttachToProjectileWarningZone::InitialAttachToProjectileWarningZone(ProjectileData& data,
                                                                         float projectileLifeTime) {
  ProjectileController& carrier = *data.projectile;
  createrUnit = data.Creater;
  fightEntityAttachTo = carrier;
  fightManager = carrier.fightManager;
  timeScale = carrier.timeScale;
  projectileData = share(data);
  isProjectileWarningZone = true;
  // A projectile hits on arrival, so the estimate consists of travel time alone.
  inRangeImpactDelay = 0;
  impactLifeTime = projectileLifeTime;
  node().set_parent(&carrier.node());
  // Zeroed after the parent is set, so the pose is relative to the projectile, which from then on
  // carries the zone along without a reposition step.
  node().local_position = Vector3::zero;
  node().local_rotation = Quaternion::identity;
  BaseInitial();
}

void AttachToProjectileWarningZone::describe(Class<AttachToProjectileWarningZone>& c) {
  KEST_OPERATIONS(c, InitialAttachToProjectileWarningZone);
}

}  // namespace kest

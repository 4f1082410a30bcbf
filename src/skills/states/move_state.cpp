/*
 * Walks a unit to a point or up to another unit. Init sends the agent its goal; each OnUpdate then
 * tests for arrival, takes the agent's direction, raises the speed, bends the heading round
 * hostile projectiles and stores the next position. Arrival switches the unit to Idle, and leave
 * then halts the agent. A change from one Move to another counts as a single walk, so both entry
 * and exit skip their work for it.
 */
#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/controllers/unit_agent_controller.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/fight_manager.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "skills/model/fight_services.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

bool is_move(const State* state) { return dynamic_cast<const Move*>(state) != nullptr; }

bool must_avoid(const UnitController& walker, const ProjectileController* projectile) {
  return projectile && walker.IsEnemy(*projectile) && projectile->projectileData &&
         projectile->projectileData->isAvoidWhileMove;
}

// Sideways from the projectile, and the stronger the nearer it is.
Vector3 push_from(const ProjectileController& projectile, Vector3 position, Vector3 heading) {
  // With heading (0, 0, 1), the unit at the origin and a projectile at (-2, 0, 5), away is (2, 0,
  // -5) and side is (1, 0, 0). The dot product is 2, so the push goes towards +x, away from the
  // projectile.
  const Vector3 away = position - projectile.position();
  const Vector3 side = Quaternion::euler(0, 90, 0) * heading;
  Vector3 lateral = (side * dot(away, side)).normalized();
  // A projectile straight ahead has no sideways part to push along. The sign of a random number
  // then picks one of its two sides; the size of that number does not matter.
  if (lateral.flat().is_zero()) {
    lateral = projectile.node().right() * std::copysign(1.0f, engine::Random::range(-0.001f, 0.001f));
  }
  // The weight falls with the square: at distance 10 it is 0.5, which gives a push of 0.25, and
  // from 20 on it is 0.
  const float weight = std::max(0.0f, 1 - away.length() / Move::affectMaxDistance);
  return lateral * weight * weight;
}

}  // namespace

void Move::Init(UnitController& owner, Vector3 point) {
  Init(owner);
  moveMode = MoveMode::ToPosition;
  destination = point;
  targetUnit.reset();
  owner.agentController->SetDestination(point);
  owner.nearestEnemyInMeleeRange = false;
}

void Move::Init(UnitController& owner, UnitController& target) {
  // The path leads to the nearest enemy, whoever is named as the target.
  const Vector3 goal = owner.nearestEnemy ? owner.nearestEnemy->position() : target.position();
  // This call sets ToPosition and clears targetUnit, so the mode and the target must be set after
  // it.
  Init(owner, goal);
  moveMode = MoveMode::ToUnit;
  targetUnit = target;
  const float spacing =
      owner.agentController->radius() + target.agentController->radius() + UnitAgentController::stopDistance;
  destination = goal + (owner.position() - target.position()).normalized() * spacing;
}

Routine Move::OnStart(Handle<State> lastState) {
  BaseOnStart();
  unit->weaponController->UseUnitWeapon();
  // A walk that is only redirected keeps its speed and its clip, and posts no second OnMoveStart.
  if (is_move(lastState.get())) co_return;
  unit->agentController->set_isStopped(false);
  unit->ResetMove(true);
  unit->curMoveSpeed = 0;
  unit->PlayAni("run");
  post_to(*unit, XEvent::OnMoveStart);
}

bool Move::has_arrived() const {
  if (moveMode == MoveMode::ToPosition) return !CheckMoveToPositionCondition(*unit, destination);
  // A target that is gone or out of the fight counts as reached, which ends the walk. This test
  // also comes first so that the handle is not dereferenced when empty.
  return !is_in_fight(targetUnit) || !CheckMoveToUnitCondition(*unit, *targetUnit);
}

void Move::OnUpdate() {
  UnitController& walker = *unit;
  if (has_arrived()) return walker.Idle();
  Vector3 heading = walker.agentController->nextPositionDirection();
  // Without a direction from the agent the unit waits in this state and its speed stays as it is.
  if (heading.is_zero()) return;

  const float delta = walker.delta_time();
  walker.curMoveSpeed =
      clamp(walker.curMoveSpeed + walker.moveAcceleration->value * delta, 0.0f, walker.maxMoveSpeed->value);
  if (walker.isDodgeProjectile->value) heading = steer_round_projectiles(heading);
  const Vector3 velocity = heading * walker.curMoveSpeed;
  if (velocity.is_zero()) return;

  // Only the wanted position is stored here; the node is turned below but not moved. At speed 4
  // and a step of 0.05 seconds a heading of length 1 gives 0.2.
  walker.nextPosition = walker.position() + velocity * delta;
  const Quaternion facing = Quaternion::look_rotation(heading);
  walker.node().set_rotation(rotate_towards(walker.rotation(), facing, walker.angularSpeed->value * delta));
  post_to(walker, XEvent::OnMoveUpdate);
  post_to(walker, XEvent::OnMoveDistance, walker.curMoveSpeed * delta);
}

Vector3 Move::steer_round_projectiles(Vector3 planned) const {
  const UnitController& walker = *unit;
  const Vector3 position = walker.position();
  const Quaternion orientation = Quaternion::look_rotation(planned);
  // The half extents are (1.5, 2.5, 10). Moving the centre 10 ahead makes the box start at the
  // unit and reach 20 in front of it, with nothing searched behind.
  const Vector3 half_area = projectileAvoidanceCheckArea / 2;
  const Vector3 centre = position + orientation * Vector3{0, 0, half_area.z};

  // The plan weighs 0.2 at full speed and 0.1 at half speed, so a projectile pushing with 0.25
  // outweighs it.
  Vector3 steer = planned * (walker.curMoveSpeed / walker.maxMoveSpeed->value) * destinationPriority;
  bool threatened = false;
  for (const engine::Collider* collider : engine::Physics::overlap_box(centre, half_area, orientation)) {
    const ProjectileController* projectile = walker.fightManager->projectile_of(*collider);
    if (!must_avoid(walker, projectile)) continue;
    threatened = true;
    steer += push_from(*projectile, position, planned);
  }
  // With no threat the planned heading is returned as it came, not the scaled sum.
  if (!threatened) return planned;
  const Vector3 steered = steer.normalized().flat();
  const Vector3 next = position + steered * walker.curMoveSpeed * walker.delta_time();
  // Dodging must not lead off the navigation mesh; if the next step would, the unit keeps to the
  // plan.
  return walker.agentController->PositionOnNavMesh(next) ? steered : planned;
}

void Move::leave(const State* nextState) {
  // A null next state is not a Move, so clearing the unit also stops the agent.
  if (is_move(nextState)) return;
  unit->agentController->set_isStopped(true);
  unit->horizontalDecceleration = unit->moveAcceleration->value;
  post_to(*unit, XEvent::OnMoveStop);
}

// Measures the gap between the two colliders, while the check for a point measures from the unit's
// position.
bool Move::CheckMoveToUnitCondition(const UnitController& moveUnit, const UnitController& target) {
  return moveUnit.GetHorizontalDistanceBetweenUnitsCollider(target) > UnitAgentController::stopDistance;
}

bool Move::CheckMoveToPositionCondition(const UnitController& moveUnit, Vector3 point) {
  return distance(moveUnit.position(), point) > UnitAgentController::stopDistance;
}

void Move::describe(Class<Move>& c) {
  KEST_MEMBERS(c, destinationPriority, affectMaxDistance, projectileAvoidanceCheckArea);
  KEST_READ_ONLY(c, moveMode, destination, targetUnit);
  KEST_OPERATIONS(c, CheckMoveToUnitCondition, CheckMoveToPositionCondition);
}

}  // namespace kest

/*
 * Adds to Entity what a combatant needs: telling friend from foe, freezing on a hit and finding
 * the closest living enemy. FrameLock puts one modifier on the time scale and sets a timer, which
 * on_update counts down before it takes the modifier off. FindNearestEnemyUnit scans the fight
 * manager's units and keeps its result in the nearestEnemy fields, leaving the stored distance to
 * a virtual method.
 */
#include "battle/unit/fight_entity.h"

#include <algorithm>

#include "base/describe.h"
#include "battle/camps.h"
#include "battle/fight_manager.h"
#include "battle/unit/unit_controller.h"
#include "engine/time.h"
#include "skills/model/skill_data.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

// Outweighs every other modifier, so that the time scale rests on its minimum.
constexpr float kFreeze = -999;

}  // namespace

bool FightEntity::IsEnemy() const { return camp != kOwnCamp; }

float FightEntity::DistanceToFightingEntity(const FightEntity& target) const {
  return distance(position(), target.position());
}

void FightEntity::FrameLock(float frameLockTime, ISkillImpacter* impacter) {
  if (frameLockTime == 0 || isDead) return;
  const bool was_running = !frameLockTimer;
  frameLockTimer = std::max(frameLockTimer.value_or(0), frameLockTime);
  // Added only when a freeze begins, to match the single RemoveModify at its end. A second hit
  // just raises the timer: 0.1 s left and a new 0.3 give 0.3, a new 0.05 changes nothing.
  if (was_running) timeScale->Add(kFreeze, *this);
  // The caster's call passes no impacter, so the freeze spreads no further.
  if (dynamic_cast<SkillData*>(impacter) && impacter->Creater) impacter->Creater->FrameLock(frameLockTime);
}

void FightEntity::on_update() {
  Entity::on_update();
  if (!frameLockTimer) return;
  // Counted on engine time, because the entity's own clock stands still during the freeze and
  // would never run the timer out.
  if (*frameLockTimer > 0) {
    *frameLockTimer -= engine::Time::delta();
  } else {
    frameLockTimer.reset();
    timeScale->RemoveModify(*this);
  }
}

UnitController* FightEntity::FindNearestEnemyUnit() {
  UnitController* nearest = nullptr;
  float least = kInfinity;
  for (const Handle<UnitController>& unit : fightManager->all_units) {
    if (!unit || unit->isDead || !IsEnemy(*unit)) continue;
    if (const float away = DistanceToFightingEntity(*unit); away < least) {
      least = away;
      nearest = unit.get();
    }
  }
  nearestEnemy = nearest;
  // With no enemy, the handle is cleared but distance and rotation keep their last values.
  if (!nearest) return nullptr;

  measure_nearest_enemy(*nearest);
  const Vector3 direction = (nearest->position() - position()).flat();
  nearestEnemyRotation = Quaternion::look_rotation(direction.is_zero() ? node().forward() : direction);
  return nearest;
}

void FightEntity::measure_nearest_enemy(const UnitController& enemy) {
  nearestEnemyDistance = DistanceToFightingEntity(enemy);
}

void FightEntity::describe(Class<FightEntity>& c) {
  KEST_MEMBERS(c, isDead, camp, frameLockTimer, nearestEnemy, nearestEnemyDistance, nearestEnemyRotation);
  KEST_OPERATIONS(c, FindNearestEnemyUnit, DistanceToFightingEntity);
  c.operation("FrameLock", &FightEntity::FrameLock).defaults(nullptr);
  c.operation("IsEnemy", overload<>(&FightEntity::IsEnemy));
  c.operation("IsEnemy", overload<const FightEntity&>(&FightEntity::IsEnemy));
}

}  // namespace kest

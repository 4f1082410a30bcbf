// A combatant, unit or projectile: it has a camp, can die, freezes for a moment on a hit, and looks for enemies.
#pragma once

#include "battle/unit/entity.h"

namespace kest {

class ISkillImpacter;

class FightEntity : public Entity {
 public:
  bool isDead = false;
  int camp = 0;                         // a Const::ECamp
  std::optional<float> frameLockTimer;  // seconds left of the freeze

  // What the last `FindNearestEnemyUnit` found. For a unit the distance is the gap between the two bodies.
  Handle<UnitController> nearestEnemy;
  float nearestEnemyDistance = 0;
  Quaternion nearestEnemyRotation;

  // Stops the entity's clock for that long, and the caster's too if `impacter` is a skill. Never shortens a freeze.
  void FrameLock(float frameLockTime, ISkillImpacter* impacter = nullptr);
  UnitController* FindNearestEnemyUnit();

  bool IsEnemy(const FightEntity& target) const { return camp != target.camp; }
  // Not on the local player's side.
  bool IsEnemy() const;
  float DistanceToFightingEntity(const FightEntity& target) const;

  static void describe(Class<FightEntity>& c);

 protected:
  void on_update() override;
  // Sets `nearestEnemyDistance` for the enemy just found.
  virtual void measure_nearest_enemy(const UnitController& enemy);
};

}  // namespace kest

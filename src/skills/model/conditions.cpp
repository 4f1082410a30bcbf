/*
 * Holds the tests that decide whether a skill may be used, each a class that a row can name in
 * `Script`. Initial ties a condition to its skill, and Check then reads the caster, its nearest
 * enemy or the skill's target through that skill, so Initial must come first. Most tests only look
 * at the current state of the fight. DashCondition also gathers state between checks through event
 * subscriptions, which OnSkillDestroy ends. A class must be registered at the bottom before a row
 * can create it.
 */
#include "skills/model/conditions.h"

#include <algorithm>

#include "base/describe.h"
#include "battle/fight_manager.h"
#include "core/geometry/utility.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_need_cast.h"
#include "skills/model/subscriptions.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/states/states.h"

namespace kest {

// The base of every override: the helpers below reach the caster and target through `skill`.
void SkillConditionBase::Initial(SkillData& owner) { skill = owner; }

void SkillConditionBase::describe(Class<SkillConditionBase>& c) {
  c.property("skill", [](SkillConditionBase& self) { return self.skill; });
  KEST_OPERATIONS(c, Initial, Check, OnSkillDestroy);
}

namespace {

// A test of a unit that is not there is false.
class Condition : public SkillConditionBase {
 protected:
  // Never null-checked, so the skill must have its caster by the time this is called. The two
  // below can be null, and callers test them.
  UnitController& caster() const { return *skill->Creater; }
  UnitController* nearest_enemy() const { return caster().nearestEnemy.get(); }
  UnitController* target() const { return skill->target.get(); }
  // Never null for the caster, possibly null for the target.
  UnitController* chosen(UnitType type) const { return type == UnitType::caster ? &caster() : target(); }
};

// Looks at the enemy nearest to the caster, which need not be the skill's target.
class TargetInHit : public Condition {
 public:
  bool Check() override { return nearest_enemy() && nearest_enemy()->is_in<Hit>(); }
};

// The same test under a second name, since rows choose a condition by its class name.
class ComboSkill : public TargetInHit {};

// Not the plain opposite of TargetInHit: it is also false when no enemy is there, or when the
// enemy is in Blow.
class PassiveReactSkill : public Condition {
 public:
  bool Check() override {
    const UnitController* enemy = nearest_enemy();
    return enemy && !enemy->is_in<Hit>() && !enemy->is_in<Blow>();
  }
};

class TargetStunCondition : public Condition {
 public:
  bool Check() override { return target() && target()->isStun->value; }
};

// The caster stands still on its feet, and the target is not in the middle of a reaction.
class CrucialSkill : public Condition {
 public:
  bool Check() override {
    const UnitController& unit = caster();
    // The target is tested first, as it is dereferenced below.
    if (!target() || !(unit.is_in<Idle>() || unit.is_in<Move>() || unit.is_in<Hit>())) return false;
    const SkillNeedCast* answer = Skill::cast_of(*target());
    // A target without a cast passes, as does one whose cast is not a reaction. Being in Move is
    // allowed above, but the speed must be at most 0.1: 0.05 passes and 0.2 does not.
    return !(answer && answer->isReactionSkill) && unit.curVelocity.length() <= 0.1f;
  }
};

class Melee : public Condition {
 public:
  bool Check() override { return caster().nearestEnemyInMeleeRange; }
};

class InStartStage : public Condition {
 public:
  bool Check() override { return caster().StartStageMarker; }
};

class NotInStartStage : public Condition {
 public:
  bool Check() override { return !caster().StartStageMarker; }
};

class HealthPercent : public Condition {
 public:
  float percent = 0;  // a fraction: 0.3 is 30 %
  KEST_FIELDS(percent);

  // With percent 0.3, a caster at 250 of 1000 health is at 0.25 and passes; at 400 it is at 0.4
  // and does not. The default 0 passes only once no health is left.
  bool Check() override { return percent >= caster().curHealth / caster().maxHealth->value; }
};

// The caster has run that far without a stop.
class DashCondition : public Condition {
 public:
  float dashConditionDistanceThreshold = 0;
  KEST_FIELDS(dashConditionDistanceThreshold);

  void Initial(SkillData& owner) override {
    // Must come first, because caster() goes through the skill that this sets.
    Condition::Initial(owner);
    moves_.add(caster(), XEvent::OnMoveDistance, {this, &DashCondition::on_step});
    moves_.add(caster(), XEvent::OnMoveStop, {this, &DashCondition::on_stop});
  }

  // The threshold counts as reached when equal. With 5, steps of 2, 2 and 1 add up to 5 and pass;
  // a stop sets the sum back to 0. Checking does not use up the distance.
  bool Check() override { return dashConditionDistanceThreshold <= totalMoveDistance; }

  // The subscriptions hold a pointer to this condition, so they must end before it goes.
  void OnSkillDestroy() override { moves_.clear(); }

 private:
  void on_step(float length) { totalMoveDistance += length; }
  void on_stop() { totalMoveDistance = 0; }

  Subscriptions moves_;
  float totalMoveDistance = 0;
};

// Some projectile is about; with `canBreakBy`, an enemy's that this one would break.
class ProjectileExistCondition : public Condition {
 public:
  bool checkIsInSkillRange = true;
  std::shared_ptr<ProjectileData> canBreakBy;
  KEST_FIELDS(checkIsInSkillRange, canBreakBy);

  bool Check() override {
    return std::ranges::any_of(caster().fightManager->all_projectiles,
                               [this](const auto& live) { return live && qualifies(*live); });
  }

 private:
  bool qualifies(const ProjectileController& live) const {
    const float away = caster().DistanceToFightingEntity(live);
    // The distance is held against the skill's current range values, not the row's default range.
    if (checkIsInSkillRange && !Utility::RangeCheck(away, skill->rangeMax->value, skill->rangeMin->value)) return false;
    // Without `canBreakBy` a projectile of either side counts; the enemy test below applies only
    // with it.
    if (!canBreakBy) return true;
    return live.projectileData && live.projectileData->IsCollideWithStrongerProjectile(*canBreakBy) == true &&
           caster().IsEnemy(live);
  }
};

class UnitBlowCondition : public Condition {
 public:
  std::string unitType = "Target";  // anything but "Caster", spelt so, means the target
  bool checkUp = false, checkDown = false, checkLay = false, checkRise = false;
  KEST_FIELDS(unitType, checkUp, checkDown, checkLay, checkRise);

  bool Check() override {
    const UnitController* unit = unitType == "Caster" ? &caster() : target();
    // No unit, or a unit without a phrase, gives nullopt, which equals none of the phrases below.
    // The checks are alternatives: with checkUp and checkLay set, either phrase is enough, and
    // with none set the condition never holds.
    const auto phrase = unit ? Blow::phrase_of(*unit) : std::nullopt;
    return (checkUp && phrase == BlowPhrase::UP) || (checkDown && phrase == BlowPhrase::DOWN) ||
           (checkLay && phrase == BlowPhrase::LAY) || (checkRise && phrase == BlowPhrase::RISE);
  }
};

class UnitBoolStatsCondition : public Condition {
 public:
  UnitType unitType = UnitType::caster;
  UnitBoolStatsParameter checkStats;
  KEST_FIELDS(unitType, checkStats);

  bool Check() override {
    const UnitController* unit = chosen(unitType);
    if (!unit) return false;
    const auto flag = unit->enumToBoolStats.find(checkStats.boolStats);
    // A flag that the unit does not have counts as off.
    return flag != unit->enumToBoolStats.end() && flag->second->value;
  }
};

// The caster's place, whichever unit is chosen, lies in a zone that is hostile to that unit.
class UnitInWarningZoneCondition : public Condition {
 public:
  UnitType unitType = UnitType::caster;
  std::optional<WarningZoneParameter> warningZoneCheckParameter;
  KEST_FIELDS(unitType, warningZoneCheckParameter);

  bool Check() override {
    UnitController* unit = chosen(unitType);
    // Null means that no filter was set in the row; otherwise it points into this condition for
    // the length of the call.
    const auto* filter = warningZoneCheckParameter ? &*warningZoneCheckParameter : nullptr;
    return unit && unit->IsInEnemyWarningZone(caster().position(), filter);
  }
};

// Keeps the AI from choosing a skill that only the player starts.
class ReactSkill : public Condition {
 public:
  bool Check() override { return false; }
};

}  // namespace

// Must run before rows are read. A new condition has to be listed here, with the base first, so
// that its name is found and it passes as a SkillConditionBase.
void register_skill_conditions() {
  register_class<SkillConditionBase>();
  register_classes<SkillConditionBase, ComboSkill, TargetInHit, PassiveReactSkill, TargetStunCondition, CrucialSkill,
                   Melee, InStartStage, NotInStartStage, HealthPercent, DashCondition, ProjectileExistCondition,
                   UnitBlowCondition, UnitBoolStatsCondition, UnitInWarningZoneCondition, ReactSkill>();
}

}  // namespace kest

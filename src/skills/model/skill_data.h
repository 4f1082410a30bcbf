// The base of every skill: its table row, its own stats and conditions, its cooldown and its clock.
//
// A unit holds three kinds of copies: the prototypes in its `unitData`; one copy in each slot, which is tested and
// cools down; and the running copies. A slot's copy is used once: it runs, and a fresh one takes the slot.
// "Skill time" is `activeTimer`: frame time x the caster's time scale x its cast speed, counted from activation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "net/skill_info.h"
#include "skills/model/impacter.h"
#include "skills/model/parameters.h"
#include "skills/stats/stat_parameters.h"
#include "tables/fight_tables.h"

namespace kest {

class FightManager;
class SkillConditionBase;
class SkillModifierBase;

KEST_ENUM(SkillState, std::int32_t, Uninitialized, Ready, CoolDown, Using);

class SkillData : public ISkillImpacter {
 public:
  using UnitAction = std::function<void(UnitController&)>;

  // From the row and the server's record.
  std::shared_ptr<const setting::SkillConfigRow> table_data;
  SkillInfo skillInfo;
  std::string skillId, name, iconPath, weapon;
  std::string nameID = "Skill_DefaultName";  // the display name
  std::string descriptionID = "Skill_DefaultDescription";
  std::string formula, append_damage;  // for the scripts' damage formula
  bool isUltra = false;
  bool isChargeSkill = false;
  bool isDashSkill = false;
  bool isFinalSkill = false;
  int defaultPriority = 1;
  float defaultCoolDown = 0;
  SkillRangeParameter defaultRange;
  int level = 0;
  int fightUiHide = 0;
  bool skillNameHide = false;
  bool isBloodSkill = false;  // for once in a fight, at `bloodNeeded` percent of health or less
  float bloodNeeded = 0;
  int reactSlot = 0;
  std::vector<std::shared_ptr<SkillConditionBase>> addOnConditions;
  std::vector<std::shared_ptr<SkillModifierBase>> skillModifiers;

  // Never null; `Initial` sets them and fills the maps. The AI prefers the lower priority.
  std::shared_ptr<IntStats> priority = std::make_shared<IntStats>();
  std::shared_ptr<FloatStats> rangeMax = std::make_shared<FloatStats>();
  std::shared_ptr<FloatStats> rangeMin = std::make_shared<FloatStats>();
  std::shared_ptr<FloatStats> coolDown = std::make_shared<FloatStats>();
  std::map<SkillIntStats, std::shared_ptr<IntStats>> enumToIntStats;
  std::map<SkillFloatStats, std::shared_ptr<FloatStats>> enumToFloatStats;

  // Kept by the unit, and handed from copy to copy.
  Handle<FightManager> fightManager;
  std::shared_ptr<SkillData> originSkillData;  // the prototype
  int listIndex = 0;
  int reactedTimes = 0;
  bool isUsed = false;
  bool isBloodSkillUsed = false;
  bool isStyleFatigue = false;

  SkillState skillState = SkillState::Uninitialized;
  std::optional<float> coolDownTimer;
  std::optional<float> activeTimer;
  RoutineHandle skillCoroutine;

  // The nearest enemy at the last `CheckCondition`, its place, and the way to it. A timeline may aim anew.
  Handle<UnitController> target;
  Vector3 targetPosition;
  Quaternion castRotation;

  Vector3 CasterPosition() const;
  float GetCoolDownTime() const { return coolDownTimer.value_or(0); }

  // Once, when the skill is in one of the caster's slots.
  virtual void Initial(UnitController& caster);

  // Records the target, then tests that the skill is ready and these, in this order.
  bool CheckCondition();
  virtual bool StateCondition();
  virtual bool StunCondition();
  virtual bool AddOnCondition();
  virtual bool SkillCustomCondition() { return true; }
  virtual bool DistanceCondition();
  bool PowerCondition() const;
  bool OverloadValueCondition() const;
  bool OverloadChunkCondition() const;

  // Pays the costs and starts the timeline, whose first step runs inside the call.
  void Activate();
  virtual Routine SkillTimeLine();
  void StartCoolDown();
  // Each frame, for the slot's copy and for the running ones.
  virtual void DataUpdate();
  // Ends a running skill; only the first call counts.
  virtual void Deactive();

  // Calls `action` for each living enemy whose body overlaps the volume, which is given in the world.
  void ForEachEnemyUnitCollide(Vector3 hitCenter, Vector3 colliderSize, Quaternion rotation, const UnitAction& action);
  void ForEachEnemyUnitCollideWithSphere(Vector3 hitCenter, float radius, const UnitAction& action);

  static void describe(Class<SkillData>& c);

 protected:
  // The timeline has ended with an error, which has been logged.
  virtual void on_timeline_failure() { Deactive(); }

 private:
  void set_up_conditions();
  void apply_modifiers();
  bool record_target();
  Routine run_timeline();

  std::optional<std::int64_t> aimed_in_frame_;
  bool deactivated_ = false;
};

// A skill without a cast: its timeline does all its work in one step, between these two calls.
class SkillImmediate : public SkillData {
 public:
  void ImmediateSkillStart() {}
  void ImmediateSkillStop() { Deactive(); }

  static void describe(Class<SkillImmediate>& c);
};

}  // namespace kest

// The fighter: its stats and meters, skills and buffs, state machine, motion and damage intake. It is a component of
// a pooled model, set up by the FightManager; each fighter that the model serves is a new life of it.
//
// Whatever posts an event or deals damage can reach the scripts, which may end the fight on the spot. The unit is
// then cleared (`initialized` is false) but stays in memory, and handles to it hold until its model leaves the scene.
//
// The implementation lies in unit_setup, unit_meters, unit_skills, unit_damage, unit_states and unit_motion;
// unit_controller.cpp describes it to the scripts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "battle/unit/fight_entity.h"
#include "battle/unit/stat_keys.h"
#include "battle/unit/unit_data.h"
#include "resources/attach_points.h"

namespace kest {

namespace setting {
struct StyleRow;
}

class BattleRunningInstanceCommonBase;
class BoolStats;
class BuffData;
class FloatValue;
class IntStats;
class Obj;
class SkillNeedCast;
class State;
class UnitAIController;
class UnitAgentController;
class UnitAnimationController;
class UnitColliderController;
class UnitFollowController;
class UnitLinearMotionController;
class UnitWeaponController;
class WarningZoneController;
class XEventSystem;
struct BlowParameter;
struct HitParameter;
struct ImpactParameter;
struct PushParameter;
struct WarningZoneParameter;

// Gives the damage that goes on to the next hook.
using DamageHook = Delegate<float(float damage, ISkillImpacter& source)>;

class UnitController : public FightEntity {
 public:
  using Style = std::shared_ptr<const setting::StyleRow>;

  UnitController();

  UnitData unitData;
  bool initialized = false;
  Handle<Obj> obj;
  bool isUpdate = true;  // change it with `set_IsUpdate`

  // No stat or meter is ever null; `RenewUnitAttribute` replaces them all. `angularSpeed` hides the aim lock's.
  std::map<FloatStatsEnum, std::shared_ptr<FloatStats>> enumToFloatStats;
  std::shared_ptr<FloatStats> maxHealth, maxEnergy, PhysicalDamage, PhysicalDefence, PhysicalInc, PhysicalDec;
  std::shared_ptr<FloatStats> maxMoveSpeed, moveAcceleration, angularSpeed, skillCastSpeed, maxHpCount, block;
  std::shared_ptr<FloatStats> takeDamageMultiplier, doDamageMultiplier, styleDecFactor;
  std::shared_ptr<FloatValue> curPower, curOverloadValue, curOverloadChunk;
  std::map<IntStatsEnum, std::shared_ptr<IntStats>> enumToIntStats;
  std::shared_ptr<IntStats> SuperArmorLevel;
  std::map<BoolStatsEnum, std::shared_ptr<BoolStats>> enumToBoolStats;
  std::shared_ptr<BoolStats> isInvincible, isInvincibleToProjectile, isIgnorHit, isIgnorUnitCollision, isStun;
  std::shared_ptr<BoolStats> isDodgeProjectile;

  bool AllowActiveSkillMarker = false;
  bool StartStageMarker = false;
  std::shared_ptr<State> CurState;
  RoutineHandle stateCoroutine;
  float curHealth = 0;
  float curHealthPerent = 0;  // whole percent, rounded down
  float curMoveSpeed = 0;
  bool nearestEnemyInMeleeRange = false;

  Vector3 nextPosition;  // taken at the end of the unit's step
  Vector3 curVelocity;   // per second of the unit's clock
  // Recorded for skills to read; the unit itself slows by the global friction and gravity.
  float horizontalDecceleration = 0;
  float verticalDecceleration = 0;
  bool is_flying = false;  // no ground friction

  AttachPointParameter attachPoints;
  std::vector<std::shared_ptr<SkillData>> skillRunning;
  std::vector<std::shared_ptr<SkillData>> skills;  // by `SlotUID`
  std::vector<std::shared_ptr<BuffData>> buff;

  Handle<UnitAgentController> agentController;
  Handle<UnitAIController> unitAIController;  // optional
  Handle<UnitColliderController> colliderController;
  Handle<UnitAnimationController> animationController;
  Handle<UnitWeaponController> weaponController;
  Handle<UnitLinearMotionController> linearMotionController;
  Handle<UnitFollowController> followController;

  std::shared_ptr<ISkillImpacter> LastImpacter;
  std::shared_ptr<FloatValue> styleValue;
  float rangeMin = 0;  // of the current style's band
  Style CurStyle, lastStyle;
  std::vector<DamageHook> OnDoDamageMultiplier, OnTakeDamageMultiplier, OnDamageAbsorb;
  std::vector<std::uint64_t> hitSfxIDs;
  float robot_acce_factor = 0;

  // The bus of `obj`, and the host of the fight; a NullError once they are gone.
  XEventSystem& event_manager() const;
  BattleRunningInstanceCommonBase& host() const;

  // Set-up and the phases of the fight. `Initial` needs `unitData`, `fightManager`, `obj` and `camp`.
  void Initial();
  void RenewUnitAttribute();
  void InitSkillList();
  void ToggleAI(bool isOn);
  void ReadyToFight();
  void StartFight();
  // Back to the flow's spawn point with full meters; health stays.
  void ReBattle();
  void Clear() override;
  void OnRemoveObj() override;
  bool IsUpdate() const { return isUpdate; }
  void set_IsUpdate(bool update);
  bool IsOverloadBarShow() const;
  bool IsStartStage() const { return StartStageMarker; }

  // Meters.
  void ResetConsumeToMax();
  void OnPowerChange(float power, float delta);
  void OnOverloadValueChange(float value, float delta);
  void OnOverloadChunkChange(float /*value*/, float /*delta*/) {}
  void AddStyleValue(const ImpactParameter& impact, bool isCD, ISkillImpacter& impacter);
  void DecStyleValue(const ImpactParameter& impact, ISkillImpacter& impacter);
  void UpdateStyle(float newVal, float interval = 0);
  void StyleAttenuationUpdate();
  bool IsSkillStyleCD(int slotUID) const;

  // Skills. None of these tests the skill's conditions.
  void ActivateSkill(SkillData& activeSkill);
  void ActiveSkillById(std::string_view skill_id);
  void ActiveSkillBySlot(int slot);
  // -1 for no limit.
  int GetReactSkillRemainTimes(int slot) const;
  void RstSkillAIType();

  // Buffs. `AddBuff` gives the buff that is now on the unit.
  std::shared_ptr<BuffData> AddBuff(std::shared_ptr<BuffData> buffToAdd, ISkillImpacter* Impacter = nullptr);
  bool HasSameTypeBuff(const BuffData& buffData) const;
  void RemoveBuff(const std::shared_ptr<BuffData>& buffData);
  void RemoveBuffByTableId(std::string_view buffIdToremove);

  // Damage. `TakeDamage` gives the damage dealt.
  void TakeSkillImpact(const ImpactParameter& impact, Quaternion impactRotation, ISkillImpacter& Impacter);
  float TakeDamage(float impactPct, ISkillImpacter& Impacter, Style styleCfg = nullptr);
  void SetHealth(float amount, UnitController* setter = nullptr);
  void Push(Quaternion direction, const PushParameter& push, ISkillImpacter* impacter);

  // States. Inside this class the states of the same names are `kest::Idle` and so on.
  void SetState(std::shared_ptr<State> nextState);
  template <class Kind>
  bool is_in() const {
    return dynamic_cast<const Kind*>(CurState.get()) != nullptr;
  }
  // Idle or moving, and not stunned.
  bool isNotOccupied() const;
  void Born();
  void Idle();
  void Block();
  void MoveToPosition(Vector3 destination);
  void MoveToUnit(Handle<UnitController> targetUnit);
  void Hit(Quaternion direction, const HitParameter& hit, ISkillImpacter* impacter);
  void Blow(Quaternion direction, const BlowParameter& blow, ISkillImpacter* impacter);
  void GrabAttacked(const std::string& grabAnimation);
  void SetToSkillState(SkillNeedCast& skillNeedCast);
  void Die(UnitController* killer = nullptr);
  void PlayAni(std::string_view aniName, std::optional<float> transitionDuration = {},
               std::optional<float> transitionOffset = {});

  // Motion, along the forward axis of `direction`.
  void WarpPosition(Vector3 destination);
  void HorizontalLinearMove(Quaternion direction, float speed);
  void HorizontalLinearDecelerationMoveWithTime(Quaternion direction, float distance, float moveTime);
  void AddVelocityByDistance(Quaternion direction, float distance, float deceleration);
  void AddVelocityParabolically(Quaternion direction, float horizontalVelocity, float horizontalDeceleration,
                                float verticalVelocity, float verticalDeceleration, bool flying);
  void ResetMove(bool resetHeight);
  // The gap between the two bodies; negative when they overlap.
  float GetHorizontalDistanceBetweenUnitsCollider(const UnitController& targetUnit) const;
  // The first enemy zone about to strike the unit if it stood at `checkPosition`, or null.
  WarningZoneController* IsInEnemyWarningZone(Vector3 checkPosition, const WarningZoneParameter* parameter = nullptr);
  void PhysicsUpdate();
  void UnitCollisionUpdate();
  void GroundCollisionUpdate();
  void PositionUpdate();

  static void describe(Class<UnitController>& c);

 protected:
  void on_update() override;
  void on_disable() override;
  void measure_nearest_enemy(const UnitController& enemy) override;

 private:
  // Set up and alive.
  bool can_act() const { return initialized && !isDead; }
  template <class Kind, class... Args>
  void enter(Args&&... args);
  void switch_state(const std::shared_ptr<State>& next);
  void reset_style_meter();
  void build_stats();
  void build_flags();
  void forget_previous_fighter();
  void bind_controllers();
  void load_server_skills();
  void add_talents();
  void leave_fight();
  void remove_buffs();
  void drop_hooks_motions_and_style();
  void on_time_scale_change(float value, float delta);
  void on_cast_speed_change(float value, float delta);
  void on_invincible_change(bool invincible);
  void on_stun_change(bool stunned);
  bool has_style() const;
  void update_skills_and_buffs();
  void stagger_or_block(const ImpactParameter& impact, Quaternion direction, ISkillImpacter& impacter);
  void show_impact(const ImpactParameter& impact, ISkillImpacter& impacter);
  void launch(Vector3 velocity, float horizontal_deceleration, float vertical_deceleration);
  void push_apart_from(const UnitController& other);

  unsigned state_switches_ = 0;
};

}  // namespace kest

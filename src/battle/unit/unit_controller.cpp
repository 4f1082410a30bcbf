// UnitController as the scripts and the templates see it.
#include "battle/unit/unit_controller.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/controllers/unit_agent_controller.h"
#include "battle/controllers/unit_ai_controller.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "core/events/x_event_system.h"
#include "core/objects/obj.h"
#include "skills/buffs/buff_data.h"
#include "skills/model/skill_need_cast.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"
#include "skills/zones/warning_zone.h"
#include "tables/fight_tables.h"

namespace kest {

// Whatever the unit counts on being there is read-only: scripts change a stat, but cannot replace it.
void UnitController::describe(Class<UnitController>& c) {
  // These pointers are dereferenced without a null check, as TakeSkillImpact does with
  // isInvincible, so scripts get the object but cannot swap it. The angularSpeed here is the
  // turning stat, not the plain number that Entity registers under the same name.
  KEST_READ_ONLY(c, unitData, initialized, obj, enumToFloatStats, enumToIntStats, enumToBoolStats, maxHealth, maxEnergy,
                 PhysicalDamage, PhysicalDefence, PhysicalInc, PhysicalDec, maxMoveSpeed, moveAcceleration,
                 angularSpeed, skillCastSpeed, maxHpCount, block, takeDamageMultiplier, doDamageMultiplier,
                 styleDecFactor, curPower, curOverloadValue, curOverloadChunk, styleValue, SuperArmorLevel,
                 isInvincible, isInvincibleToProjectile, isIgnorHit, isIgnorUnitCollision, isStun, isDodgeProjectile);
  // CurState is replaced through SetState and the other state calls registered below, not by
  // assignment.
  KEST_READ_ONLY(c, CurState, skills, skillRunning, buff, LastImpacter, CurStyle, lastStyle, hitSfxIDs, isUpdate,
                 agentController, unitAIController, colliderController, animationController, weaponController,
                 linearMotionController, followController);
  // A plain write to curHealth skips what SetHealth does: the clamp to the maximum,
  // curHealthPerent, the events, the report to the fight manager and the call to Die. The three
  // hook lists are the ones that final_damage runs a hit through.
  KEST_MEMBERS(c, attachPoints, AllowActiveSkillMarker, StartStageMarker, curHealth, curHealthPerent, curMoveSpeed,
               nearestEnemyInMeleeRange, nextPosition, curVelocity, horizontalDecceleration, verticalDecceleration,
               is_flying, rangeMin, robot_acce_factor, OnDoDamageMultiplier, OnTakeDamageMultiplier, OnDamageAbsorb);
  KEST_GETTERS(c, event_manager, isNotOccupied);
  // Differs from the read-only field isUpdate only in its first letter. This is the one to assign,
  // since it goes through the setter.
  c.property("IsUpdate", &UnitController::IsUpdate, &UnitController::set_IsUpdate);

  KEST_OPERATIONS(c, Initial, RenewUnitAttribute, InitSkillList, ToggleAI, ReadyToFight, StartFight, ReBattle,
                  IsOverloadBarShow, IsStartStage, ResetConsumeToMax, OnPowerChange, OnOverloadValueChange,
                  OnOverloadChunkChange, AddStyleValue, DecStyleValue, StyleAttenuationUpdate, IsSkillStyleCD,
                  ActivateSkill, ActiveSkillById, ActiveSkillBySlot, GetReactSkillRemainTimes, RstSkillAIType,
                  HasSameTypeBuff, RemoveBuff, RemoveBuffByTableId, TakeSkillImpact, Push);
  // The steps of the motion update, such as PhysicsUpdate and PositionUpdate, are not offered
  // here; scripts set a movement going and the unit's own update carries it out.
  KEST_OPERATIONS(c, SetState, Born, Idle, Block, MoveToPosition, MoveToUnit, Hit, Blow, GrabAttacked, SetToSkillState,
                  PlayAni, WarpPosition, HorizontalLinearMove, HorizontalLinearDecelerationMoveWithTime,
                  AddVelocityByDistance, AddVelocityParabolically, ResetMove,
                  GetHorizontalDistanceBetweenUnitsCollider);
  // A member function pointer carries no default arguments, so the defaults of the header are
  // repeated here and in the calls below. Change both together.
  c.operation("UpdateStyle", &UnitController::UpdateStyle).defaults(0.0f);
  c.operation("AddBuff", &UnitController::AddBuff).defaults(nullptr);
  // Without a style the damage gets no style bonus.
  c.operation("TakeDamage", &UnitController::TakeDamage).defaults(nullptr);
  c.operation("SetHealth", &UnitController::SetHealth).defaults(nullptr);
  c.operation("Die", &UnitController::Die).defaults(nullptr);
  c.operation("IsInEnemyWarningZone",
              [](UnitController& self, Vector3 position, std::optional<WarningZoneParameter> parameter) {
                // The method takes a pointer, null for no parameter. It points into the lambda's
                // own argument, so it holds only until this call returns.
                return self.IsInEnemyWarningZone(position, parameter ? &*parameter : nullptr);
              });
}

}  // namespace kest

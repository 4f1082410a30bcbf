// What can happen to one unit. These events come with arguments:
//
//   OnHealthPercentChange, OnPowerPercentChange, OnOverloadChange   float share of the maximum
//   OnMoveDistance                                                  float length of this step
//   OnSkillCastStart, OnSkillCastStop, OnSkillInterrupt             SkillNeedCast
//   OnSkillActive                                                   SkillData, int slot
//   OnSkillDeactive                                                 SkillData
//   OnDie, OnUnitClear                                              UnitController
//   OnDoDamage, OnTakeDamage                                        float damage, ISkillImpacter
//   OnDoImpact, OnTakeImpact                                        ISkillImpacter
//   OnBeforeTakeImpact                                              ImpactParameter, Quaternion, ISkillImpacter
//   OnCreateProjectile                                              ProjectileData
#pragma once

#include "base/enum.h"

namespace kest {

KEST_ENUM(XEvent, std::int32_t, OnHealthPercentChange, OnPowerPercentChange, OnOverloadChange, OnHitGround, OnHitWall,
          OnTimeScaleChange, OnSkillCastSpeedChange, OnIdleStart, OnMoveStart, OnMoveUpdate, OnMoveDistance, OnMoveStop,
          OnHitStart, OnSkillCastStart, OnSkillCastStop, OnBlowUp, OnBlowDown, OnBlowLay, OnStandUp, OnStun, OnDie,
          OnDoDamage, OnTakeDamage, OnTakeImpact, OnDoImpact, OnSkillCoolDown, OnSkillActive, OnSkillInterrupt,
          OnSkillDeactive, OnCreateProjectile, OnSwitchAttackerToMe, OnBeforeTakeImpact, OnUnitClear);

}  // namespace kest

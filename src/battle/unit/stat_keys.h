// The keys under which a unit keeps its stats. Table cells name them, so names and values are fixed.
#pragma once

#include <cstdint>

#include "base/enum.h"

namespace kest {

// A unit has no stat for `DoDamageMultiplier_NotImplemented`.
KEST_ENUM(FloatStatsEnum, std::int32_t, TimeScale, MaxHealth, MaxPower, PhysicalDamage, MoveSpeed, Acceleration,
          AngularSpeed, SkillCastSpeed, PhysicalDefence, PhysicalInc, PhysicalDec, StyleDecFactor, MaxHpCount, Block,
          TakeDamageMultiplier = 100, DoDamageMultiplier_NotImplemented = 101, DoDamageMultiplier = 102);

KEST_ENUM(IntStatsEnum, std::int32_t, SuperArmorLevel);

// A unit has no flag for `IsSuperArmor`: its super armour is a level.
KEST_ENUM(BoolStatsEnum, std::int32_t, IsSuperArmor, IsIgnorHit, IsInvincible = 3, IsInvincibleToProjectile = 4,
          IsIgnorUnitCollision = 5, IsStun = 6, IsStopDodgeProjectile = 20);

}  // namespace kest

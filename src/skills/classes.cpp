/*
 * Registers the types of the skill system, so that they can be found by name, as
 * `Create::create_script` does with the text of a table cell. `register_skill_classes` goes
 * through stats, records, bases and states, and then calls one function for each entry of the
 * family list. A base that is registered here comes before the classes that name it as their base.
 */
#include "skills/classes.h"

#include "base/describe.h"
#include "skills/factory/create.h"
#include "skills/model/skill_collection.h"
#include "skills/model/skill_script.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/states/states.h"
#include "skills/stats/skill_modifiers.h"

namespace kest {

// The list is included twice: here an entry becomes a declaration, and in `register_skill_classes`
// a call. An entry `buff_kinds` would need a function `register_buff_kinds` in this namespace. The
// declarations stand outside the unnamed namespace because the functions are defined in other
// source files.
#define KEST_FAMILY(name) void register_##name();
#include "skills/families.inc"
#undef KEST_FAMILY

namespace {

void register_stats() {
  register_classes<void, NumberStatsModifyEnum, SkillFloatStats, SkillIntStats, FloatStats, IntStats, BoolStats,
                   FloatValue, UnitBoolStatsParameter, SkillModifierBase>();
  register_classes<SkillModifierBase, FloatStatsModifier, IntStatsModifier>();
  register_class<UnitFloatStatsParameter>("UnitFloatStatsParameter");
  register_class<UnitIntStatsParameter>("UnitIntStatsParameter");
  register_class<SkillFloatStatsParameter>("SkillFloatStatsParameter");
  register_class<SkillIntStatsParameter>("SkillIntStatsParameter");
}

void register_records() {
  register_classes<void, UnitType, PushParameter, HitParameter, BlowParameter, EffectParameter, ImpactParameter,
                   BoxColliderParameter, SphereColliderParameter, CylinderColliderParameter, ProjectileParameter,
                   SkillRangeParameter, WarningZoneParameter, UnitSpawnParameter, Create::two_string_unit>();
  // A lookup by name has to use this dotted form, not the plain C++ name.
  register_class<BuffTarget>("CastBuff.BuffTarget");
}

void register_bases() {
  register_classes<void, SkillState, SkillNeedCast::SkillCastPhrase, BuffStackMod, ISkillImpacter, SkillCollectionData,
                   Create>();
  register_classes<ISkillImpacter, SkillData, BuffData, ProjectileData>();
  register_classes<SkillData, SkillImmediate, SkillNeedCast>();
  register_class<SkillScript, SkillNeedCast>();
  register_class<ProjectileController, FightEntity>();
  register_class<WarningZoneController, Entity>();
  register_classes<WarningZoneController, FollowUnitWarningZone, AttachToProjectileWarningZone>();
}

void register_states() {
  register_classes<void, BlowPhrase, Move::MoveMode, State>();
  register_classes<State, Idle, Born, Die, Skill, Move, ThrownState, BlockState, GrabAttacked>();
  register_classes<ThrownState, Hit, Blow>();
}

}  // namespace

void register_skill_classes() {
  register_stats();
  register_records();
  register_bases();
  register_states();
// The families come last, since their classes derive from bases registered above, such as
// `BuffData` and `SkillImmediate`.
#define KEST_FAMILY(name) register_##name();
#include "skills/families.inc"
#undef KEST_FAMILY
}

}  // namespace kest

/*
 * Changes one float or integer stat of a skill and later takes the change back. Active and Remove
 * both look the stat up in the skill's map, and the modifier itself is the source under which the
 * stat books its share. Remove must therefore run on the same object as Active.
 */
#include "skills/stats/skill_modifiers.h"

#include "base/describe.h"
#include "core/kest_log.h"
#include "skills/model/skill_data.h"

namespace kest {
namespace {

// Remove drops the false result of its lookup, so a missing stat is logged when the modifier is
// applied and not again when it is withdrawn.
void apply(const auto& parameter, const auto& stats, const SkillData& skill, const SkillModifierBase& modifier) {
  if (parameter.apply(stats, modifier)) return;
  KestLog::err_format("skill {0} has no stat {1} for modifier {2}", skill.name, parameter.modifyAttribute,
                      modifier.name);
}

}  // namespace

void SkillModifierBase::describe(Class<SkillModifierBase>& c) { KEST_OPERATIONS(c, Condition, Active, Remove); }

void FloatStatsModifier::Active(SkillData& skill) { apply(parameter, skill.enumToFloatStats, skill, *this); }
void FloatStatsModifier::Remove(SkillData& skill) { parameter.withdraw(skill.enumToFloatStats, *this); }
void FloatStatsModifier::describe(Class<FloatStatsModifier>& c) { c.constructor<>(); }

void IntStatsModifier::Active(SkillData& skill) { apply(parameter, skill.enumToIntStats, skill, *this); }
void IntStatsModifier::Remove(SkillData& skill) { parameter.withdraw(skill.enumToIntStats, *this); }
void IntStatsModifier::describe(Class<IntStatsModifier>& c) { c.constructor<>(); }

}  // namespace kest

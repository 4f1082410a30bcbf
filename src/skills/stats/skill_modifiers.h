// Changes to a skill's own stats. The skill lists them in `skillModifiers` and applies them when it is set up.
#pragma once

#include <string>

#include "skills/stats/stat_parameters.h"

namespace kest {

class SkillData;

class SkillModifierBase : public Object {
 public:
  std::string name;
  KEST_FIELDS(name);

  virtual bool Condition(SkillData& /*skill*/) { return true; }
  virtual void Active(SkillData& skill) = 0;
  virtual void Remove(SkillData& /*skill*/) {}

  static void describe(Class<SkillModifierBase>& c);
};

// These two report a stat that the skill does not have, and change nothing.
class FloatStatsModifier : public SkillModifierBase {
 public:
  SkillFloatStatsParameter parameter;
  KEST_FIELDS(parameter);

  void Active(SkillData& skill) override;
  void Remove(SkillData& skill) override;

  static void describe(Class<FloatStatsModifier>& c);
};

class IntStatsModifier : public SkillModifierBase {
 public:
  SkillIntStatsParameter parameter;
  KEST_FIELDS(parameter);

  void Active(SkillData& skill) override;
  void Remove(SkillData& skill) override;

  static void describe(Class<IntStatsModifier>& c);
};

}  // namespace kest

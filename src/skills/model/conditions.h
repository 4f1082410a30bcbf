// An add-on condition: a small test that a skill's row attaches to it by id. Each copy of a skill owns its own.
// The kinds are known by their class names alone; see conditions.cpp.
#pragma once

#include <string>

#include "base/fields.h"
#include "base/object.h"

namespace kest {

class SkillData;

class SkillConditionBase : public Object {
 public:
  std::string id;  // of its row
  std::string name;
  Handle<SkillData> skill;
  KEST_FIELDS(id, name);

  virtual void Initial(SkillData& owner);
  virtual bool Check() = 0;
  virtual void OnSkillDestroy() {}

  static void describe(Class<SkillConditionBase>& c);
};

// Stands for a condition that its row does not describe, and so keeps its skill from being chosen.
class BrokenCondition final : public SkillConditionBase {
 public:
  bool Check() override { return false; }
};

}  // namespace kest

// Anything that can hit a unit: a skill, a buff or a projectile. Its damage is that of its creator's skill in the slot.
#pragma once

#include "base/object.h"

namespace kest {

class UnitController;

class ISkillImpacter : public Object {
 public:
  Handle<UnitController> Creater;
  int SlotUID = 0;

  static void describe(Class<ISkillImpacter>& c);
};

}  // namespace kest

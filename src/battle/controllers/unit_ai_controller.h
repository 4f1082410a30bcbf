// A fighter's automatic pilot; it runs while enabled. About ten times a second it casts one of the usable skills of
// best priority, or else walks towards the nearest enemy.
#pragma once

#include <vector>

#include "engine/component.h"

namespace kest {

class SkillData;
class UnitController;

class UnitAIController : public engine::Behaviour {
 public:
  Handle<UnitController> unit;
  float tickTime = 0.1f;  // seconds between decisions
  float tickTimer = 0;    // seconds until the next

  void Initial();

  static void describe(Class<UnitAIController>& c);

 protected:
  void on_update() override;

 private:
  SkillData* choose_skill();

  std::vector<SkillData*> candidates_;  // a member only to keep its memory
};

}  // namespace kest

// Plain strikes on an enemy in reach.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Two hits from where the caster stands.
class AB002 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await at(0.5f);
    hit(collider, impact);
    co_await at(1.15f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

}  // namespace

void register_melee_strike_scripts() { register_classes<SkillScript, AB002>(); }

}  // namespace kest

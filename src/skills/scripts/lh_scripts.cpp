// The LH fighters' strikes on the move.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Two hits between two short dashes. An enemy on the floor will do.
class LH01 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(castEffect, collider, impact, impactFinal, castEffectObj_id);

  bool SkillCustomCondition() override { return finds_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    leave_melee_range();
    co_await at(0.55f);
    dash(0.5f, 0.3f);
    co_await at(0.65f);
    hit(collider, impact);
    co_await at(1.5f);
    hit(collider, impactFinal);
    co_await at(1.55f);
    dash(0.6f, 0.4f);
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override {
    stop_dash();
    hide(castEffectObj_id);
  }
};

// Charges, then runs the enemy down with five hits.
class LH07 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, collider, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    co_await charge_and_run(chargeEffect, 0.7f, collider, impact);
    co_await close_short();
  }
  void undo() override {
    hide(chargeEffectObj_id);
    stop_dash();
    stop_moving();
  }
};

}  // namespace

void register_lh_scripts() { register_classes<SkillScript, LH01, LH07>(); }

}  // namespace kest

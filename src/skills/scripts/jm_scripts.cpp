// The JM and JN fighters' skills.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Steps back and strikes four times. The last strike pulls in an enemy that it overpowers, for a parting blow.
class JM02 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2;
  KEST_FIELDS(castEffect, collider, impact1, impact2, grabTarget, castEffectObj_id);

  Routine SkillTimeLine() override {
    SkillCastStart();
    play("unarmed_step_back");
    co_await at(0.1f);
    aim_for_retreat(2);
    face(castRotation, kSnap);
    slide_back(2);
    co_await at(0.3f);
    play();
    // Only the model follows the target; the hits keep the direction of the step back.
    lock_aim();
    castEffectObj_id = show(castEffect);
    co_await hits_at({0.5f, 0.7f, 0.9f}, collider, impact1);

    co_await at(1.1f);
    for_each_enemy(collider, [this](UnitController& unit) {
      strike(unit, impact1);
      if (overpowers(impact1, unit)) grabTarget = &unit;
    });
    seize_victim("idle");
    carry_victim(0.3f);
    victim_plays("hit_forward_bend");
    unlock_aim();
    co_await at(1.4f);
    free_victim();
    drop_victim();
    strike_victim(impact2);
    co_await close_short();
  }
  void undo() override {
    hide(castEffectObj_id);
    unlock_aim();
  }
};

// A slide with three chances to hit. The first that lands is the only one.
class JM05 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  Routine SkillTimeLine() override {
    open();
    co_await at(0.4f);
    slide(3);
    for (const float time : {0.5f, 0.55f, 0.6f}) {
      co_await at(time);
      if (hit(collider, impact)) break;
    }
    co_await at_unwalkable();
    AllowedCombo();
    EnterBackSwing();
    SkillCastFinish();
  }
  void undo() override {
    stop_dash();
    stop_moving();
  }
};

// Charges, then sets off four bursts under an effect that stays where it was placed.
class JM09 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  std::string castEffect;  // an effect's name
  SphereColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, chargeEffectObj_id, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.5f);
    hide(chargeEffectObj_id);
    castEffectObj_id = show_at(castEffect, from_caster({0, 1, -0.4f}));
    co_await hits_at({0.5f, 0.7f, 0.9f, 1.1f}, collider, impact);
    play("unarmed_empowered_2");
    co_await close_short();
  }
  void undo() override {
    hide(chargeEffectObj_id);
    hide(castEffectObj_id);
  }
};

// The same swing twice, a second apart.
class JN_Fu_LianZhao : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await at(1);
    hit(collider, impact);
    play();
    co_await at(2);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

}  // namespace

void register_jm_scripts() { register_classes<SkillScript, JM02, JM05, JM09, JN_Fu_LianZhao>(); }

}  // namespace kest

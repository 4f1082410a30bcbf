// Counters, which a fighter can cast out of any state: reeling, on the floor or in the middle of another skill.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

class CounterStance : public SkillScript {
 public:
  bool StateCondition() override { return true; }
};

// Guards for a second, then strikes three times.
class GJLHF : public CounterStance {
 public:
  Buff buff, damageReduceBuff;
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(buff, damageReduceBuff, collider, impact, impactFinal);

  Routine SkillTimeLine() override {
    open();
    buff_on(buff);
    buff_on(damageReduceBuff);
    prepare_close_up(true);
    co_await at(1);
    buff_off(damageReduceBuff);
    reset_clock();
    play("unarmed_combo12_2");
    co_await hits_at({0.3f, 0.6f}, collider, impact);
    co_await at(0.9f);
    slide(2);
    co_await at(1.1f);
    hit(collider, impactFinal);
    buff_off(buff);
    prepare_close_up(false);
    co_await close_short();
  }
  void undo() override {
    prepare_close_up(false);
    buff_off(buff);
    buff_off(damageReduceBuff);
  }
};

// Two strikes between two short dashes.
class GJLHP : public CounterStance {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(castEffect, collider, impact, impactFinal, grabTarget, castEffectObj_id, cam_id);

  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    prepare_close_up(true);
    co_await at(0.55f);
    dash(0.5f, 0.3f);
    co_await at(0.65f);
    hit(collider, impact);
    co_await at(1.5f);
    hit(collider, impactFinal);
    co_await at(1.55f);
    dash(0.6f, 0.4f);
    prepare_close_up(false);
    hide(castEffectObj_id);
    co_await close_short();
  }
  void undo() override {
    stop_dash();
    prepare_close_up(false);
    hide(castEffectObj_id);
  }
};

// Slides in under a buff, and strikes once.
class GJLHQ : public CounterStance {
 public:
  Buff buff;
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(buff, chargeEffect, castEffect, collider, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    slide(0.5f);
    buff_on(buff);
    prepare_close_up(true);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    hit(collider, impact);
    shake(15);
    buff_off(buff);
    prepare_close_up(false);
    co_await close_short();
  }
  void undo() override {
    buff_off(buff);
    prepare_close_up(false);
    hide(chargeEffectObj_id);
  }
};

}  // namespace

void register_gjlh_scripts() { register_classes<SkillScript, GJLHF, GJLHP, GJLHQ>(); }

}  // namespace kest

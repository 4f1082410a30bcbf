// The KSF fighters' strikes, which build up under an effect and then lunge.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// A short dash into one heavy hit.
class KSF00 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, chargeEffectObj_id);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.4f);
    hide(chargeEffectObj_id);
    dash(0.5f, 0.3f);
    co_await at(0.7f);
    hit(collider, impact);
    shake(10);
    co_await close_standard();
  }
  void undo() override {
    hide(chargeEffectObj_id);
    stop_dash();
  }
};

// Five quick hits during a long dash, and a heavy one at its end.
class KSF02 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, impactFinal, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    dash(4, 0.7f);
    co_await quick_hits(5, collider, impact);
    co_await at(1.4f);
    stop_dash();
    hit(collider, impactFinal);
    shake(10);
    co_await close_standard();
  }
  void undo() override {
    hide(chargeEffectObj_id);
    stop_dash();
  }
};

// A step forward into two hits.
class KSF04 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, impactFinal, chargeEffectObj_id);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.6f);
    slide(0.5f);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    hit(collider, impact);
    co_await at(1.2f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
  void undo() override { hide(chargeEffectObj_id); }
};

// Steps forward while it charges, then hits once.
class KSF05 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, chargeEffectObj_id);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    slide(0.5f);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    hit(collider, impact);
    shake(15);
    co_await close_standard();
  }
  void undo() override { hide(chargeEffectObj_id); }
};

}  // namespace

void register_ksf_scripts() { register_classes<SkillScript, KSF00, KSF02, KSF04, KSF05>(); }

}  // namespace kest

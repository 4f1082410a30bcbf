// The PG fighters' strikes, one for each weapon: sabre, axe, staff and fist.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Spins round the target, steps in and strikes.
class PG_Dao : public SkillScript {
 public:
  Clip spinAnim;
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(spinAnim, collider, impact);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play(spinAnim);
    co_await slip_to_flank(1, 0.5f);
    play();
    co_await at(0.4f);
    slide(1);
    co_await at(0.5f);
    hit(collider, impact);
    co_await close_standard();
  }
  void undo() override { set_no_collision(false); }
};

// A charged blow that a warning zone announces.
class PG_Fu : public SkillScript {
 public:
  EffectParameter chargeEffect, castEffect;
  float hitTime = 0;
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, castEffect, hitTime, collider, impact, chargeEffectObj_id);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await cut_in_if_ultra();
    warn(collider, hitTime);
    co_await at(hitTime);
    hide(chargeEffectObj_id);
    show(castEffect);
    hit(collider, impact);
    co_await close_standard();
  }
  void undo() override { hide(chargeEffectObj_id); }
};

// Two strikes; the second goes to where the target stood when the cast began.
class PG_Gun : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await at(0.2f);
    hit(collider, impact);
    co_await at(0.3f);
    play_at_once(animationClip);
    turn_to(targetPosition);
    co_await at(0.5f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

// The same punch twice.
class PG_Quan : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await at(0.5f);
    hit(collider, impact);
    play();
    co_await at(1);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

}  // namespace

void register_pg_scripts() { register_classes<SkillScript, PG_Dao, PG_Fu, PG_Gun, PG_Quan>(); }

}  // namespace kest

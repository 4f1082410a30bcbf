// The AB fighters' strikes. AB008 is in jump_smash_scripts.cpp.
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

// Slips to the target's flank, passing through it if need be, and hits twice from there.
class AB003 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2;
  KEST_FIELDS(chargeEffect, collider, impact1, impact2, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    if (!need(target)) co_return;
    const Vector3 flank = roomier_flank();
    const float way = distance_to(flank);
    face(look(flank, targetPosition));
    co_await at(0.05f);
    slide(way, look(CasterPosition(), flank));
    set_no_collision(true);
    co_await at(0.3f);
    set_no_collision(false);
    turn_to_target();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.5f);
    hit(collider, impact1);
    co_await at(1.1f);
    hide(chargeEffectObj_id);
    turn_to_target();
    slide(2);
    co_await at(1.2f);
    hit(collider, impact2);
    co_await close_short();
  }
  void undo() override {
    set_no_collision(false);
    hide(chargeEffectObj_id);
  }

 private:
  // The side towards which the caster can walk farther; its right if both are alike.
  Vector3 roomier_flank() {
    const float spacing = contact_distance() + 0.3f;
    const Vector3 side = look(targetPosition, CasterPosition()) * Vector3{spacing, 0, 0};
    return roomier((targetPosition - side).flat(), (targetPosition + side).flat());
  }
};

// Steps back, then lunges at where the target is by then, without turning again.
class AB004 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    co_await at(0.1f);
    aim_for_retreat(2);
    face(castRotation, kSnap);
    slide_back(2);
    co_await at(0.5f);
    aim_at_target();
    slide(4);
    co_await at(0.6f);
    hit(collider, impact);
    co_await close_short();
  }
};

// A charged thrust.
class AB005 : public SkillScript {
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
    co_await close_at_unwalkable();
  }
  void undo() override { hide(chargeEffectObj_id); }
};

// Charges, then hits five times on the run.
class AB006 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, collider, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    co_await charge_and_run(chargeEffect, 0.5f, collider, impact);
    co_await close_short();
  }
  void undo() override {
    hide(chargeEffectObj_id);
    stop_dash();
    stop_moving();
  }
};

// A jab, while turning fast to the target.
class AB007 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  bool SkillCustomCondition() override { return finds_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    lock_aim(720);
    co_await at(0.1f);
    unlock_aim();
    hit(collider, impact);
    co_await at(0.2f);
    play("idle");
    co_await close_at_unwalkable();
  }
  void undo() override { unlock_aim(); }
};

}  // namespace

void register_ab_scripts() { register_classes<SkillScript, AB002, AB003, AB004, AB005, AB006, AB007>(); }

}  // namespace kest

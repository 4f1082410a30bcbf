// The XS fighters' close and ranged attacks.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Two strikes with a slide between them.
class XS_L4 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2;
  KEST_FIELDS(collider, impact1, impact2);

  Routine SkillTimeLine() override {
    open();
    co_await at(0.35f);
    hit(collider, impact1);
    co_await at(0.8f);
    slide(2);
    co_await at(0.9f);
    hit(collider, impact2);
    co_await close_standard();
  }
  void undo() override { stop_moving(); }
};

// Backs away, charges its cannon and shoots.
class XS_R1 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  Volley projectile;
  ImpactParameter impact;  // a legal key, never used
  KEST_FIELDS(chargeEffect, castEffect, projectile, impact);

  Routine SkillTimeLine() override {
    constexpr float kCharged = 1.15f;  // the shots' times count from here
    SkillCastStart();
    const Vector3 refuge = retreat_point(4);
    castRotation = look_level(refuge, CasterPosition());
    face(castRotation, kSnap);
    play();
    co_await at(0.15f);
    dash(distance_to(refuge), 0.3f, backwards());
    co_await at(0.45f);
    play("cannon_crucial_charge_2");
    chargeEffectObj_id = show(chargeEffect);
    co_await at(kCharged);
    aim_at(target_now());
    face(castRotation, kSnap);
    play("cannon_crucial_charge_3");
    hide(chargeEffectObj_id);
    co_await at_first_shot(projectile, kCharged);
    co_await shoot(projectile, kCharged);
    co_await close_at_unwalkable();
  }
  void undo() override {
    stop_dash();
    hide(chargeEffectObj_id);
  }
};

}  // namespace

void register_xs_scripts() { register_classes<SkillScript, XS_L4, XS_R1>(); }

}  // namespace kest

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
  KEST_FIELDS(chargeEffect, castEffect, projectile, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    SkillCastStart();
    const Vector3 refuge = retreat_point(4);
    castRotation = look_level(refuge, CasterPosition());
    face(castRotation, kSnap);
    play();
    co_await at(0.15f);
    dash(distance_to(refuge), 0.3f, backwards());
    co_await at(0.45f);
    co_await charge_and_shoot(chargeEffect, 1.15f, projectile);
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

// The J fighters' combos and their jump smash. None turns after its opening, so a target can walk out of them.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// A flurry of eight hits, a slide and a final blow.
class J001 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  Routine SkillTimeLine() override {
    open();
    co_await at(0.2f);
    play("unarmed_combo18_02_hit");
    slide(1);
    co_await hits_at({0.28f, 0.5f, 0.75f, 0.85f, 0.95f, 1.05f, 1.15f, 1.25f}, collider, impact);
    co_await at(1.75f);
    slide(2);
    co_await at(2);
    hit(collider, impactFinal);
    co_await close_short();
  }
};

// Three hits, each after a slide.
class J003 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  KEST_FIELDS(collider, impact1, impact2, impact3);

  Routine SkillTimeLine() override {
    open();
    slide(1);
    reset_ai();
    co_await at(0.3f);
    hit(collider, impact1);
    co_await at(0.5f);
    slide(1);
    co_await at(0.7f);
    hit(collider, impact2);
    co_await at(1.4f);
    slide(2);
    co_await at(1.55f);
    hit(collider, impact3);
    co_await close_at_unwalkable();
  }
  void undo() override { stop_moving(); }
};

// Three hits between four slides.
class J017 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  KEST_FIELDS(collider, impact1, impact2, impact3);

  Routine SkillTimeLine() override {
    open();
    co_await at(0.1f);
    slide(0.5f);
    co_await at(0.2f);
    hit(collider, impact1);
    co_await at(0.6f);
    slide(1);
    co_await at(0.7f);
    hit(collider, impact2);
    co_await at(1.2f);
    slide(1);
    co_await at(1.3f);
    hit(collider, impact3);
    // The last slide waits for the clock to move, and so sits out a freeze that the hit has caused.
    co_await until([this, struck = activeTimer] { return activeTimer > struck; });
    slide(1);
    co_await close_standard();
  }
};

// Leaps at the target, rises once more, dives, and strikes the ground all around.
class J005 : public SkillScript {
 public:
  float chargeTime = 0, flyTime1 = 0, flyTime2 = 0;  // how long the crouch, the leap and the rise last
  float verticalV1 = 0, verticalV2 = 0, downV2 = 0;  // m/s at the start of the leap, the rise and the dive
  EffectParameter castEffect;
  SphereColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeTime, flyTime1, flyTime2, verticalV1, verticalV2, downV2, castEffect, collider, impact);

  Routine SkillTimeLine() override {
    open("unarmed_smash_charge");
    co_await at(chargeTime);
    if (!need(target)) co_return;
    play("unarmed_smash_jump");
    jump({.forward = speed_for(distance_to(landing_point()), flyTime1),
          .up = verticalV1,
          .up_slowing = gravity(),
          .flying = true});
    co_await at(chargeTime + flyTime1);
    play("unarmed_smash_up");
    jump({.up = verticalV2, .up_slowing = verticalV2 / -10, .flying = true});
    co_await at(chargeTime + flyTime1 + flyTime2);
    play("unarmed_smash_down");
    jump({.up = -downV2, .up_slowing = gravity(), .flying = true});
    co_await landed();
    stop_flying();
    play("unarmed_smash_hit");
    reset_clock();
    co_await at(0.1f);
    show(castEffect);
    hit(collider, impact);
    shake(10);
    co_await close_short();
  }
  void undo() override { stop_flying(); }

 private:
  // Touching the target, on the side that it faces. This only sizes the leap, which goes along `castRotation`.
  Vector3 landing_point() { return (targetPosition + target->rotation() * Vector3{0, 0, contact_distance()}).flat(); }
};

}  // namespace

void register_j_strike_scripts() { register_classes<SkillScript, J001, J003, J017, J005>(); }

}  // namespace kest

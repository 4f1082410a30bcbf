// Leaps that end in a smash on the ground. The clock begins again at the landing.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

class JumpSmash : public SkillScript {
 public:
  float chargeTime = 0, flyTime1 = 0, flyTime2 = 0;  // how long the crouch, the leap and the rise last
  float verticalV1 = 0, verticalV2 = 0;              // upward speeds of the leap and the rise
  EffectParameter castEffect;
  SphereColliderParameter collider;
  ImpactParameter impact;

 protected:
  void leap(float speed) { jump({.forward = speed, .up = verticalV1, .up_slowing = gravity(), .flying = true}); }
  void rise() { jump({.up = verticalV2, .up_slowing = verticalV2 / -10, .flying = true}); }
  void smash() {
    hit(collider, impact);
    shake(10);
  }
};

// Drops straight down from the top of its rise.
class DropSmash : public JumpSmash {
 public:
  float downV2 = 0;

 protected:
  Routine crouch() {
    open("unarmed_smash_charge");
    co_await at(chargeTime);
  }
  // From take-off to landing. The leap goes along `castRotation`; the mark only sets its length.
  Routine fly(Vector3 mark) {
    play("unarmed_smash_jump");
    leap(speed_for(distance_to(mark.flat()), flyTime1));
    co_await at(chargeTime + flyTime1);
    play("unarmed_smash_up");
    rise();
    co_await at(chargeTime + flyTime1 + flyTime2);
    play("unarmed_smash_down");
    jump({.up = -downV2, .up_slowing = gravity(), .flying = true});
    co_await landed();
    stop_flying();
  }
  Routine strike_ground() {
    play("unarmed_smash_hit");
    reset_clock();
    co_await at(0.1f);
    show(castEffect);
    smash();
  }
};

// Hops half a metre forward, through anybody, and drops straight down.
class AB008 : public DropSmash {
 public:
  KEST_FIELDS(chargeTime, flyTime1, flyTime2, verticalV1, verticalV2, downV2, castEffect, collider, impact);

  Routine SkillTimeLine() override {
    co_await crouch();
    set_no_collision(true);
    co_await fly(from_caster({0, 0, 0.5f}));
    set_no_collision(false);
    co_await strike_ground();
    co_await at(0.4f);
    close_now();
  }
  void undo() override {
    set_no_collision(false);
    stop_flying();
  }
};

// Leaps as far as the place where it would touch the target, on the side that the target faces.
class J005 : public DropSmash {
 public:
  KEST_FIELDS(chargeTime, flyTime1, flyTime2, verticalV1, verticalV2, downV2, castEffect, collider, impact,
              castEffectObj_id);

  Routine SkillTimeLine() override {
    co_await crouch();
    if (!need(target)) co_return;
    co_await fly(targetPosition + target->rotation() * Vector3{0, 0, contact_distance()});
    co_await strike_ground();
    co_await close_short();
  }
  void undo() override { stop_flying(); }
};

// Goes straight up and dives at the target. Its `castEffect` is a legal key, never used.
class YM05 : public JumpSmash {
 public:
  float downHV = 0, downVV = 0;  // the dive's speeds: along the ground, and down
  KEST_FIELDS(chargeTime, flyTime1, verticalV1, flyTime2, verticalV2, downHV, downVV, castEffect, collider, impact,
              castEffectObj_id);

  Routine SkillTimeLine() override {
    open("unarmed_jump_up_1");
    co_await at(chargeTime);
    play("unarmed_jump_up_2");
    leap(0);
    co_await at(chargeTime + flyTime1);
    turn_to(target_now());
    play("unarmed_combo19_1");
    rise();
    co_await at(chargeTime + flyTime1 + flyTime2);
    turn_to(target_now());
    play("unarmed_combo19_2");
    jump({.forward = downHV, .up = -downVV, .flying = true});
    co_await landed();
    end_flight();
    play("unarmed_combo19_3");
    reset_clock();
    smash();
    co_await at(0.2f);
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override {
    hide(castEffectObj_id);
    end_flight();
  }

 private:
  // It keeps its height, and falls from there.
  void end_flight() {
    stop_flying();
    if (casting()) caster().ResetMove(false);
  }
};

}  // namespace

void register_jump_smash_scripts() { register_classes<SkillScript, AB008, J005, YM05>(); }

}  // namespace kest

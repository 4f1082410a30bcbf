// The AR fighters' strikes and grabs, all seen in close-up.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Three hits between short dashes, under a buff that is left to run out.
class AR01 : public SkillScript {
 public:
  EffectParameter castEffect;
  Buff damageReduceBuff;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impactFinal;
  std::string removeBuff;  // a legal key, never used
  KEST_FIELDS(castEffect, damageReduceBuff, collider, impact1, impact2, impactFinal, removeBuff, grabTarget,
              castEffectObj_id, cam_id);

  Routine SkillTimeLine() override {
    aim_at_nearest_enemy();
    open();
    castEffectObj_id = show(castEffect);
    buff_on(damageReduceBuff);
    close_up("unarmed_thermal01cam");
    co_await at(0.55f);
    dash(0.5f, 0.3f);
    co_await at(0.65f);
    hit(collider, impact1);
    co_await at(1.5f);
    hit(collider, impact2);
    co_await at(1.55f);
    dash(0.6f, 0.4f);
    co_await at(2.5f);
    dash(0.5f, 0.4f);
    co_await at(2.6f);
    hit(collider, impactFinal);
    EnterBackSwing();
    co_await at_clip_end();
    end_close_up();
    hide(castEffectObj_id);
    AllowedCombo();
    co_await at_unwalkable();
    SkillCastFinish();
  }
  void undo() override {
    stop_dash();
    end_close_up();
    hide(castEffectObj_id);
  }
};

// Three hits in a blink; the first takes a buff off.
class AR02 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  std::string removeBuff;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, removeBuff, grabTarget, castEffectObj_id, cam_id);

  Routine SkillTimeLine() override {
    aim_at_nearest_enemy();
    open();
    castEffectObj_id = show(castEffect);
    close_up("unarmed_skill05cam");
    co_await at(0.5f);
    hit_stripping(collider, impact1, removeBuff);
    co_await at(0.53f);
    hit(collider, impact2);
    co_await at(0.56f);
    hit(collider, impact3);
    co_await at(1);
    end_close_up();
    hide(castEffectObj_id);
    co_await close_at_unwalkable();
  }
  void undo() override {
    end_close_up();
    hide(castEffectObj_id);
  }
};

// Grabs at once and works the victim over; gives up early without one. All within reach lose a buff.
class AR03 : public SkillScript {
 public:
  EffectParameter castEffect1, castEffect2;
  BoxColliderParameter collider1, collider2;  // for the grab, and for the strikes
  ImpactParameter impact, impactFinal;
  std::string removeBuff;
  KEST_FIELDS(castEffect1, castEffect2, collider1, collider2, impact, impactFinal, removeBuff, grabTarget,
              castEffectObj_id, cam_id);

  Routine SkillTimeLine() override {
    aim_at_nearest_enemy();
    open();
    castEffectObj_id = show(castEffect1);
    close_up("unarmed_thermal03cam");
    const bool caught = choose_victim(collider1, impact);
    for_each_enemy(collider1, [this](UnitController& unit) { strip_buff(unit, removeBuff); });
    if (caught) {
      co_await work_over();
    } else {
      co_await at(1.2f);
    }
    end_close_up();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override {
    hide(castEffectObj_id);
    end_close_up();
  }

 private:
  Routine work_over() {
    hold_victim();
    seize_victim("idle");
    co_await at(0.9f);
    carry_victim(0.3f);
    victim_plays("hit_forward_bend");
    co_await at(1.2f);
    // From here the first effect is left to end by itself.
    castEffectObj_id = show(castEffect2);
    co_await at(1.55f);
    victim_plays("hit_backward_bend");
    co_await at(1.75f);
    victim_plays("hit_forward_bend", 0.5f, 0.0f);
    hit(collider2, impact);
    co_await at(2.15f);
    victim_plays("hit_backward_bend");
    co_await at(2.25f);
    victim_plays("hit_forward_bend", 1.5f, 0.0f);
    hit(collider2, impact);
    co_await at(2.95f);
    throw_victim(collider2, impactFinal);
    co_await at_unwalkable();
  }
};

// An ultimate: three advancing hits, then a grab whose victim alone takes the last.
class AR04 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3, impactFinal;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, impactFinal, grabTarget, castEffectObj_id, cam_id);

  Routine SkillTimeLine() override {
    co_await open_ultimate();
    reset_ai();
    close_up("unarmed_thermal04cam");
    co_await at(0.25f);
    slide(1);
    co_await at(0.35f);
    castEffectObj_id = show(castEffect);
    co_await at(0.4f);
    hit(collider, impact1);
    co_await at(0.6f);
    dash(0.5f, 0.3f);
    co_await at(0.9f);
    hit(collider, impact2);
    co_await at(1);
    dash(0.5f, 0.3f);
    co_await at(1.2f);
    hit(collider, impact3);
    co_await at(1.4f);
    dash(0.5f, 0.2f);
    choose_victim(collider, impactFinal);
    grab("idle", 0.2f);
    co_await at(1.65f);
    victim_plays("hit_straight");
    co_await at(2.4f);
    release();
    strike_victim(impactFinal);
    co_await at(3);
    end_close_up();
    hide(castEffectObj_id);
    play("idle");
    co_await close_short();
  }
  void undo() override {
    stop_dash();
    end_close_up();
    hide(castEffectObj_id);
  }
};

// Seizes one enemy that `impact1` overpowers, drives it across the floor in close-up, and throws it off. Without a
// victim every strike still lands on whoever is in front.
class AR05 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3, impact4;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, impact4, grabTarget, castEffectObj_id, cam_id);

  Routine SkillTimeLine() override {
    co_await open_ultimate();
    castEffectObj_id = show(castEffect);
    reset_ai();
    co_await at(0.3f);
    hit(collider, impact1);

    co_await at(0.95f);
    choose_victim(collider, impact1);
    grab("hit_up");
    hit(collider, impact2);
    co_await at(1.1f);
    close_up("unarmed_thermal05cam");
    co_await at(1.73f);
    victim_plays("hit_straight");
    co_await at(1.8f);
    hit(collider, impact3);
    dash(2, 0.5f);
    co_await hits_at({1.9f, 2.0f, 2.1f}, collider, impact3);
    co_await at(2.3f);
    slide_back(1.2f);
    co_await at(2.4f);
    victim_plays("hit_straight");
    co_await at(2.6f);
    victim_plays("hit_blow", 2, 0);

    co_await at(4.3f);
    throw_victim(collider, impact4);
    EnterBackSwing();
    co_await at(5);
    end_close_up();
    hide(castEffectObj_id);
    AllowedCombo();
    play("idle");
    co_await at_unwalkable();
    SkillCastFinish();
  }
  void undo() override {
    stop_dash();
    hide(castEffectObj_id);
    end_close_up();
  }
};

}  // namespace

void register_ar_scripts() { register_classes<SkillScript, AR01, AR02, AR03, AR04, AR05>(); }

}  // namespace kest

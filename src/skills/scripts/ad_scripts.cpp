// The AD fighters' three combos, a heavy strike in close-up, and a grab ultimate.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Three hits, stepping in before the second and the third.
class AD01 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider1, collider2;
  ImpactParameter impact1, impact2, impact3;
  KEST_FIELDS(castEffect, collider1, collider2, impact1, impact2, impact3, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    co_await at(0.3f);
    hit(collider1, impact1);
    co_await at(0.8f);
    slide(2);
    co_await at(0.9f);
    hit(collider2, impact2);
    co_await at(1.2f);
    slide(1);
    co_await at(1.35f);
    hit(collider2, impact3);
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override { hide(castEffectObj_id); }
};

// Dashes in and hits four times.
class AD02 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(castEffect, collider, impact, impactFinal, cam_id, castEffectObj_id);

  Routine SkillTimeLine() override {
    aim_at_nearest_enemy();
    open();
    castEffectObj_id = show(castEffect);
    dash(2, 0.4f);
    co_await hits_at({0.5f, 1.05f, 1.35f}, collider, impact);
    co_await at(1.7f);
    hit(collider, impactFinal);
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override {
    stop_dash();
    hide(castEffectObj_id);
  }
};

// Nine hits all round; the last comes with a slide.
class AD03 : public SkillScript {
 public:
  EffectParameter castEffect;
  SphereColliderParameter collider;
  ImpactParameter impact1, impact2, impactFinal;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impactFinal, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    dash(0.5f, 0.3f);
    co_await hits_at({0.4f, 0.7f, 1.0f, 1.3f, 1.6f, 1.9f, 2.2f}, collider, impact1);
    co_await at(2.8f);
    hit(collider, impact2);
    co_await at(3.3f);
    slide(2);
    co_await at(3.4f);
    hit(collider, impactFinal);
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override {
    stop_dash();
    hide(castEffectObj_id);
  }
};

// One strike in close-up, which first takes a buff off whomever it hits.
class AD04 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact;
  ImpactParameter impactFinal;  // a legal key, never used
  std::string removeBuff;
  KEST_FIELDS(castEffect, collider, impact, impactFinal, removeBuff, cam_id, castEffectObj_id);

  Routine SkillTimeLine() override {
    aim_at_nearest_enemy();
    open();
    castEffectObj_id = show(castEffect);
    close_up("unarmed_shock04cam");
    co_await at(0.2f);
    slide(4);
    co_await at(0.45f);
    hit_stripping(collider, impact, removeBuff);
    EnterBackSwing();
    co_await at_clip_end();
    end_close_up();
    hide(castEffectObj_id);
    AllowedCombo();
    co_await at_unwalkable();
    SkillCastFinish();
  }
  void undo() override {
    end_close_up();
    hide(castEffectObj_id);
  }
};

// Two hits, a grab, a flurry to the belly, and a last hit as the victim is let go. All go on without a victim.
class AD05 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3, impact4;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, impact4, grabTarget, cam_id, castEffectObj_id);

  Routine SkillTimeLine() override {
    co_await open_ultimate();
    castEffectObj_id = show(castEffect);
    reset_ai();
    co_await at(0.2f);
    hit(collider, impact1);
    co_await at(0.5f);
    dash(1, 0.1f);
    co_await at(0.6f);
    hit(collider, impact2);
    co_await at(1.1f);
    choose_victim(collider, impact3);
    grab("unarmed_shock05b");
    close_up("unarmed_shock05cam");
    for (const float time : {1.2f, 1.3f, 1.4f, 1.5f}) {
      co_await at(time);
      hit(collider, impact3, "hit_belly");
    }
    co_await at(2.85f);
    release();
    hit(collider, impact4);
    EnterBackSwing();
    co_await at_unwalkable();
    end_close_up();
    hide(castEffectObj_id);
    AllowedCombo();
    SkillCastFinish();
  }
  void undo() override {
    stop_dash();
    end_close_up();
    hide(castEffectObj_id);
  }
};

}  // namespace

void register_ad_scripts() { register_classes<SkillScript, AD01, AD02, AD03, AD04, AD05>(); }

}  // namespace kest

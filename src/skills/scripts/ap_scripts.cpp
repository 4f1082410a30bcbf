// The AP fighters' strikes and dashes. AP24 is in grab_strike_scripts.cpp.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// One hit.
class AP00 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  // The box test runs first, and `in_melee_range()` is not asked when it fails; both must hold.
  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    reset_ai();
    leave_melee_range();
    // Times given to `at` count from one start, not from the previous wait, so the hit comes 0.45
    // after the clock starts, however long the lines above took.
    co_await at(0.45f);
    hit(collider, impact);
    co_await close_short();
  }
};

// A dash that hits nothing.
class AP01 : public SkillScript {
 public:
  EffectParameter castEffect;
  // `castEffectObj_id` is inherited, so it is listed here without being declared in this class.
  KEST_FIELDS(castEffect, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    // The 0.4 here matches the wait below, so that the back swing starts as the dash runs out;
    // change the two together.
    dash(3, 0.4f);
    co_await at(0.4f);
    EnterBackSwing();
    co_await at_unwalkable();
    AllowedCombo();
    co_await at_clip_end();
    // The effect stays up past `AllowedCombo()`, until the clip ends. `undo()` hides it too, for a
    // cast that never gets this far.
    hide(castEffectObj_id);
    SkillCastFinish();
  }
  void undo() override {
    stop_dash();
    hide(castEffectObj_id);
  }
};

// Two equal hits.
class AP02 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    // Both hits share one box and one impact; the second lands 0.15 after the first.
    co_await hits_at({0.35f, 0.5f}, collider, impact);
    co_await close_at_unwalkable();
  }
};

// Two equal hits, and a sliding third.
class AP03 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    reset_ai();
    leave_melee_range();
    co_await hits_at({0.35f, 0.5f}, collider, impact);
    co_await at(0.7f);
    // The slide starts 0.2 after the second hit and has 0.3 to close the distance before
    // `impactFinal` is dealt at 1.
    slide(1);
    co_await at(1);
    hit(collider, impactFinal);
    co_await close_short();
  }
};

// Two hits, a slide, and two more.
class AP04 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3, impact4;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, impact4, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    co_await at(0.25f);
    hit(collider, impact1);
    co_await at(0.55f);
    hit(collider, impact2);
    co_await at(0.85f);
    // This starts only 0.05 before the third hit, so that blow lands while the fighter has barely
    // begun to move.
    slide(2);
    co_await at(0.9f);
    hit(collider, impact3);
    co_await at(1.58f);
    hit(collider, impact4);
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  // The timeline starts no dash, so the effect is all that is taken back here.
  void undo() override { hide(castEffectObj_id); }
};

// A quick dash that ends in a skid, and hits nothing.
class AP21 : public SkillScript {
 public:
  EffectParameter castEffect;
  KEST_FIELDS(castEffect, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    dash(3, 0.2f);
    co_await at(0.2f);
    // The slide takes over at 0.2, when the dash's own time is up, and has 0.1 before the back
    // swing begins at 0.3.
    slide(0.5f);
    co_await at(0.3f);
    EnterBackSwing();
    co_await at_unwalkable();
    AllowedCombo();
    co_await at_clip_end();
    hide(castEffectObj_id);
    SkillCastFinish();
  }
  void undo() override {
    stop_dash();
    hide(castEffectObj_id);
  }
};

// Two equal hits.
class AP22 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await hits_at({0.35f, 0.75f}, collider, impact);
    co_await close_at_unwalkable();
  }
};

// One quick hit, which also ends a dash that is still running.
class AP23 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    reset_ai();
    leave_melee_range();
    co_await at(0.2f);
    hit(collider, impact);
    // This timeline starts no dash itself, so any dash stopped here was already under way at the
    // cast. It is left running until the hit at 0.2 and stopped only after it.
    stop_dash();
    co_await close_at_unwalkable();
  }
};

}  // namespace

// The classes sit in an unnamed namespace, so other files cannot name them, and a new script here
// has to be added to this list to be registered.
void register_ap_scripts() { register_classes<SkillScript, AP00, AP01, AP02, AP03, AP04, AP21, AP22, AP23>(); }

}  // namespace kest

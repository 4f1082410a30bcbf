// The AJ and AP fighters' second set of strikes, and a dash.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// A hop and a long slide, with two hits on the way.
class AJ21 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  Routine SkillTimeLine() override {
    open();
    dash(0.5f, 0.2f);
    co_await at(0.3f);
    slide(4);
    co_await at(0.47f);
    hit(collider, impact);
    co_await at(0.78f);
    hit(collider, impactFinal);
    co_await close_at_unwalkable();
  }
  void undo() override {
    stop_dash();
    stop_moving();
  }
};

// Two equal hits, and a sliding third.
class AJ22 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await hits_at({0.3f, 0.6f}, collider, impact);
    co_await at(0.9f);
    slide(2);
    co_await at(1.1f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
  void undo() override { stop_moving(); }
};

// Three hits. Between them it turns to where the target stood when the skill was chosen, not to where it is.
class AJ23 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await at(0.35f);
    hit(collider, impact);
    co_await at(0.45f);
    aim_at(targetPosition);
    face();
    co_await at(0.55f);
    hit(collider, impact);
    co_await at(0.8f);
    aim_at(targetPosition);
    face();
    slide(2);
    co_await at(0.9f);
    hit(collider, impactFinal);
    stop_dash();
    co_await close_standard();
  }
  void undo() override {
    stop_dash();
    stop_moving();
  }
};

// Three hits, each followed by a move forward. An early stop lets the dash run out.
class AJ24 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  KEST_FIELDS(collider, impact1, impact2, impact3);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await at(0.27f);
    hit(collider, impact1);
    slide(1);
    co_await at(0.72f);
    hit(collider, impact2);
    dash(0.5f, 0.2f);
    co_await at(1.6f);
    hit(collider, impact3);
    slide(2);
    co_await close_standard();
  }
  void undo() override { stop_moving(); }
};

// Three hits that press forward.
class AJ25 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  KEST_FIELDS(collider, impact1, impact2, impact3);

  Routine SkillTimeLine() override {
    open();
    co_await at(0.35f);
    hit(collider, impact1);
    co_await at(0.5f);
    slide(0.5f);
    co_await at(0.8f);
    hit(collider, impact2);
    co_await at(1.2f);
    slide(1);
    co_await at(1.3f);
    hit(collider, impact3);
    // The follow-through waits for the clock to move, and so sits out the frame lock of that hit.
    const auto curTime = activeTimer;
    co_await until([this, curTime] { return activeTimer > curTime; });
    slide(1);
    co_await close_standard();
  }
};

// A quick dash that ends in a skid, and hits nothing.
class AP21 : public SkillScript {
 public:
  EffectParameter castEffect;
  KEST_FIELDS(castEffect);

  Routine SkillTimeLine() override {
    open();
    castEffectObj_id = show(castEffect);
    dash(3, 0.2f);
    co_await at(0.2f);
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
    stop_dash();
    co_await close_at_unwalkable();
  }
};

}  // namespace

void register_strike_and_dash_scripts() {
  register_classes<SkillScript, AJ21, AJ22, AJ23, AJ24, AJ25, AP21, AP22, AP23>();
}

}  // namespace kest

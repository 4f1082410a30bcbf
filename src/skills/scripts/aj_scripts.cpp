// The AJ fighters' strikes. AJ07, AJ26 and AJ27 are in grab_strike_scripts.cpp.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// A hop and a long slide into one hit.
class AJ01 : public SkillScript {
 public:
  // This one box serves the only hit. There is no condition of its own here, so the base class
  // decides when the skill may be chosen.
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  Routine SkillTimeLine() override {
    open();
    // The first wait ends at 0.2, the same figure as the dash's second argument, and the slide
    // takes over there. The hit at 0.31 comes 0.11 into that slide.
    dash(0.5f, 0.2f);
    co_await at(0.2f);
    slide(4);
    co_await at(0.31f);
    hit(collider, impact);
    co_await close_at_unwalkable();
  }
  // A cast can be cut short during the dash or during the slide. Nothing records which had begun,
  // so both are stopped.
  void undo() override {
    stop_dash();
    stop_moving();
  }
};

// Two hits on the spot.
class AJ02 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  // The test uses the same box as the two hits, so a change to the collider alters both when the
  // skill is chosen and whom it strikes. The range is asked only if the box finds somebody.
  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    // The figures given to at() are marks on the skill's clock, not pauses: 0.3 and then 0.6 puts
    // the hits 0.3 apart. Moving one mark leaves the later ones where they are.
    co_await at(0.3f);
    hit(collider, impact);
    co_await at(0.6f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

// Two hits on the spot, closer together.
class AJ03 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    // The first hit comes later than in AJ02 and the second sooner, which leaves 0.2 between them
    // instead of 0.3.
    co_await at(0.35f);
    hit(collider, impact);
    co_await at(0.55f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

// A hit, a step after the enemy, and a late sliding hit.
class AJ04 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    reset_ai();
    co_await at(0.35f);
    hit(collider, impact);
    // Follows the hit with no wait between. The second slide starts at 1.2, so that the last hit
    // at 1.3 lands 0.1 into it.
    slide(0.5f);
    co_await at(1.2f);
    slide(2);
    co_await at(1.3f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
  void undo() override { stop_moving(); }
};

// A hit, and a sliding hit.
class AJ05 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2;
  KEST_FIELDS(collider, impact1, impact2);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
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
  // Matters for a cast cut short after 0.8, when the slide has begun.
  void undo() override { stop_moving(); }
};

// Two hits, a slide, and two more.
class AJ06 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3, impact4;
  // The effect's id is inherited, but is listed with this class's own fields.
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, impact4, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    // The id is kept in a field because undo() cannot reach the locals of the timeline.
    castEffectObj_id = show(castEffect);
    co_await at(0.3f);
    hit(collider, impact1);
    co_await at(0.65f);
    hit(collider, impact2);
    co_await at(0.8f);
    slide(2);
    co_await at(1.1f);
    hit(collider, impact3);
    co_await at(1.45f);
    hit(collider, impact4);
    // The closing is spelled out in steps so that the effect is hidden after the wait and before
    // the cast closes. undo() hides it if the timeline never gets this far.
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override { hide(castEffectObj_id); }
};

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
    // Both hits fall within the time after this start: 0.17 and 0.48 later.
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
    // One impact serves both marks; impactFinal is kept for the hit at 1.1, which comes 0.2 after
    // the slide starts.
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
    // Each turn comes 0.1 before its hit: 0.45 for 0.55, and 0.8 for 0.9. The first two hits share
    // one impact.
    turn_to(targetPosition);
    co_await at(0.55f);
    hit(collider, impact);
    co_await at(0.8f);
    turn_to(targetPosition);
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
    // Here the moves come straight after the hits, with no wait between, so the distance gained
    // counts for the next hit and not for the one just dealt.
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
    // The last slide is held back until this wait is over, whereas AJ24 slides straight from its
    // last hit.
    co_await clock_moves();
    slide(1);
    co_await close_standard();
  }
};

}  // namespace

// The classes above are in an unnamed namespace, so other files reach them through this call. A
// new script must be added to the list, or it is not registered here.
void register_aj_scripts() {
  register_classes<SkillScript, AJ01, AJ02, AJ03, AJ04, AJ05, AJ06, AJ21, AJ22, AJ23, AJ24, AJ25>();
}

}  // namespace kest

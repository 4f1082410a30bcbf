// The SJG fighters' combos. The first two keep turning to where the target stood when the cast began; the others
// follow it.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Three hits on the run.
class SJG00 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    dash(2, 1);
    co_await at(0.2f);
    hit(collider, impact);
    co_await at(0.3f);
    turn_to(targetPosition);
    stop_dash();
    dash(2, 1);
    co_await at(0.4f);
    hit(collider, impact);
    co_await at(0.7f);
    turn_to(targetPosition);
    stop_dash();
    slide(2);
    co_await at(0.8f);
    hit(collider, impactFinal);
    stop_dash();
    co_await close_standard();
  }
  void undo() override {
    stop_dash();
    stop_moving();
  }
};

// Two hits on the spot.
class SJG01 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  Routine SkillTimeLine() override {
    open();
    co_await at(0.3f);
    hit(collider, impact);
    co_await at(0.4f);
    turn_to(targetPosition);
    co_await at(0.5f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

// Two hits out of a long slide.
class SJG02 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  Routine SkillTimeLine() override {
    open();
    slide(3);
    co_await at(0.15f);
    hit(collider, impact);
    co_await at(0.5f);
    turn_to_target();
    co_await at(0.6f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

// Three hits, with a short dash and a slide.
class SJG05 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    dash(1, 0.5f);
    co_await at(0.2f);
    hit(collider, impact);
    co_await at(0.4f);
    turn_to_target();
    co_await at(0.5f);
    hit(collider, impact);
    stop_dash();
    slide(1);
    co_await at(0.9f);
    turn_to_target();
    co_await at(1);
    hit(collider, impactFinal);
    co_await close_standard();
  }
  void undo() override { stop_dash(); }
};

}  // namespace

void register_sjg_scripts() { register_classes<SkillScript, SJG00, SJG01, SJG02, SJG05>(); }

}  // namespace kest

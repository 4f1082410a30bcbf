// The J fighters' combos. None turns after its opening, so a target can walk out of them. J005 is in
// jump_smash_scripts.cpp.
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
    co_await clock_moves();
    slide(1);
    co_await close_standard();
  }
};

}  // namespace

void register_j_scripts() { register_classes<SkillScript, J001, J003, J017>(); }

}  // namespace kest

// The AR fighters' grab ultimate.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Seizes one enemy that `impact1` overpowers, drives it across the floor in close-up, and throws it off. Without a
// victim every strike still lands on whoever is in front.
class AR05 : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3, impact4;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, impact4);

  Routine SkillTimeLine() override {
    SkillCastStart();
    face();
    co_await cut_in();
    play();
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
    release();
    strike_victim(impact4);
    for_each_enemy(collider, [this](UnitController& unit) {
      if (&unit != grabTarget.get()) strike(unit, impact4);
    });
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

void register_pounding_grab_script() { register_classes<SkillScript, AR05>(); }

}  // namespace kest

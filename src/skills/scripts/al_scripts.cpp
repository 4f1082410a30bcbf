// The AL fighters' grab ultimates. Their blows reach the victim wherever it is, and nobody else.
#include "base/describe.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

class CarryingUltimate : public SkillScript {
 protected:
  // NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
  Routine strike_victim_at(std::vector<float> times, const ImpactParameter& impact) {
    for (const float time : times) {
      co_await at(time);
      strike_victim(impact);
    }
  }
};

// Only cast when there is somebody to grab.
class AL01 : public CarryingUltimate {
 public:
  EffectParameter castEffect, hitEffect;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  EffectId hitEffectObj_id = 0;  // that effect ends by itself
  KEST_FIELDS(castEffect, hitEffect, collider, impact1, impact2, impact3, grabTarget, castEffectObj_id, hitEffectObj_id,
              cam_id);

  bool SkillCustomCondition() override { return choose_standing_victim(collider, impact1); }
  Routine SkillTimeLine() override {
    // Started by slot or by id it has no victim yet; if it finds none, it goes through its motions alone.
    if (!grabTarget) choose_standing_victim(collider, impact1);
    co_await open_ultimate();
    reset_ai();
    hold_victim();
    carry_victim(0.2f);
    play("unarmed_ion02");
    castEffectObj_id = show(castEffect);
    close_up("unarmed_ion02cam");
    seize_victim("idle");
    co_await at(0.5f);
    victim_plays("hit_belly_floating");
    strike_victim(impact1);
    slide_back(4);
    co_await strike_victim_at({0.9f, 1.1f, 1.3f, 1.5f}, impact1);
    co_await at(2);
    victim_plays("idle");
    co_await at(3.1f);
    if (is_in_fight(grabTarget)) hitEffectObj_id = show_effect(hitEffect, *grabTarget);
    for (const float time : {3.3f, 3.5f, 3.7f}) {
      co_await at(time);
      strike_victim(impact2);
      victim_plays("hit_belly");
    }
    co_await at(3.9f);
    release();
    strike_victim(impact3);
    co_await at(4.1f);
    end_close_up();
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override {
    stop_dash();
    end_close_up();
    hide(castEffectObj_id);
  }
};

// Slides in with two hits, and goes on only if the second finds somebody to grab.
class AL02 : public CarryingUltimate {
 public:
  EffectParameter castEffect1, castEffect2;
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3, impact4;
  EffectId castEffectObj_id1 = 0, castEffectObj_id2 = 0;
  KEST_FIELDS(castEffect1, castEffect2, collider, impact1, impact2, impact3, impact4, grabTarget, castEffectObj_id1,
              castEffectObj_id2, cam_id);

  Routine SkillTimeLine() override {
    co_await open_ultimate();
    castEffectObj_id1 = show(castEffect1);
    reset_ai();
    co_await at(0.1f);
    slide(4);
    co_await at(0.45f);
    hit(collider, impact1);
    co_await at(0.9f);
    hit(collider, impact2);
    slide_back(2);
    choose_victim(collider, impact4);
    co_await at(1.2f);
    if (grabTarget) co_await carry_off();
    hide_effects();
    close_now();
  }
  void undo() override {
    stop_dash();
    end_close_up();
    hide_effects();
  }

 private:
  Routine carry_off() {
    reset_clock();
    hold_victim();
    carry_victim(0.2f);
    play("unarmed_ion05");
    castEffectObj_id2 = show(castEffect2);
    close_up("unarmed_ion05cam");
    seize_victim("idle");
    co_await at(1);
    strike_victim(impact3);
    victim_plays("hit_belly_floating");
    co_await strike_victim_at({2.2f, 2.75f, 3.25f}, impact3);
    co_await at(4.6f);
    release();
    strike_victim(impact4);
    co_await at(5.5f);
    end_close_up();
    co_await at_unwalkable();
  }
  void hide_effects() const {
    hide(castEffectObj_id1);
    hide(castEffectObj_id2);
  }
};

}  // namespace

void register_al_scripts() { register_classes<SkillScript, AL01, AL02>(); }

}  // namespace kest

// Close-combat skills whose times, volumes and impacts all come from the row.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Cast only with an enemy in reach and in the box.
class ProbingMelee : public SkillScript {
 public:
  bool checkTargetNotBlow = false;
  BoxColliderParameter collider;
  ImpactParameter impact;

  bool SkillCustomCondition() override {
    return (checkTargetNotBlow ? finds_standing_enemy(collider) : finds_enemy(collider)) && in_melee_range();
  }
};

// One announced hit, after the cut-in if the skill is an ultimate.
class MeleeAttack : public ProbingMelee {
 public:
  bool lastHit = false;  // not read
  EffectParameter chargeEffect, castEffect;
  float hitTime = 0;
  KEST_FIELDS(lastHit, checkTargetNotBlow, chargeEffect, castEffect, hitTime, collider, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await cut_in_if_ultra();
    warn(collider, hitTime);
    co_await at(hitTime);
    hide(chargeEffectObj_id);
    show(castEffect);
    hit(collider, impact);
    co_await close_at_unwalkable();
  }
  void undo() override { hide(chargeEffectObj_id); }
};

// The same hit at several times; the first is announced.
class MeleeMultiHit : public ProbingMelee {
 public:
  EffectParameter channelEffect;
  std::vector<float> hitTime;
  EffectId channelEffectObj_id = 0;
  KEST_FIELDS(checkTargetNotBlow, channelEffect, collider, hitTime, impact, channelEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    if (const auto first = entry(hitTime, 0, "hitTime")) {
      warn(collider, *first);
      co_await at(*first);
      channelEffectObj_id = show(channelEffect);
    }
    co_await hits_at(hitTime, collider, impact);
    co_await close_standard();
  }
  void undo() override { hide(channelEffectObj_id); }
};

// Each hit has a time, a box and an impact of its own.
class MeleeMultiHit2 : public SkillScript {
 public:
  EffectParameter chargeEffect, castEffect;
  std::vector<float> hitTime;
  std::vector<BoxColliderParameter> collider;
  std::vector<ImpactParameter> impact1;
  KEST_FIELDS(chargeEffect, castEffect, hitTime, collider, impact1, chargeEffectObj_id, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(entry(hitTime, 0, "hitTime").value_or(0));
    hide(chargeEffectObj_id);
    castEffectObj_id = show(castEffect);
    for (std::size_t i = 0; i < hitTime.size(); ++i) {
      co_await at(hitTime[i]);
      const auto box = entry(collider, i, "collider");
      const auto impact = entry(impact1, i, "impact1");
      if (box && impact) hit(*box, *impact);
    }
    hide(castEffectObj_id);
    co_await close_short();
  }
  void undo() override {
    hide(chargeEffectObj_id);
    hide(castEffectObj_id);
  }
};

// Cast only while stunned: it breaks the stun and strikes all around.
class MeleeStunCancel : public SkillScript {
 public:
  EffectParameter castEffect;
  float hitTime = 0;
  SphereColliderParameter collider;
  float noHitCameraShake = 0;
  ImpactParameter impact;
  KEST_FIELDS(castEffect, hitTime, collider, noHitCameraShake, impact);

  bool StunCondition() override { return caster().isStun->value; }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    add_super_armor();
    warn(collider, hitTime);
    co_await at(hitTime);
    show(castEffect);
    break_stun();
    hit(collider, impact);
    shake(noHitCameraShake);
    drop_super_armor();
    co_await close_after_clip();
  }
  void undo() override { drop_super_armor(); }
};

// A slide that keeps testing its box until one test lands.
class MeleeWithMove : public SkillScript {
 public:
  float moveStartTime = 0;
  float moveDistance = 0;
  float moveTime = 0;  // how long the tests go on
  float hitStartTime = 0;
  float damageInterval = 0;
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(moveStartTime, moveDistance, moveTime, hitStartTime, damageInterval, collider, impact);

  Routine SkillTimeLine() override {
    open();
    if (moveTime > 0 && !need_interval(damageInterval, moveTime, "damageInterval")) co_return;
    co_await at(moveStartTime);
    slide(moveDistance);
    co_await at(hitStartTime);
    bool has_landed = false;
    for (float elapsed = 0; elapsed <= moveTime; elapsed += damageInterval) {
      has_landed = has_landed || hit(collider, impact);
      if (elapsed == moveTime) break;
      co_await at(hitStartTime + elapsed + damageInterval);
    }
    co_await close_short();
  }
};

}  // namespace

void register_melee_actions() {
  register_classes<SkillScript, MeleeAttack, MeleeMultiHit, MeleeMultiHit2, MeleeStunCancel, MeleeWithMove>();
}

}  // namespace kest

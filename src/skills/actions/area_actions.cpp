// Attacks that sweep an area: on the move, around a point, or from above.
#include "base/describe.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Strikes with a box while the caster moves.
class MovingAttack : public SkillScript {
 public:
  float moveDistance = 0;
  float moveTime = 0;
  BoxColliderParameter collider;
  ImpactParameter impact;

 protected:
  // Asked before any lunge or dash, so a `moveTime` of 0 or less ends the timeline before the
  // caster moves.
  bool can_move() { return need_positive(moveTime, "moveTime"); }
};

// A tackle along the ground, through whoever it hits.
class Slide : public MovingAttack {
 public:
  float moveStartTime = 0;
  // Counted from the same start as `moveStartTime`, not from the moment the move begins.
  float hitStartTime = 0;
  float damageInterval = 0;
  KEST_FIELDS(moveStartTime, moveDistance, moveTime, hitStartTime, damageInterval, collider, impact);

  Routine SkillTimeLine() override {
    open();
    if (!can_move() || !need_interval(damageInterval, moveTime, "damageInterval")) co_return;
    const Vector3 path{0, 0, moveDistance};
    // The warning covers the whole sweep, not just the box at its start. A box 1 long centred at
    // 0.5, with a move of 4, gives one 5 long centred at 2.5, which spans 0 to 5.
    warn(BoxColliderParameter{collider.center + path / 2, collider.size + path}, hitStartTime);
    co_await at(moveStartTime);
    lie_down();
    set_no_collision(true);
    lunge(moveDistance, moveTime);
    co_await at(hitStartTime);
    // Strikes first and then waits, so the first strike falls at `hitStartTime`. With a `moveTime`
    // of 1 and an interval of 0.25 there are four, at 0, 0.25, 0.5 and 0.75 after it, and the loop
    // ends at 1. An interval of 0 would never end, hence the check above.
    for (float elapsed = damageInterval; elapsed <= moveTime; elapsed += damageInterval) {
      hit(collider, impact);
      co_await at(hitStartTime + elapsed);
    }
    undo();
    co_await close_after_clip();
  }
  // Must reverse both `lie_down` and the lifted collision. The timeline calls it as well, before
  // it waits for the clip, so the caster is solid again while the clip runs out.
  void undo() override {
    stand_up();
    set_no_collision(false);
  }
};

// Kicks, and springs back from the enemy.
class KickFlip : public MovingAttack {
 public:
  float hitStartTime = 0;
  KEST_FIELDS(moveDistance, moveTime, hitStartTime, collider, impact);

  // Tests the same box that later strikes, so the skill is chosen only with an enemy already
  // inside it.
  bool SkillCustomCondition() override { return finds_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    if (!can_move()) co_return;
    co_await at(hitStartTime);
    lunge(moveDistance, moveTime, backwards());
    // Lifted for one frame only, as the spring starts close against the enemy; the strike falls in
    // that same frame.
    set_no_collision(true);
    hit(collider, impact);
    co_await next_frame();
    set_no_collision(false);
    co_await close_after_clip();
  }
  void undo() override { set_no_collision(false); }
};

// A charge with three strikes, which cannot be staggered from the first to the last.
class KickHurricane : public MovingAttack {
 public:
  Clip ultraPose;  // not read
  float hitTime1 = 0, hitTime2 = 0, hitTimeFinal = 0;
  ImpactParameter impactFinal;
  KEST_FIELDS(ultraPose, moveDistance, moveTime, hitTime1, hitTime2, hitTimeFinal, collider, impact, impactFinal);

  void CheckHit() { hit(collider, impact); }
  void CheckHitFinal() { hit(collider, impactFinal); }

  Routine SkillTimeLine() override {
    SkillCastStart();
    if (!can_move()) co_return;
    face();
    co_await cut_in_if_ultra();
    play();
    warn(collider, hitTime1);
    dash(moveDistance, moveTime);
    co_await at(hitTime1);
    // Put on just before the first strike, so the approach can still be staggered. `undo` takes it
    // off after the last.
    add_super_armor();
    CheckHit();
    co_await at(hitTime2);
    CheckHit();
    co_await at(hitTimeFinal);
    CheckHitFinal();
    // Also ends the dash, so a `moveTime` that outlasts `hitTimeFinal` is cut short at the last
    // strike.
    undo();
    co_await close_after_clip();
  }
  void undo() override {
    stop_dash();
    stop_moving();
    drop_super_armor();
  }

  static void describe(Class<KickHurricane>& c) { KEST_OPERATIONS(c, CheckHit, CheckHitFinal); }
};

// Charges on the spot, then strikes everything in a sphere at one moment. The sphere is warned of
// from the start until `hitTime`, when the cast effect takes the place of the charge effect.
class GroundBlast : public SkillScript {
 public:
  bool resetAIType = false;
  EffectParameter chargeEffect, castEffect;
  float hitTime = 0;
  SphereColliderParameter collider;
  float noHitCameraShake = 0;  // whether it hits or not
  ImpactParameter impact;
  KEST_FIELDS(resetAIType, chargeEffect, castEffect, hitTime, collider, noHitCameraShake, impact, chargeEffectObj_id,
              castEffectObj_id);

  bool SkillCustomCondition() override { return finds_enemy(collider); }
  Routine SkillTimeLine() override {
    open();
    // The ids are kept in fields rather than locals, so that `undo` can hide whichever effect is
    // showing.
    chargeEffectObj_id = show(chargeEffect);
    if (resetAIType) reset_ai();
    warn(collider, hitTime);
    co_await at(hitTime);
    hide(chargeEffectObj_id);
    castEffectObj_id = show(castEffect);
    hit(collider, impact);
    shake(noHitCameraShake);
    co_await next_frame();
    co_await at_unwalkable();
    hide(castEffectObj_id);
    // Closes at once instead of waiting for the clip, since the wait above already decides how
    // long the skill lasts.
    close_now();
  }
  void undo() override {
    hide(chargeEffectObj_id);
    hide(castEffectObj_id);
  }
};

// A rain of projectiles on the target. Once begun it goes on, however the cast ends.
class HellFire : public SkillScript {
 public:
  Clip ultraPose;
  EffectParameter castEffect;
  // When the cast effect shows and the rain is started; nothing is struck at this moment itself.
  float hitTime = 0;
  std::shared_ptr<ProjectileData> fire;
  std::vector<float> fireCreateTime;
  KEST_FIELDS(ultraPose, castEffect, hitTime, fire, fireCreateTime);

  Routine SkillTimeLine() override {
    SkillCastStart();
    face();
    play(ultraPose);
    co_await cut_in_if_ultra();
    play();
    co_await at(hitTime);
    show(castEffect);
    // Starts the second timeline without waiting for it, so this one can close while projectiles
    // are still to come.
    OffHandTimeLineStart();
    co_await close_after_clip();
  }

  // At most one falls in a frame, where the target then stands.
  Routine OffHandTimeLine() override {
    // Walks a copy, because the routine is suspended inside the loop and a change to the field
    // meanwhile would invalidate the iteration.
    for (const float time : std::vector(fireCreateTime)) {
      // Waiting a frame before each entry keeps equal times apart: two entries of 0.5 fall in
      // different frames.
      co_await next_frame();
      co_await at(time);
      // An entry that finds the target out of the fight is skipped, not put off, and the later
      // ones are still tried. The direction stays that of the cast, though the position is read
      // afresh.
      if (is_in_fight(target)) Create::Projectile(fire, target->position().flat(), castRotation, *this);
    }
    OffHandTimeLineFinish();
  }
};

}  // namespace

// A new skill of this kind must be added to the list. `MovingAttack` is left out because it is
// only a shared base.
void register_area_actions() { register_classes<SkillScript, Slide, KickFlip, KickHurricane, GroundBlast, HellFire>(); }

}  // namespace kest

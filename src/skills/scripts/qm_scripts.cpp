// The QM fighters' lunges and their volley.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Takes aim, lunges until it reaches the target, and strikes three times.
class QM03 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  KEST_FIELDS(collider, impact1, impact2, impact3);

  Routine SkillTimeLine() override {
    open();
    lock_aim();
    co_await at(0.4f);
    play("unarmed_skill05_2");
    co_await at(0.45f);
    // The aim held through the wind-up is let go just before the lunge, so that the slide follows
    // a fresh one.
    unlock_aim();
    aim_at_target();
    slide(5);
    // Ends the lunge at 0.6 s or once the gap is down to 0.1, whichever comes first. A caster that
    // arrives at 0.5 s stops there, yet its first hit still waits for 0.65 s.
    co_await until([this] { return reached(0.6f) || gap_to_target() <= 0.1f; });
    stop_moving();
    co_await at(0.65f);
    hit(collider, impact1);
    co_await at(0.68f);
    hit(collider, impact2);
    co_await at(0.71f);
    hit(collider, impact3);
    co_await close_short();
  }
  // An early stop can come in mid-lunge or while the aim is locked, so both are undone.
  void undo() override {
    stop_moving();
    unlock_aim();
  }
};

// The end point depends on where the caster stands, so a skill asks for it once, before it moves,
// and keeps the result.
class SideStepper : public SkillScript {
 protected:
  // Diagonally ahead, on the side with more room; to the right if both have the same.
  Vector3 side_step_end() const { return roomier(from_caster({2, 0, 1}).flat(), from_caster({-2, 0, 1}).flat()); }
};

// Steps aside, charges, lunges and strikes.
class QM04 : public SideStepper {
 public:
  EffectParameter chargeEffect;
  std::string stepAnim;
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, stepAnim, collider, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    SkillCastStart();
    play(stepAnim);
    const Vector3 end = side_step_end();
    const float step = distance_to(end);
    // Looks from the end of the step, not from its start, so the caster arrives already turned to
    // the target. The slide therefore needs a direction of its own.
    face(look(end, targetPosition));
    co_await at(0.1f);
    slide(step, look(CasterPosition(), end));
    set_no_collision(true);
    co_await at(0.2f);
    // `undo` repeats this for a cast that stops before 0.2 s.
    set_no_collision(false);
    co_await at(0.3f);
    play();
    turn_to_target();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    // Turns again because the target may have moved during the charge.
    turn_to_target();
    slide(4);
    co_await at(1.05f);
    hit(collider, impact);
    co_await close_short();
  }
  void undo() override {
    set_no_collision(false);
    hide(chargeEffectObj_id);
  }
};

// Spins aside, charges and shoots.
class QM06 : public SideStepper {
 public:
  EffectParameter chargeEffect, castEffect;
  Volley projectile;
  KEST_FIELDS(chargeEffect, castEffect, projectile, chargeEffectObj_id, castEffectObj_id);

  Routine SkillTimeLine() override {
    SkillCastStart();
    play("unarmed_spin");
    co_await at(0.1f);
    const Vector3 end = side_step_end();
    face(look(end, targetPosition));
    slide_to(end);
    set_no_collision(true);
    co_await at(0.5f);
    set_no_collision(false);
    play();
    turn_to_target();
    chargeEffectObj_id = show(chargeEffect);
    // The volley's own data, not a fixed time, decides how long the charge shows.
    co_await at_first_shot(projectile);
    hide(chargeEffectObj_id);
    castEffectObj_id = show(castEffect);
    unlock_aim();
    aim_at_target();
    co_await shoot(projectile);
    co_await at_unwalkable();
    hide(castEffectObj_id);
    close_now();
  }
  void undo() override {
    set_no_collision(false);
    hide(chargeEffectObj_id);
    hide(castEffectObj_id);
  }
};

}  // namespace

// `SideStepper` is left out: it is only a base, with no timeline.
void register_qm_scripts() { register_classes<SkillScript, QM03, QM04, QM06>(); }

}  // namespace kest

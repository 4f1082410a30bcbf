// Quick-time skills: they start from any state, and tell the camera that a close-up may follow.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// The shared base holds the cleanup: a subclass with more to end overrides `undo` and calls its
// base's version too.
class QuickTime : public SkillScript {
 public:
  bool StateCondition() final { return true; }

 protected:
  // None of them acts before this.
  static constexpr float kLeadIn = 0.3f;

  // Hides both effects whether or not the skill showed them: CrucialAttack, for one, never sets
  // castEffectObj_id. CrucialProjectile and CrucialDefence also come through here at their normal
  // end.
  void undo() override {
    hide(chargeEffectObj_id);
    hide(castEffectObj_id);
    prepare_close_up(false);
  }
};

// An attack that is charged under a stance buff.
class ChargedAttack : public QuickTime {
 public:
  Buff buff;
  EffectParameter chargeEffect, castEffect;  // only CrucialProjectile shows the second
  KEST_FIELDS(buff, chargeEffect, castEffect);

 protected:
  void begin_charge() {
    chargeEffectObj_id = show(chargeEffect);
    prepare_close_up(true);
  }
  void undo() override {
    QuickTime::undo();
    buff_off(buff);
  }
};

class CrucialAttack : public ChargedAttack {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS_AFTER(ChargedAttack, collider, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    begin_charge();
    buff_on(buff);
    co_await at(0.4f);
    hide(chargeEffectObj_id);
    // Times count from the start of the cast, so the hit comes 0.3 after the charge effect goes,
    // not 0.7.
    co_await at(0.7f);
    hit(collider, impact);
    EnterBackSwing();
    // The stance and the close-up end with the hit, while CrucialProjectile keeps both until its
    // unwalkable time is over.
    prepare_close_up(false);
    buff_off(buff);
    co_await at_unwalkable();
    AllowedCombo();
    SkillCastFinish();
  }
};

class CrucialProjectile : public ChargedAttack {
 public:
  Volley projectile;
  KEST_FIELDS_AFTER(ChargedAttack, projectile, chargeEffectObj_id, castEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    begin_charge();
    buff_on(buff);
    co_await at(kLeadIn);
    // The lead-in is a floor: a first shot timed 0.1 still waits for 0.3, one timed 0.5 leaves at
    // 0.5.
    co_await at_first_shot(projectile);
    hide(chargeEffectObj_id);
    castEffectObj_id = show(castEffect);
    co_await shoot(projectile);
    EnterBackSwing();
    co_await at_unwalkable();
    undo();
    AllowedCombo();
    SkillCastFinish();
  }
};

// An untouchable step back from the target, a second's charge, and a strike at where the target then is.
class BackStepAttack : public ChargedAttack {
 public:
  ImpactParameter impact;

  // One clock runs through it all: the step lasts from 0 to 0.3 and the charge until 1.3. The
  // times in `attack` go on from there, so they have to lie above 1.3.
  Routine SkillTimeLine() final {
    SkillCastStart();
    const float step = aim_for_retreat(4);
    face(castRotation, kSnap);
    begin_step();
    dash(step, kLeadIn, backwards());
    set_untouchable(true);
    co_await at(kLeadIn);
    set_untouchable(false);
    end_step();
    begin_charge();
    co_await at(0.8f);
    prepare_close_up(false);
    co_await at(kStrikeTime);
    // Aimed anew, since the target had the whole charge to move in and castRotation still dates
    // from the retreat.
    aim_at_target();
    face(castRotation, kSnap);
    hide(chargeEffectObj_id);
    co_await attack();
    EnterBackSwing();
    co_await at_unwalkable();
    buff_off(buff);
    AllowedCombo();
    SkillCastFinish();
  }

 protected:
  static constexpr float kStrikeTime = 1.3f;

  virtual void begin_step() = 0;
  virtual void end_step() {}
  virtual Routine attack() = 0;

 private:
  void set_untouchable(bool on) {
    set_invincible(on);
    set_no_collision(on);
  }
  // Final, so whatever `attack` starts has to be ended here. A cast cut short during the step
  // would otherwise leave the caster invincible and without collision.
  void undo() final {
    set_untouchable(false);
    stop_dash();
    ChargedAttack::undo();
  }
};

// Dashes back in, with one cut.
class CrucialGJDQ2 : public BackStepAttack {
 public:
  BoxColliderParameter collider;
  KEST_FIELDS(buff, chargeEffect, castEffect, collider, impact, chargeEffectObj_id);

 private:
  void begin_step() override {
    play("katana_skill02_1");
    buff_on(buff);
  }
  Routine attack() override {
    play();
    // The dash runs from 1.3 to 1.6, so the cut at 1.5 falls while the caster is still moving.
    dash(4, 0.3f);
    co_await at(1.5f);
    hit(collider, impact);
  }
};

// Dashes back in, with six hits. Its stance begins only with them.
class CrucialGJFQ2 : public BackStepAttack {
 public:
  BoxColliderParameter collider;
  ImpactParameter impactFinal;
  KEST_FIELDS(buff, chargeEffect, castEffect, collider, impact, impactFinal, chargeEffectObj_id);

 private:
  void begin_step() override { play("unarmed_step_back"); }
  void end_step() override { play(); }
  Routine attack() override {
    play("axe_skill02_2");
    buff_on(buff);
    dash(4, 0.7f);
    // These five hits fall within the dash, which runs from 1.3 to 2.0; the sixth comes 0.2 after
    // its end.
    co_await hits_at({1.4f, 1.5f, 1.6f, 1.7f, 1.8f}, collider, impact);
    co_await at(2.2f);
    hit(collider, impactFinal);
    shake(10);
  }
};

// Stays back and shoots; the projectiles' times count from the strike. `impact` is not read.
class CrucialGJPQ2 : public BackStepAttack {
 public:
  Volley projectile;
  KEST_FIELDS(buff, chargeEffect, castEffect, projectile, impact, chargeEffectObj_id);

 private:
  void begin_step() override {
    play();
    buff_on(buff);
  }
  void end_step() override { play("cannon_crucial_charge_2"); }
  Routine attack() override {
    play("cannon_crucial_charge_3");
    // With the strike time as offset, a projectile timed 0.2 leaves at 1.5.
    co_await at_first_shot(projectile, kStrikeTime);
    co_await shoot(projectile, kStrikeTime);
  }
};

// The buff runs its own course, however the cast ends.
class CrucialAddBuff : public QuickTime {
 public:
  BuffTarget buffTarget = BuffTarget::Self;
  EffectParameter castEffect;
  float hitTime = 0;
  Buff buff;
  KEST_FIELDS(buffTarget, castEffect, hitTime, buff, castEffectObj_id);

  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    prepare_close_up(true);
    co_await at(kLeadIn);
    co_await at(hitTime);
    play("unarmed_empowered_b");
    // Replaces the target that the cast began with. Without a nearest enemy the timeline ends
    // below, before the effect and the buff.
    target = buffTarget == BuffTarget::Self ? Creater : caster().nearestEnemy;
    if (!need(target)) co_return;
    castEffectObj_id = show(castEffect);
    buff_on(buff, *target);
    EnterBackSwing();
    co_await at_unwalkable();
    prepare_close_up(false);
    AllowedCombo();
    SkillCastFinish();
  }
};

// Holds two buffs until a reaction skill of the target has ended.
class CrucialDefence : public QuickTime {
 public:
  Buff superArmorbuff, damageReduceBuff;
  float maxBlockTime = 0;
  std::string resetAnim;
  bool skillActived = false;  // not read
  bool skillDeactived = false;
  KEST_FIELDS(superArmorbuff, damageReduceBuff, maxBlockTime, resetAnim, skillActived, skillDeactived);

  Routine SkillTimeLine() override {
    // Set before the lead-in, so a reaction that ends at 0.1 is remembered in skillDeactived and
    // the guard drops at 0.3. Without a target only maxBlockTime ends the wait.
    if (target) listen(*target, XEvent::OnSkillDeactive, {this, &CrucialDefence::OnSkillDeactive});
    open();
    prepare_close_up(true);
    buff_on(superArmorbuff);
    buff_on(damageReduceBuff);
    co_await at(kLeadIn);
    co_await until([this] { return skillDeactived || reached(maxBlockTime); });
    play(resetAnim);
    undo();
    close_now();
  }

 private:
  void undo() override {
    stop_listening();
    QuickTime::undo();
    buff_off(superArmorbuff);
    buff_off(damageReduceBuff);
  }
  void OnSkillDeactive(Handle<SkillData> ended) {
    // The target may end other skills without dropping the guard; the cast gives null for a kind
    // that has no isReactionSkill.
    const auto* with_cast = dynamic_cast<const SkillNeedCast*>(ended.get());
    if (with_cast && with_cast->isReactionSkill) skillDeactived = true;
  }
};

}  // namespace

// A new quick-time skill has to be added to this list; the bases QuickTime, ChargedAttack and
// BackStepAttack stay out of it.
void register_quick_time_actions() {
  register_classes<SkillScript, CrucialAttack, CrucialProjectile, CrucialGJDQ2, CrucialGJFQ2, CrucialGJPQ2,
                   CrucialAddBuff, CrucialDefence>();
}

}  // namespace kest

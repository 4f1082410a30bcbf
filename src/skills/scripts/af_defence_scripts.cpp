// What a fighter does for itself when pressed: getting up, blocking, and breaking a stun.
#include "base/describe.h"
#include "skills/model/skill_script.h"
#include "skills/states/states.h"

namespace kest {
namespace {

// From lying on the ground, slides backwards at the speed it had and gets up.
class AF07 : public SkillScript {
 public:
  float groundFrictionIncrease = 0;
  KEST_FIELDS(groundFrictionIncrease);

  bool StateCondition() override { return Blow::phrase_of(caster()) == BlowPhrase::LAY; }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    lie_down();
    const Leap skid{.forward = caster().curVelocity.length(),
                    .forward_slowing = caster().horizontalDecceleration * groundFrictionIncrease};
    stop_moving();
    jump(skid, opposite(caster().rotation()));
    co_await linger(extraUnwalkableTime);
    co_await at_rest();
    stand_up();
    SkillCastFinish();
  }
  void undo() override { stand_up(); }
};

// Blocks an attack that it sees coming. Each hit taken keeps the block up for another `stayBlockTime`.
class AF08 : public SkillScript {
 public:
  float firstBlockTime = 0, stayBlockTime = 0, maxBlockTime = 0;
  float damageReduce = 0;  // a factor on the damage taken
  Handle<WarningZoneController> warningZoneFound;
  // Counts from when this copy took its slot, not from the start of the block; rows are tuned to that.
  float blockTimer = 0;
  KEST_FIELDS(firstBlockTime, stayBlockTime, maxBlockTime, damageReduce, warningZoneFound, blockTimer);

  bool SkillCustomCondition() override {
    warningZoneFound = threat_at(CasterPosition(), kUnitZone);
    return static_cast<bool>(warningZoneFound);
  }
  void DataUpdate() override {
    SkillScript::DataUpdate();
    if (Creater) blockTimer += caster().delta_time();
  }
  Routine SkillTimeLine() override {
    listen(caster(), XEvent::OnTakeDamage, {this, &AF08::ResetSkillAnimationAndTime});
    SkillCastStart();
    // Without a zone it blocks towards the nearest enemy.
    if (warningZoneFound && warningZoneFound->fightEntityAttachTo)
      aim_at(warningZoneFound->fightEntityAttachTo->position());
    face();
    add_super_armor();
    scale_damage_taken(damageReduce);
    play();
    co_await until([this] { return reached(firstBlockTime); });
    co_await until([this] { return reached(stayBlockTime) || blockTimer >= maxBlockTime; });
    stop_listening();
    restore_damage_taken();
    drop_super_armor();
    close_now();
  }
  void undo() override {
    drop_super_armor();
    restore_damage_taken();
  }

 private:
  void ResetSkillAnimationAndTime(float, ISkillImpacter&) {
    reset_clock();
    play();
    firstBlockTime = 0;
  }
};

// Only while stunned: shakes off the stunning buffs and strikes all round.
class AF10 : public SkillScript {
 public:
  EffectParameter castEffect;
  float hitTime = 0;
  SphereColliderParameter collider;
  float noHitCameraShake = 0;  // hit or not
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
    EnterBackSwing();
    AllowedCombo();
    co_await at_unwalkable();
    SkillCastFinish();
  }
  void undo() override { drop_super_armor(); }
};

}  // namespace

void register_af_defence_scripts() { register_classes<SkillScript, AF07, AF08, AF10>(); }

}  // namespace kest

// The classes that the buff table names. A factor that a row leaves out is 0, not 1, except where it says otherwise.

#include "base/describe.h"
#include "core/kest_log.h"
#include "engine/time.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_need_cast.h"
#include "skills/model/subscriptions.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/states/states.h"

namespace kest {
namespace {

bool is_flying_projectile(const ISkillImpacter& source) {
  const auto* projectile = dynamic_cast<const ProjectileData*>(&source);
  return projectile && projectile->isFlying();
}

// Most kinds do all their work when they start, and on events after that.
class BuffKind : public BuffData {
 public:
  Routine BuffTimeLine() override {
    begin();
    co_return;
  }

 protected:
  virtual void begin() {}
  virtual void take_back() {}

  // Until the buff ends.
  void listen(const UnitController& to, XEvent event, const XListener& listener) {
    subscriptions_.add(to, event, listener);
  }
  void show_on_creator(const EffectParameter& effect) const {
    if (is_in_fight(Creater)) show_effect(effect, *Creater);
  }
  void change(const UnitFloatStatsParameter& stat) {
    if (!stat.apply(unit->enumToFloatStats, *this)) report_missing_stat(enum_name(stat.modifyAttribute));
  }
  void restore(const UnitFloatStatsParameter& stat) { stat.withdraw(unit->enumToFloatStats, *this); }
  void report_missing_stat(std::string_view stat) const {
    KestLog::err_format("buff {0} names the stat {1}, which no unit has", table_id(), stat);
  }

 private:
  void undo() final {
    subscriptions_.clear();
    take_back();
  }

  Subscriptions subscriptions_;
};

// Only its events, effects and timer.
class EmptyBuff : public BuffKind {};

// ---- Stats.

class FloatStatsModifyBuff : public BuffKind {
 public:
  UnitFloatStatsParameter modifyStats;
  KEST_FIELDS(modifyStats);

  void begin() override { change(modifyStats); }
  void take_back() override { restore(modifyStats); }
};

class IntStatsModifyBuff : public BuffKind {
 public:
  UnitIntStatsParameter modifyStats;
  KEST_FIELDS(modifyStats);

  void begin() override { modifyStats.apply(unit->enumToIntStats, *this); }
  void take_back() override { modifyStats.withdraw(unit->enumToIntStats, *this); }
};

class BoolStatsModifyBuff : public BuffKind {
 public:
  UnitBoolStatsParameter modifyStats;
  KEST_FIELDS(modifyStats);

  void begin() override {
    if (!hold(true)) report_missing_stat(enum_name(modifyStats.boolStats));
  }
  void take_back() override { hold(false); }

 private:
  bool hold(bool on) {
    const auto entry = unit->enumToBoolStats.find(modifyStats.boolStats);
    if (entry == unit->enumToBoolStats.end()) return false;
    const auto flag = entry->second;
    flag->Modify(on, *this);
    return true;
  }
};

class MoveSpeedBuff : public BuffKind {
 public:
  float moveSpeedAddModify = 0;
  float moveSpeedMultiplyModify = 0;  // not read
  KEST_FIELDS(moveSpeedAddModify, moveSpeedMultiplyModify);

  void begin() override { unit->maxMoveSpeed->Add(moveSpeedAddModify, *this); }
  void take_back() override { unit->maxMoveSpeed->RemoveModify(*this); }
};

// It also changes the pace of its own timer.
class TimeScaleBuff : public BuffKind {
 public:
  float timeScaleChange = 0;
  KEST_FIELDS(timeScaleChange);

  void begin() override { unit->timeScale->Add(timeScaleChange, *this); }
  void take_back() override { unit->timeScale->RemoveModify(*this); }
};

// ---- Damage hooks.

class HookBuff : public BuffKind {
 protected:
  virtual std::vector<DamageHook>& hooks() const { return unit->OnDoDamageMultiplier; }
  virtual float adjust(float damage, ISkillImpacter& source) = 0;

  void begin() override { hooks().emplace_back(this, &HookBuff::adjust); }
  void take_back() override { std::erase(hooks(), DamageHook(this, &HookBuff::adjust)); }
};

// A shield. It ends with the first damage that it cannot take whole.
class DamageAbsorbBuff : public HookBuff {
 public:
  float damageAbsorb = 0;
  float damageAbsorbRemain = 0;
  KEST_FIELDS(damageAbsorb, damageAbsorbRemain);

  std::vector<DamageHook>& hooks() const override { return unit->OnDamageAbsorb; }
  void begin() override {
    damageAbsorbRemain = damageAbsorb;
    HookBuff::begin();
  }
  float adjust(float damage, ISkillImpacter&) override {
    if (damage <= damageAbsorbRemain) {
      damageAbsorbRemain -= damage;
      return 0;
    }
    const float beyond = damage - std::exchange(damageAbsorbRemain, 0.0f);
    BuffRemove();
    return beyond;
  }
};

class ProjectileMasterBuff : public HookBuff {
 public:
  float projectileDamageAmplify = 1;
  KEST_FIELDS(projectileDamageAmplify);

  float adjust(float damage, ISkillImpacter& source) override {
    return is_flying_projectile(source) ? damage * projectileDamageAmplify : damage;
  }
};

// For skills that are made with that weapon; without one, for those made with none.
class WeaponIncreaseDamageBuff : public HookBuff {
 public:
  std::string weapon;
  float damageMultiply = 0;
  KEST_FIELDS(weapon, damageMultiply);

  float adjust(float damage, ISkillImpacter& source) override {
    const auto* skill = dynamic_cast<const SkillData*>(&source);
    return skill && skill->weapon == weapon ? damage * damageMultiply : damage;
  }
};

// ---- Reactions to events.

// Until the unit's next walk ends.
class DashBuff : public BuffKind {
 public:
  float moveSpeedAdd = 0;
  KEST_FIELDS(moveSpeedAdd);

  void begin() override {
    unit->maxMoveSpeed->Add(moveSpeedAdd, *this);
    listen(*unit, XEvent::OnMoveStop, {this, &BuffData::BuffRemove});
  }
  void take_back() override { unit->maxMoveSpeed->RemoveModify(*this); }
};

// Until its next walk ends the unit cannot be staggered, and steers round projectiles.
class SuperArmorMoveBuff : public BuffKind {
 public:
  float moveSpeedMultiply = 0;
  KEST_FIELDS(moveSpeedMultiply);

  void begin() override {
    unit->SuperArmorLevel->Add(kFullSuperArmor, *this);
    unit->maxMoveSpeed->Multiply(moveSpeedMultiply, *this);
    unit->isDodgeProjectile->Modify(true, *this);
    listen(*unit, XEvent::OnMoveStop, {this, &BuffData::BuffRemove});
  }
  void take_back() override {
    unit->SuperArmorLevel->RemoveModify(*this);
    unit->maxMoveSpeed->RemoveModify(*this);
    unit->isDodgeProjectile->Modify(false, *this);
  }
};

// A blow ends it.
class StunBuff : public BuffKind {
 public:
  void begin() override {
    listen(*unit, XEvent::OnBlowUp, {this, &BuffData::BuffRemove});
    unit->isStun->Modify(true, *this);
    // The first stun has stopped the unit already; this is for one that acts although it is stunned.
    if (ended() || !(unit->is_in<Move>() || unit->is_in<Skill>())) return;
    unit->Idle();
    if (is_in_fight(unit)) unit->PlayAni("stun");
  }
  void take_back() override { unit->isStun->Modify(false, *this); }
};

// A guard that lasts until any skill of the unit ends.
class DefenceSkillBuff : public BuffKind {
 public:
  EffectParameter defenceEffect;
  float damageReduceTo = 0;
  bool OnSkillDeactiveTriggered = false;  // never reset: the object guards once
  KEST_FIELDS(defenceEffect, damageReduceTo, OnSkillDeactiveTriggered);

  Routine BuffTimeLine() override {
    unit->takeDamageMultiplier->Multiply(damageReduceTo, *this);
    unit->styleDecFactor->Multiply(damageReduceTo, *this);
    listen(*unit, XEvent::OnTakeDamage, {this, &DefenceSkillBuff::OnTakeDamage});
    listen(*unit, XEvent::OnSkillDeactive, {this, &DefenceSkillBuff::OnSkillDeactive});
    co_await until([this] { return OnSkillDeactiveTriggered; });
    BuffRemove();
  }
  void take_back() override {
    unit->takeDamageMultiplier->RemoveModify(*this);
    unit->styleDecFactor->RemoveModify(*this);
  }

 private:
  void OnTakeDamage(float, ISkillImpacter&) { show_on_creator(defenceEffect); }
  void OnSkillDeactive(SkillData&) { OnSkillDeactiveTriggered = true; }
};

// Changes a stat of the unit while the buff's creator casts a charge skill.
class ChargeSkillFloatStatsModifyBuff : public BuffKind {
 public:
  UnitFloatStatsParameter stats;
  KEST_FIELDS(stats);

  void begin() override {
    if (!Creater) return;
    listen(*Creater, XEvent::OnSkillCastStart, {this, &ChargeSkillFloatStatsModifyBuff::OnSkillStateStart});
    listen(*Creater, XEvent::OnSkillCastStop, {this, &ChargeSkillFloatStatsModifyBuff::OnSkillStateStop});
  }
  void take_back() override { restore(stats); }

 private:
  // A listener that was taken off during a post still hears that post.
  void OnSkillStateStart(SkillNeedCast& skill) {
    if (skill.isChargeSkill && !ended()) change(stats);
  }
  void OnSkillStateStop(SkillNeedCast& skill) {
    if (skill.isChargeSkill && !ended()) restore(stats);
  }
};

// Changes a stat, and each flying projectile that hits the unit slows it.
class ProjectileHitCurse : public BuffKind {
 public:
  UnitFloatStatsParameter stats;
  KEST_FIELDS(stats);

  void begin() override {
    listen(*unit, XEvent::OnTakeImpact, {this, &ProjectileHitCurse::HitByProjectileCallBack});
    change(stats);
  }
  void take_back() override { restore(stats); }

 private:
  void HitByProjectileCallBack(ISkillImpacter& source) {
    if (!ended() && Creater && is_flying_projectile(source)) unit->AddBuff(Create::create_buff("SpeedCurseSlow"), this);
  }
};

// ---- Damage over time, from the moment it starts.

class DotDamageBuff : public BuffKind {
 public:
  float damage = 0;        // as an impact's share of the skill's damage
  float timeInterval = 0;  // in game time, not on the unit's clock
  EffectParameter damageEffect;
  KEST_FIELDS(damage, timeInterval, damageEffect);

  Routine BuffTimeLine() override {
    while (true) {
      unit->TakeDamage(damage, *this);
      show_on_creator(damageEffect);
      // A microsecond of slack, for an interval that is a whole number of frames.
      double left = timeInterval - 1e-6;
      do {
        co_await next_frame();
        if (unit->IsUpdate()) left -= engine::Time::delta();
      } while (left > 0 || !unit->IsUpdate());
    }
  }
};

}  // namespace

void register_buff_kinds() {
  register_classes<BuffData, EmptyBuff, FloatStatsModifyBuff, IntStatsModifyBuff, BoolStatsModifyBuff, MoveSpeedBuff,
                   TimeScaleBuff, DamageAbsorbBuff, ProjectileMasterBuff, WeaponIncreaseDamageBuff, DashBuff,
                   SuperArmorMoveBuff, StunBuff, DefenceSkillBuff, ChargeSkillFloatStatsModifyBuff, ProjectileHitCurse,
                   DotDamageBuff>();
}

}  // namespace kest

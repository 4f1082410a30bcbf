// Skills that give a buff, or only show something.
#include "base/describe.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

class AddBuff : public SkillImmediate {
 public:
  Buff buff;
  KEST_FIELDS(buff);

  Routine SkillTimeLine() override {
    ImmediateSkillStart();
    Creater->AddBuff(buff, this);
    ImmediateSkillStop();
    co_return;
  }
};

// Not while the caster has a buff of that class, whoever this one is for.
class CastBuff : public SkillScript {
 public:
  BuffTarget buffTarget = BuffTarget::Self;
  EffectParameter castEffect;
  float hitTime = 0;
  Buff buff;
  KEST_FIELDS(buffTarget, castEffect, hitTime, buff);

  bool SkillCustomCondition() override { return !buff || !caster().HasSameTypeBuff(*buff); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    co_await cut_in_if_ultra();
    co_await at(hitTime);
    target = buffTarget == BuffTarget::Self ? Creater : caster().nearestEnemy;
    if (!need(target)) co_return;
    show(castEffect);
    buff_on(buff, *target);
    co_await close_after_clip();
  }
};

class DoNothing : public SkillScript {
 public:
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    co_await at_clip_end();
    SkillCastFinish();
  }
};

// A pose that leaves the caster open.
class LetPlayerAttack : public DoNothing {};

// Never used: while it sits in its slot, each impact on the unit leaves an effect where its chest is.
class PlayEffectWhenHit : public SkillImmediate {
 public:
  std::string impactEffect;
  KEST_FIELDS(impactEffect);

  void Initial(UnitController& caster) override {
    SkillImmediate::Initial(caster);
    impacts_.add(caster, XEvent::OnTakeImpact, {this, &PlayEffectWhenHit::OnTakeImpact});
  }
  bool SkillCustomCondition() override { return false; }
  void Deactive() override {
    impacts_.clear();
    SkillImmediate::Deactive();
  }

 private:
  void OnTakeImpact(ISkillImpacter&) {
    const Handle<engine::Node>& chest = Creater->attachPoints.chest;
    show_effect_at(impactEffect, *Creater, chest ? chest->position() : CasterPosition(), Quaternion::identity);
  }

  Subscriptions impacts_;
};

}  // namespace

void register_buff_actions() {
  register_classes<SkillImmediate, AddBuff, PlayEffectWhenHit>();
  register_classes<SkillScript, CastBuff, DoNothing, LetPlayerAttack>();
}

}  // namespace kest

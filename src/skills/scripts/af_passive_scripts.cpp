// Skills without a cast, which work from their slot while the fighter walks.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Never used: while it sits in its slot, the fighter steers round projectiles.
class AF04 : public SkillImmediate {
 public:
  void Initial(UnitController& caster) override {
    SkillImmediate::Initial(caster);
    caster.isDodgeProjectile->Modify(true, *this);
  }
  bool SkillCustomCondition() override { return false; }
  Routine SkillTimeLine() override { co_return; }
  void Deactive() override {
    if (Creater) Creater->isDodgeProjectile->Modify(false, *this);
    SkillImmediate::Deactive();
  }
};

// Gives a dash buff after a long enough run without a stop. Each copy counts its own run.
class AF09 : public SkillImmediate {
 public:
  Buff dashBuff;
  float startDashDistance = 0;
  float totalMoveDistance = 0;
  KEST_FIELDS(dashBuff, startDashDistance, totalMoveDistance);

  // A cleared fighter drops the copy in the slot without deactivating it.
  ~AF09() override { moves_.clear(); }

  void Initial(UnitController& caster) override {
    SkillImmediate::Initial(caster);
    moves_.add(caster, XEvent::OnMoveStop, {this, &AF09::on_stop});
    moves_.add(caster, XEvent::OnMoveDistance, {this, &AF09::on_step});
    moves_.add(caster, XEvent::OnUnitClear, {this, &AF09::on_clear});
  }
  bool SkillCustomCondition() override {
    return dashBuff && !Creater->HasSameTypeBuff(*dashBuff) && totalMoveDistance >= startDashDistance;
  }
  Routine SkillTimeLine() override {
    ImmediateSkillStart();
    Creater->AddBuff(dashBuff, this);
    ImmediateSkillStop();
    co_return;
  }
  void Deactive() override {
    moves_.clear();
    SkillImmediate::Deactive();
  }

 private:
  void on_stop() { totalMoveDistance = 0; }
  void on_step(float length) { totalMoveDistance += length; }
  // For a copy that a script still holds.
  void on_clear(UnitController&) { moves_.clear(); }

  Subscriptions moves_;
};

}  // namespace

void register_af_passive_scripts() { register_classes<SkillImmediate, AF04, AF09>(); }

}  // namespace kest

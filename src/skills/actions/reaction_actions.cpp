// Skills with which a fighter answers an attack, or recovers from one.
#include "base/describe.h"
#include "base/scope_exit.h"
#include "core/const.h"
#include "host/lua/lua_ui_manager.h"
#include "skills/actions/escapes.h"
#include "skills/states/states.h"

namespace kest {
namespace {

// Started by the player, never by the AI. Until `extraUnwalkableTime` it judges each impact before that takes effect,
// and each slows the game for a moment, whether it came from the side that the skill answers or not.
class ReactionWindow : public SkillScript {
 public:
  float damageReduceTo = 0;
  std::string direction;
  KEST_FIELDS(damageReduceTo, direction);

  bool SkillCustomCondition() final { return false; }
  Routine SkillTimeLine() final {
    open();
    begin_window();
    listen(caster(), XEvent::OnBeforeTakeImpact, {this, &ReactionWindow::OnBeforeTakeImpact});
    co_await at_unwalkable();
    ResetParam();
    close_now();
  }
  Routine OffHandTimeLine() final { return slow_motion(); }

 protected:
  virtual void begin_window() {}
  virtual void answer(bool matches, ISkillImpacter& impacter) = 0;
  virtual void ResetParam() {
    stop_listening();
    drop_super_armor();
    restore_damage_taken();
  }
  static void report(Const::EReactType type, bool success, float damage_factor = 0) {
    LuaUIManager::Instance()->open_react_result_ui(static_cast<int>(type), success, damage_factor);
  }

 private:
  void undo() final { ResetParam(); }
  void OnBeforeTakeImpact(const ImpactParameter& incoming, Quaternion, ISkillImpacter& impacter) {
    if (!casting()) return;
    const auto self = share(*this);
    answer(incoming.direction == direction, impacter);
    OffHandTimeLineStart();
  }
};

// Lessens the damage and strikes back. A parry that lets none through cannot be staggered either.
class ReactParry : public ReactionWindow {
 public:
  std::string parryAnim;
  ImpactParameter impact;
  KEST_FIELDS_AFTER(ReactionWindow, parryAnim, impact);

 private:
  void answer(bool matches, ISkillImpacter& impacter) override {
    if (!matches) return report(Const::EReactType::PARRY, false);
    if (damageReduceTo == 0) add_super_armor();
    report(Const::EReactType::PARRY, true, damageReduceTo);
    scale_damage_taken(damageReduceTo);
    play_at_once(parryAnim);
    if (impacter.Creater) counter(*impacter.Creater);
  }

  // Two parries would otherwise answer each other's counters without end.
  void counter(UnitController& attacker) {
    if (std::exchange(countering_, true)) return;
    const ScopeExit done([this] { countering_ = false; });
    strike(attacker, impact);
  }

  bool countering_ = false;
};

// Lets this impact miss, and the rest of the window's. `damageReduceTo` is not read.
class ReactDodge : public ReactionWindow {
 public:
  std::string dodgeAnim;
  KEST_FIELDS_AFTER(ReactionWindow, dodgeAnim);

 private:
  void begin_window() override { dash(0.1f, 0.1f, backwards()); }
  void answer(bool matches, ISkillImpacter&) override {
    report(Const::EReactType::DODGE, matches);
    if (!matches) return;
    set_invincible(true);
    play_at_once(dodgeAnim);
  }
  void ResetParam() override {
    ReactionWindow::ResetParam();
    set_invincible(false);
    stop_dash();
  }
};

// Guards until the target has ended a skill, for half a second at least.
class ReactDefence : public SkillScript {
 public:
  float maxBlockTime = 0;
  float damageReduceTo = 0;
  bool skillDeactived = false;
  KEST_FIELDS(maxBlockTime, damageReduceTo, skillDeactived);

  Routine SkillTimeLine() override {
    if (target) listen(*target, XEvent::OnSkillDeactive, {this, &ReactDefence::OnSkillDeactive});
    open();
    add_super_armor();
    scale_damage_taken(damageReduceTo);
    co_await at(0.5f);
    co_await until([this] { return skillDeactived || reached(maxBlockTime); });
    undo();
    close_now();
  }
  void undo() override {
    stop_listening();
    restore_damage_taken();
    drop_super_armor();
  }

 private:
  void OnSkillDeactive(SkillData&) { skillDeactived = true; }
};

// Raised against an attack that lands within `stayBlockTime`, and held for that long after each hit.
class Block : public Planned<SkillScript> {
 public:
  float stayBlockTime = 0;
  float maxBlockTime = 0;  // of the whole guard, on the caster's clock
  float damageReduce = 0;
  Handle<WarningZoneController> warningZoneFound;
  float blockTimer = 0;
  KEST_FIELDS(stayBlockTime, maxBlockTime, damageReduce, warningZoneFound, blockTimer);

  void DataUpdate() override {
    SkillScript::DataUpdate();
    if (Creater) blockTimer += caster().delta_time();
  }
  Routine SkillTimeLine() override {
    if (!has_plan()) co_return abort_cast();
    blockTimer = 0;
    listen(caster(), XEvent::OnTakeDamage, {this, &Block::on_damage});
    SkillCastStart();
    if (!need(warningZoneFound)) co_return;
    const auto& danger = warningZoneFound->fightEntityAttachTo;
    aim_at(danger ? danger->position() : warningZoneFound->position());
    face();
    scale_damage_taken(damageReduce);
    ResetSkillAnimationAndTime();
    co_await until([this] { return reached(stayBlockTime) || blockTimer >= maxBlockTime; });
    undo();
    co_await close_after_clip();
  }
  void undo() override {
    stop_listening();
    restore_damage_taken();
  }

 private:
  bool plan() override {
    warningZoneFound = threat_at(CasterPosition(), {stayBlockTime, true, true});
    return bool(warningZoneFound);
  }
  void on_damage(float, ISkillImpacter&) { ResetSkillAnimationAndTime(); }
  void ResetSkillAnimationAndTime() {
    reset_clock();
    play();
  }
};

// From lying on the ground, an invincible back flip away from the target.
class BlowCancelFlip : public SkillScript {
 public:
  EffectParameter startEffect;
  Clip flipLand;
  float distance = 0;
  float height = 0;
  float landTime = 0;
  KEST_FIELDS(startEffect, flipLand, distance, height, landTime);

  bool StateCondition() override { return Blow::phrase_of(caster()) == BlowPhrase::LAY; }
  Routine SkillTimeLine() override {
    show(startEffect);
    SkillCastStart();
    const Vector3 landing = retreat_point(distance), here = CasterPosition().flat();
    const Quaternion facing = here != landing ? look(landing, here) : caster().rotation();
    face(facing);
    height = std::max(height, kLowestSomersault);
    somersault(distance, height, opposite(facing));
    play();
    set_invincible(true);
    co_await come_down();
    stop_moving();
    play(flipLand);
    co_await linger(landTime);
    set_invincible(false);
    SkillCastFinish();
  }
  void undo() override {
    stop_moving();
    set_invincible(false);
  }
};

// From the rise of a blow straight to the ground, sliding on at the speed it had.
class BlowFastLand : public SkillScript {
 public:
  float groundFrictionIncrease = 0;  // a factor on the deceleration that the caster records
  KEST_FIELDS(groundFrictionIncrease);

  bool StateCondition() override { return Blow::phrase_of(caster()) == BlowPhrase::UP; }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    lie_down();
    const Leap skid{.forward = caster().curVelocity.length(),
                    .forward_slowing = caster().horizontalDecceleration * groundFrictionIncrease};
    stop_moving();
    jump(skid, opposite(caster().rotation()));
    co_await linger(clip_length() + extraUnwalkableTime);
    co_await at_rest();
    stand_up();
    SkillCastFinish();
  }
  void undo() override { stand_up(); }
};

}  // namespace

void register_reaction_actions() {
  register_classes<SkillScript, ReactParry, ReactDodge, ReactDefence, Block, BlowCancelFlip, BlowFastLand>();
}

}  // namespace kest

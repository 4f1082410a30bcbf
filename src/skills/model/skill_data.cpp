/*
 * Carries a skill from its slot to its end. `Initial` binds it to a caster, resets its stats and
 * timers, and then lets conditions and modifiers act on them. `CheckCondition` aims and tests;
 * `Activate` pays, starts the clock and runs the timeline as a routine on the caster; `DataUpdate`
 * advances cooldown and clock; `Deactive` undoes what activation left on the caster. Scripts and
 * events can run inside many of these steps, which is why handles are tested again and lists are
 * copied before a loop.
 */
#include "skills/model/skill_data.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/fight_manager.h"
#include "battle/flows/battle_flow_base.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "core/geometry/utility.h"
#include "core/kest_log.h"
#include "engine/console.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "skills/factory/create.h"
#include "skills/model/conditions.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_need_cast.h"
#include "skills/states/states.h"
#include "skills/stats/skill_modifiers.h"

namespace kest {
namespace {

engine::LayerMask unit_layer() { return engine::Layers::mask({"Unit"}); }

// An action may kill, or end the fight, so every unit is looked up at its turn.
void visit_enemies(const SkillData& skill, const engine::Overlaps& found, const SkillData::UnitAction& action) {
  for (const engine::Collider* collider : found) {
    if (!skill.fightManager || !skill.Creater) return;
    // A collider may belong to no unit, so the result is tested before use; the dead and the
    // caster's own side are passed over too.
    UnitController* unit = skill.fightManager->unit_of(*collider);
    if (unit && !unit->isDead && skill.Creater->IsEnemy(*unit)) action(*unit);
  }
}

// A skill without a prototype goes by its own name.
const std::string& origin_name(const SkillData& skill) {
  return skill.originSkillData ? skill.originSkillData->name : skill.name;
}

}  // namespace

void ISkillImpacter::describe(Class<ISkillImpacter>& c) { KEST_READ_WRITE(c, Creater, SlotUID); }

Vector3 SkillData::CasterPosition() const { return Creater->position(); }

void SkillData::Initial(UnitController& caster) {
  name = origin_name(*this);
  // The slot is found by identity, not by id: the skill in the third slot gets 2. A skill outside
  // the slots gets -1, which `Deactive` later rejects as a slot.
  const auto slot = std::ranges::find(caster.skills, this, &std::shared_ptr<SkillData>::get);
  listIndex = SlotUID = slot == caster.skills.end() ? -1 : static_cast<int>(slot - caster.skills.begin());
  Creater = caster;

  *priority = IntStats(defaultPriority, 1, std::numeric_limits<int>::max());
  *rangeMax = FloatStats(defaultRange.max, 0, kInfinity);
  *rangeMin = FloatStats(defaultRange.min, 0, kInfinity);
  *coolDown = FloatStats(defaultCoolDown, 0, kInfinity);
  // The maps hold the same objects as the fields, so a modifier that changes a stat through a map
  // also changes what `DistanceCondition` and `StartCoolDown` read.
  enumToIntStats[SkillIntStats::Priority] = priority;
  enumToFloatStats[SkillFloatStats::RangeMax] = rangeMax;
  enumToFloatStats[SkillFloatStats::RangeMin] = rangeMin;
  enumToFloatStats[SkillFloatStats::CoolDown] = coolDown;

  coolDownTimer.reset();
  activeTimer.reset();
  skillState = SkillState::Ready;
  // Conditions and modifiers come last because they receive this skill: the caster must be known,
  // and a modifier's change made before the stats were reset above would be lost.
  set_up_conditions();
  apply_modifiers();
}

void SkillData::set_up_conditions() {
  for (std::size_t i = 0; i < addOnConditions.size(); ++i) {
    if (!addOnConditions[i]) {
      // The empty entry stays in the list, and `AddOnCondition` counts it as failed, so a gap in
      // the row blocks the skill rather than loosening its tests.
      KestLog::log_error("技能[" + name + "]的addOnConditions列表配置了空项目 " + origin_name(*this));
      continue;
    }
    // The entry serves only as a source for the id. A new condition replaces it, so that what
    // `Initial` binds to this skill is not shared with another copy.
    const auto fresh = Create::create_skill_condition(addOnConditions[i]->id);
    addOnConditions[i] = fresh;
    fresh->Initial(*this);
  }
}

void SkillData::apply_modifiers() {
  // Loops over a copy, since activating a modifier may change the list. An empty entry is logged
  // and skipped, and does not block the skill as an empty condition does.
  for (const auto& modifier : std::vector(skillModifiers)) {
    if (!modifier) {
      KestLog::log_error("技能[" + name + "]的modifiers列表配置了空项目 " + origin_name(*this));
    } else if (modifier->Condition(*this)) {
      modifier->Active(*this);
    } else {
      KestLog::log("技能[" + name + "]的skillModifier条件" + modifier->name + "不成立");
    }
  }
}

// Without an enemy `target` becomes null, while the position and rotation keep their earlier
// values; a caller that gets false must set those itself, as `Activate` does.
bool SkillData::record_target() {
  target = Creater->nearestEnemy;
  if (!target) return false;
  targetPosition = target->position();
  castRotation = Creater->nearestEnemyRotation;
  // Tells `Activate` that the aim is from this very frame and need not be taken again.
  aimed_in_frame_ = engine::Time::frame();
  return true;
}

// The chain stops at the first failure. Aiming comes first, so the target is renewed even if a
// later test fails, and without an enemy the answer is false. The tests of costs take nothing;
// `Activate` pays.
bool SkillData::CheckCondition() {
  return record_target() && skillState == SkillState::Ready && StateCondition() && StunCondition() &&
         AddOnCondition() && SkillCustomCondition() && DistanceCondition() && PowerCondition() &&
         OverloadValueCondition() && OverloadChunkCondition();
}

// During a cast the next skill must wait until the phase is past `BackSwing`. With no cast the
// caster has to be idle or moving, so its other states refuse a skill.
bool SkillData::StateCondition() {
  const SkillNeedCast* casting = Skill::cast_of(*Creater);
  if (casting) return casting->Phrase > SkillNeedCast::SkillCastPhrase::BackSwing;
  return Creater->is_in<Idle>() || Creater->is_in<Move>();
}

bool SkillData::StunCondition() { return !Creater->isStun->value; }

// Runs the whole list even after a failure, so conditions that keep count of their checks are not
// cut short. An error inside a check leaves `holds` false and the loop goes on.
bool SkillData::AddOnCondition() {
  bool all_hold = true;
  for (std::size_t i = 0; i < addOnConditions.size(); ++i) {
    // Holds a reference of its own, so the condition outlives its check even if the list changes
    // meanwhile.
    const auto condition = addOnConditions[i];
    bool holds = false;
    if (condition) {
      engine::guarded([&] { holds = condition->Check(); });
    } else {
      KestLog::log_error("技能[" + name + "]的附加条件列表配置了空项目");
    }
    all_hold = all_hold && holds;
  }
  return all_hold;
}

// A negative gap passes whatever the range. Note the order of the arguments: the upper bound comes
// before the lower.
bool SkillData::DistanceCondition() {
  const float gap = Creater->nearestEnemyDistance;
  return gap < 0 || Utility::RangeCheck(gap, rangeMax->value, rangeMin->value);
}

// Having just enough passes: 30 power meets a need of 30.
bool SkillData::PowerCondition() const { return Creater->curPower->value >= require(table_data).PowerNeed; }

bool SkillData::OverloadValueCondition() const {
  return Creater->curOverloadValue->value >= require(table_data).OverloadValueNeed;
}

bool SkillData::OverloadChunkCondition() const {
  return Creater->curOverloadChunk->value >= require(table_data).OverloadChunkNeed;
}

// Does not repeat the tests of `CheckCondition`, so a caller that needs them must run them first.
void SkillData::Activate() {
  const setting::SkillConfigRow& row = require(table_data);
  UnitController& caster = *Creater;
  // Started by slot or by id, the skill has had no test that chose its target. Without an enemy it aims just ahead.
  if (aimed_in_frame_ != engine::Time::frame()) {
    caster.FindNearestEnemyUnit();
    // With no enemy near, `target` is left null, and a timeline has just the position and the
    // rotation to go by.
    if (!record_target()) {
      castRotation = caster.rotation();
      targetPosition = CasterPosition() + castRotation.forward();
    }
  }
  caster.curPower->Add(-row.PowerNeed);
  caster.curOverloadValue->Add(-row.OverloadValueNeed);
  caster.curOverloadChunk->Add(-row.OverloadChunkNeed);
  // Paying can set off events that end the fight. In that case the skill does not start, though
  // the costs have been taken.
  if (!is_in_fight(Creater)) return;

  // State, clock, weapon and armour must be in place before `start_routine`, because the first
  // step of the timeline already runs inside that call.
  skillState = SkillState::Using;
  activeTimer = 0;
  caster.weaponController->UseSkillWeapon(weapon);
  // The skill itself is the source of this modifier, by which `Deactive` can take it off again.
  caster.SuperArmorLevel->Add(row.ToughnessDefence, *this);
  caster.start_routine(run_timeline(), skillCoroutine);
}

// Without this an error would leave the caster in the middle of its cast for ever.
Routine SkillData::run_timeline() {
  try {
    co_await SkillTimeLine();
  } catch (const std::exception& failure) {
    engine::Console::exception(failure);
    // Virtual, so that a kind of skill with more to undo than `Deactive` covers can do so here.
    on_timeline_failure();
  }
}

Routine SkillData::SkillTimeLine() {
  KestLog::log_error("SkillTimeLine in Base meant to be override");
  co_return;
}

// The stat is read once, here: a change to `coolDown` afterwards affects the next cooldown and not
// the one now counting. The event goes out just for casters that are not enemies.
void SkillData::StartCoolDown() {
  skillState = SkillState::CoolDown;
  coolDownTimer = coolDown->value;
  if (!Creater->IsEnemy()) EventMng::dispatch<OnCoolDown>(SlotUID, *this);
}

void SkillData::DataUpdate() {
  const UnitController& caster = *Creater;
  // The test comes before the count, so even a cooldown of 0 takes a tick.
  if (coolDownTimer && *coolDownTimer <= 0) {
    // With a cooldown of 0.5 and ticks of 0.25, two ticks count down to 0 and the third makes the
    // skill ready.
    coolDownTimer.reset();
    skillState = SkillState::Ready;
  } else if (coolDownTimer) {
    *coolDownTimer -= caster.delta_time();
  }
  // The cooldown above follows the caster's time alone, whereas the clock also follows cast speed:
  // at speed 2 a tick of 0.02 adds 0.04.
  if (!activeTimer) return;
  *activeTimer += caster.delta_time() * caster.skillCastSpeed->value;
  if (const auto flow = fightManager ? fightManager->flow : nullptr) flow->on_skill_update(*this, *activeTimer);
}

// The flag is set before anything else, so a call that comes back here through the event or a
// condition returns at once.
void SkillData::Deactive() {
  if (std::exchange(deactivated_, true) || !Creater) return;
  // Erasing the skill from `skillRunning` may drop the last other reference, and the lines after
  // it still use members.
  const auto self = share(*this);
  UnitController& caster = *Creater;
  caster.SuperArmorLevel->RemoveModify(*this);
  post_to(caster, XEvent::OnSkillDeactive, *this);
  std::erase(caster.skillRunning, self);
  // Loops over a copy, in case a condition changes the list as it is told of the end.
  for (const auto& condition : std::vector(addOnConditions)) {
    if (condition) condition->OnSkillDestroy();
  }
  const bool has_slot = SlotUID >= 0 && SlotUID < std::ssize(caster.skills);
  // Marks whatever skill now sits in the slot, which can be a fresh copy rather than this one.
  // Enemies and skills outside the slots are left out.
  if (!caster.IsEnemy() && has_slot) require(checked_at(caster.skills, SlotUID)).isStyleFatigue = true;
}

void SkillData::ForEachEnemyUnitCollide(Vector3 hitCenter, Vector3 colliderSize, Quaternion rotation,
                                        const UnitAction& action) {
  // The drawn box is a tenth larger than the tested one. A size of 2 is drawn as 2.2, while the
  // overlap below takes half extents and so gets 1.
  Creater->DrawGizmoCube(hitCenter, rotation, colliderSize * 1.1f, Color{1, 0, 0, 1});
  visit_enemies(*this, engine::Physics::overlap_box(hitCenter, colliderSize / 2, rotation, unit_layer()), action);
}

void SkillData::ForEachEnemyUnitCollideWithSphere(Vector3 hitCenter, float radius, const UnitAction& action) {
  Creater->DrawGizmoSphere(hitCenter, radius);
  visit_enemies(*this, engine::Physics::overlap_sphere(hitCenter, radius, unit_layer()), action);
}

void SkillData::describe(Class<SkillData>& c) {
  using ScriptAction = Delegate<void(UnitController&)>;
  KEST_MEMBERS(c, skillInfo, skillId, name, iconPath, weapon, nameID, descriptionID, formula, append_damage, isUltra,
               isChargeSkill, isDashSkill, isFinalSkill, defaultPriority, defaultCoolDown, defaultRange, level,
               fightUiHide, skillNameHide, isBloodSkill, bloodNeeded, reactSlot, addOnConditions, skillModifiers,
               fightManager, listIndex, reactedTimes, isUsed, isBloodSkillUsed, isStyleFatigue, coolDownTimer,
               activeTimer, target, targetPosition, castRotation);
  KEST_READ_WRITE(c, skillState);
  KEST_READ_ONLY(c, table_data, originSkillData, priority, rangeMax, rangeMin, coolDown, enumToIntStats,
                 enumToFloatStats, skillCoroutine);
  KEST_GETTERS(c, CasterPosition);
  KEST_OPERATIONS(c, Initial, CheckCondition, StateCondition, StunCondition, AddOnCondition, SkillCustomCondition,
                  DistanceCondition, PowerCondition, OverloadValueCondition, OverloadChunkCondition, Activate,
                  StartCoolDown, DataUpdate, Deactive, GetCoolDownTime);
  // Scripts pass a delegate, which is wrapped here into the `UnitAction` that the method takes.
  c.operation("ForEachEnemyUnitCollide",
              [](SkillData& self, Vector3 center, Vector3 size, Quaternion rotation, ScriptAction action) {
                self.ForEachEnemyUnitCollide(center, size, rotation, action);
              });
  c.operation("ForEachEnemyUnitCollideWithSphere",
              [](SkillData& self, Vector3 center, float radius, ScriptAction action) {
                self.ForEachEnemyUnitCollideWithSphere(center, radius, action);
              });
}

void SkillImmediate::describe(Class<SkillImmediate>& c) { KEST_OPERATIONS(c, ImmediateSkillStart, ImmediateSkillStop); }

}  // namespace kest

/*
 * Runs the shared entry and exit of fighter states, and the plain states for waiting, spawning,
 * dying and casting. A state's Init stores the unit before OnStart reads it. OnStart sets weapon,
 * clip and movement and posts events, while OnStop passes the exit on to the virtual leave.
 * Casting is the one state here with an exit of its own, which ends the cast it holds.
 */
#include "base/describe.h"
#include "base/read_only.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/fight_manager.h"
#include "core/const.h"
#include "core/objects/obj.h"
#include "engine/animation/animation_clip.h"
#include "engine/console.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_need_cast.h"
#include "skills/states/states.h"

namespace kest {
namespace {

bool fights_in(const UnitController& unit, Const::EINSTANCE instance) {
  return unit.fightManager->instance_id() == static_cast<std::uint64_t>(instance);
}

}  // namespace

void State::Init(UnitController& owner) { unit = owner; }

Routine State::OnStop(Handle<State> nextState) {
  if (unit) engine::guarded([&] { leave(nextState.get()); });
  return {};
}

void State::BaseOnStart() const { unit->FaceTurningStopPrevious(); }

// The unit handle is tested first, because a listener may have cleared it.
bool State::is_current() const { return unit && unit->CurState.get() == this; }

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine State::count_down(float& timer) {
  // Time is taken off before the first wait: 0.5 at steps of 0.25 gives 0.25, then 0, and the loop
  // ends in the third step. A timer at 0 or below returns without waiting.
  while (timer > 0) {
    timer -= unit->delta_time();
    co_await next_frame();
  }
}

void State::describe(Class<State>& c) {
  KEST_READ_ONLY(c, unit);
  KEST_OPERATIONS(c, BaseOnStart);
}

Routine Idle::OnStart(Handle<State> lastState) {
  BaseOnStart();
  unit->weaponController->UseUnitWeapon();
  // Going from Idle to Idle on an initialized unit keeps the running clip and movement and posts
  // no second OnIdleStart.
  if (dynamic_cast<Idle*>(lastState.get()) && unit->initialized) co_return;
  if (!unit->isStun->value) unit->PlayAni("idle");
  unit->ResetMove(false);
  post_to(*unit, XEvent::OnIdleStart);
}

Routine Born::OnStart(Handle<State>) {
  isFacedEnemy = false;
  BaseOnStart();
  unit->weaponController->UseUnitWeapon();
  if (!fights_in(*unit, Const::EINSTANCE::PREVIEW) && !fights_in(*unit, Const::EINSTANCE::ROBOT)) unit->PlayAni("born");
  unit->ResetMove(true);
  co_return;
}

void Born::OnUpdate() {
  // The search is repeated in each update until an enemy turns up; then the flag stops it. OnStart
  // clears the flag because the record is pooled.
  if (isFacedEnemy) return;
  UnitController* enemy = unit->FindNearestEnemyUnit();
  if (!enemy) return;
  unit->FacingUnit(enemy, unit->angularSpeed->value);
  isFacedEnemy = true;
}

void Die::Init(UnitController& owner, UnitController* killedBy) {
  Init(owner);
  killer = killedBy;
}

Routine Die::OnStart(Handle<State>) {
  BaseOnStart();
  unit->weaponController->BackUnitWeapon();
  unit->fightManager->withdraw(*unit);
  unit->PlayAni("die");
  unit->colliderController->Invincible(true);
  unit->ResetMove(true);
  // The server hears of the death once the clip has played its whole frames.
  const Clip clip = unit->animationController->GetAnimationClip("die");
  // A missing clip counts as length 0, so the notice is then asked for with no delay. A clip of
  // 1.5 seconds gives 1500.
  const double length = clip ? clip->whole_frames_length() : 0;
  if (fights_in(*unit, Const::EINSTANCE::VIRTUAL)) co_return;
  unit->fightManager->delay_nofity_server(truncate_to_int(length * 1000), unit->obj->get_server_id());
}

void Die::describe(Class<Die>& c) { KEST_READ_ONLY(c, killer); }

void Skill::Init(UnitController& owner, SkillNeedCast& skillNeedCast) {
  Init(owner);
  CastingSkill = share(skillNeedCast);
}

Routine Skill::OnStart(Handle<State>) {
  BaseOnStart();
  // The local copy keeps the cast alive while listeners run, since one of them may leave this
  // state and empty the field.
  if (const auto casting = CastingSkill) post_to(*unit, XEvent::OnSkillCastStart, *casting);
  co_return;
}

void Skill::leave(const State*) { DeactiveSkill(); }

void Skill::DeactiveSkill() {
  // The field is emptied before the cast is told to stop, so a nested call finds null and returns,
  // and the cast is stopped once. The local pointer keeps the cast alive until the event is
  // posted. The caster is copied too, and tested again after the callback.
  const auto casting = std::exchange(CastingSkill, nullptr);
  if (!casting) return;
  const Handle<UnitController> caster = unit;
  casting->OnSkillStateStop();
  if (caster) post_to(*caster, XEvent::OnSkillCastStop, *casting);
}

// Gives null in any other state, and also in this one once DeactiveSkill has emptied the field.
SkillNeedCast* Skill::cast_of(const UnitController& caster) {
  const auto* state = dynamic_cast<const Skill*>(caster.CurState.get());
  return state ? state->CastingSkill.get() : nullptr;
}

void Skill::describe(Class<Skill>& c) {
  KEST_READ_ONLY(c, CastingSkill);
  KEST_OPERATIONS(c, DeactiveSkill);
}

}  // namespace kest

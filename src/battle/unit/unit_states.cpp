// UnitController: the state machine.
#include "battle/controllers/unit_animation_controller.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "core/pools/reference_pool.h"
#include "engine/console.h"
#include "skills/model/parameters.h"
#include "skills/model/skill_need_cast.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

// A unit that has reached its target turns to it only if it is at least this many degrees off.
constexpr float kFacingTolerance = 1;

}  // namespace

// Starts a state the caller has made itself. A null state is refused here, a unit not yet
// initialized ignores the call, and so does one already in that very object. The comparison is by
// pointer, so another object of the same kind does count as a change.
void UnitController::SetState(std::shared_ptr<State> nextState) {
  require(nextState);
  if (initialized && nextState != CurState) switch_state(nextState);
}

void UnitController::switch_state(const std::shared_ptr<State>& next) {
  // CurState already names the new state while OnStop runs, so code called from there sees where
  // the unit is going.
  const std::shared_ptr<State> last = std::exchange(CurState, next);
  // Suppose this switch is number 5 and OnStop switches again: the counter reaches 6, and the
  // OnStart of number 5 is skipped. The nested switch has by then stopped and released `next`, so
  // a state's OnStop can run without its OnStart.
  const unsigned this_switch = ++state_switches_;
  // Only the OnStart routine is kept in stateCoroutine, so it ends here, before OnStop begins. The
  // routine of OnStop is not kept, and a later switch does not stop it.
  std::exchange(stateCoroutine, {}).stop();
  if (last) start_routine(last->OnStop(next));
  // Leaving a state can cause another switch, which then has the last word.
  if (next && this_switch == state_switches_) start_routine(next->OnStart(last), stateCoroutine);
  // Comes last because OnStart is still given `last`, and a released object may be handed to the
  // next Acquire of its kind.
  if (last) ReferencePool::Release(last);
}

// Takes a new state object each time, so a second hit restarts Hit instead of being ignored as in
// SetState. Init precedes the switch because OnStart relies on the arguments.
template <class Kind, class... Args>
void UnitController::enter(Args&&... args) {
  if (!initialized) return;
  const std::shared_ptr<Kind> state = ReferencePool::Acquire<Kind>();
  state->Init(*this, std::forward<Args>(args)...);
  switch_state(state);
}

bool UnitController::isNotOccupied() const { return (is_in<kest::Idle>() || is_in<Move>()) && !isStun->value; }

void UnitController::Born() { enter<kest::Born>(); }

void UnitController::Idle() {
  if (can_act() && !is_in<kest::Idle>()) enter<kest::Idle>();
}

void UnitController::Block() {
  if (can_act()) enter<BlockState>();
}

void UnitController::MoveToPosition(Vector3 destination) {
  if (can_act() && isNotOccupied() && Move::CheckMoveToPositionCondition(*this, destination)) enter<Move>(destination);
}

// A unit with no need to move stands idle and turns instead. The direction is flattened, so a
// height difference does not count. At 0.5 degrees off it stays as it is, at 1 degree it turns.
void UnitController::MoveToUnit(Handle<UnitController> targetUnit) {
  if (!targetUnit || !can_act() || !isNotOccupied()) return;
  if (Move::CheckMoveToUnitCondition(*this, *targetUnit)) {
    enter<Move>(*targetUnit);
    return;
  }
  Idle();
  const Quaternion facing = Quaternion::look_rotation((targetUnit->position() - position()).flat());
  if (angle(rotation(), facing) >= kFacingTolerance) FacingUnit(targetUnit, angularSpeed->value);
}

void UnitController::Hit(Quaternion direction, const HitParameter& hit, ISkillImpacter* impacter) {
  // Either value is enough for a hit: distance 0 with a stun time of 0.5 still enters the state.
  if (!can_act() || isIgnorHit->value || (hit.distance == 0 && hit.leastStunTime == 0)) return;
  enter<kest::Hit>(direction, hit.distance, hit.leastStunTime, hit.hitAnim, impacter);
}

void UnitController::Blow(Quaternion direction, const BlowParameter& blow, ISkillImpacter* impacter) {
  // Height alone decides. A blow with distance 3 and height 0 does nothing.
  if (can_act() && blow.height != 0) enter<kest::Blow>(direction, blow.distance, blow.height, impacter);
}

void UnitController::GrabAttacked(const std::string& grabAnimation) {
  if (can_act()) enter<kest::GrabAttacked>(grabAnimation);
}

void UnitController::SetToSkillState(SkillNeedCast& skillNeedCast) {
  if (can_act()) enter<Skill>(skillNeedCast);
}

void UnitController::Die(UnitController* killer) {
  if (!initialized) return;
  // Set before the switch, so whatever OnStop and OnStart call already finds the unit dead. Unlike
  // the other requests, dying does not ask can_act.
  isDead = true;
  enter<kest::Die>(killer);
  EventMng::dispatch<OnFightLogicEnd>();
  // Tested again because the listeners of OnFightLogicEnd have run by now and may have taken the
  // unit down.
  if (initialized) event_manager().Post(XEvent::OnDie, *this);
}

void UnitController::PlayAni(std::string_view aniName, std::optional<float> transitionDuration,
                             std::optional<float> transitionOffset) {
  if (animationController) {
    animationController->Play(aniName, transitionDuration, transitionOffset);
  } else {
    engine::Console::error(node().name + " animationController is null");
  }
}

}  // namespace kest

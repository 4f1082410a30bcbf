/*
 * Repeats one skill in a loop. `ready` subscribes to the own side's casts and starts the first
 * round; a cast stops both AIs and schedules `finish`, which runs through `wait` and `restart`
 * back to `ready_pre_handle`. That call chain is immediate, so the pause before `begin` is the one
 * delay between rounds.
 */
#include "battle/flows/battle_preview_flow.h"

#include "base/describe.h"
#include "battle/unit/unit_controller.h"
#include "core/events/x_event_system.h"
#include "core/kest_log.h"
#include "skills/model/skill_need_cast.h"

namespace kest {
namespace {

constexpr int kPauseBeforeRound = 1000;  // milliseconds

}  // namespace

void BattlePreviewFlow::on_enter_preview_state(EPreviewFlowState state) {
  _current_state = state;
  on_enter_state();
}

// Needs own_side, so `set_sides` comes first. Later rounds enter at `ready_pre_handle`, which
// keeps the subscription to a single one.
void BattlePreviewFlow::ready() {
  on_enter_preview_state(State::Ready);
  own_side->event_manager().Register(XEvent::OnSkillCastStart, {this, &BattlePreviewFlow::on_skill_start});
  ready_pre_handle();
}

void BattlePreviewFlow::ready_pre_handle() {
  if (own_side) own_side->ReBattle();
  if (enemy_side) enemy_side->ReBattle();
  delay_change_state(kPauseBeforeRound, {this, &BattlePreviewFlow::begin});
}

void BattlePreviewFlow::begin() {
  on_enter_preview_state(State::Running);
  BattleFlowBase::begin();
}

void BattlePreviewFlow::on_skill_start(SkillNeedCast& skill) {
  end();
  if (!preview_skill) KestLog::err_format("[BattlePreviewFlow] skill {0} has no skill_preview row", skill.skillId);
  // A DelayTime of 2.5 gives 2500 milliseconds. Without a row the delay is 0, so the loop goes on
  // after the error is logged.
  const float seconds = preview_skill ? preview_skill->DelayTime : 0;
  delay_change_state(truncate_to_int(seconds * 1000), {this, &BattlePreviewFlow::finish});
}

void BattlePreviewFlow::finish() {
  on_enter_preview_state(State::Finish);
  wait();
}

void BattlePreviewFlow::wait() {
  on_enter_preview_state(State::Wait);
  if (own_side) own_side->Idle();
  end();
  restart();
}

void BattlePreviewFlow::restart() {
  // Entering the state cancels the latest step, so it must precede the call that schedules
  // `begin`.
  on_enter_preview_state(State::Restart);
  ready_pre_handle();
}

void BattlePreviewFlow::describe(Class<BattlePreviewFlow>& c) {
  register_class<EPreviewFlowState>();
  KEST_MEMBERS(c, preview_skill);
  KEST_GETTERS(c, current_state);
  KEST_OPERATIONS(c, on_enter_preview_state, ready_pre_handle, on_skill_start, wait, restart);
}

}  // namespace kest

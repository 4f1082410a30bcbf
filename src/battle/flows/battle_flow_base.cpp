/*
 * Holds what the flows have in common: the two sides with their spawn points, and the delayed
 * steps that lead from one state to the next. A derived flow enters a state, which cancels the
 * latest pending step, and then schedules the following one. Destruction cancels whatever is left.
 */
#include "battle/flows/battle_flow_base.h"

#include "base/describe.h"
#include "battle/camps.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "skills/model/skill_data.h"

namespace kest {

BattleFlowBase::BattleFlowBase(BattleRunningInstanceBase& running_instance) : running_instance_(running_instance) {}

// Any camp other than kOwnCamp counts as the enemy's.
void BattleFlowBase::set_spawn_point(int camp, Vector3 position, float angle) {
  (camp == kOwnCamp ? own_server_pos : enemy_server_pos) = position;
  (camp == kOwnCamp ? own_angle : enemy_angle) = angle;
}

void BattleFlowBase::set_sides(UnitController& own, UnitController& enemy) {
  own_side = own;
  enemy_side = enemy;
}

// Either side may be absent; it is then skipped, here and in `end`.
void BattleFlowBase::begin() {
  if (own_side) own_side->StartFight();
  if (enemy_side) enemy_side->StartFight();
}

void BattleFlowBase::end() {
  if (own_side) own_side->ToggleAI(false);
  if (enemy_side) enemy_side->ToggleAI(false);
}

// When the host is gone or destroyed the step is dropped silently, so callers need no check of
// their own.
void BattleFlowBase::delay_change_state(int delay, const Action& callback) {
  // A listener of the previous step may have closed the fight.
  if (running_instance_ && !running_instance_->is_destroyed()) steps_.add(delay, callback);
}

void BattleFlowBase::del_timer() { steps_.cancel_latest(); }
void BattleFlowBase::on_destroy() { steps_.cancel_all(); }

void BattleFlowBase::describe(Class<BattleFlowBase>& c) {
  KEST_MEMBERS(c, own_server_pos, own_angle, enemy_server_pos, enemy_angle, own_side, enemy_side);
  KEST_GETTERS(c, is_take_damage);
  KEST_OPERATIONS(c, set_sides, ready, begin, end, finish, on_enter_state, on_skill_activate, on_skill_deactive,
                  on_skill_update, on_destroy, delay_change_state, del_timer);
  // Exposed without the underscore, which is there because `register` is a reserved word in C++.
  c.operation("register", &BattleFlowBase::register_);
}

}  // namespace kest

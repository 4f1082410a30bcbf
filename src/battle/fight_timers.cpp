/*
 * Keeps the id of each one-shot timer it starts, so the owner can cancel without holding ids
 * itself.
 */
#include "battle/fight_timers.h"

#include "core/timers/timer_mng.h"

namespace kest {

void FightTimers::add(int milliseconds, const Action& callback) {
  ids_.push_back(TimerMng::add_once(milliseconds, [callback](const Value&) {
    callback();
    return false;
  }));
}

void FightTimers::cancel_latest() {
  if (!ids_.empty()) TimerMng::del_timer(ids_.back());
}

void FightTimers::cancel_all() {
  // The list is emptied before the first cancellation.
  for (const int id : std::exchange(ids_, {})) TimerMng::del_timer(id);
}

}  // namespace kest

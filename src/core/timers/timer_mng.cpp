/*
 * Copies the engine's clocks for the frame into the fields, then passes the two frame lengths to
 * LuaTimer, which holds and runs the timers.
 */
#include "core/timers/timer_mng.h"

#include "base/describe.h"
#include "engine/time.h"

namespace kest {

int TimerMng::add_once(int delay, TimerCallback call, bool real_time_, Value arg0) {
  return LuaTimer::Add(delay, std::move(call), real_time_, std::move(arg0));
}

int TimerMng::add_loop(int delay, int cycle, TimerCallback call, bool real_time_, Value arg0) {
  return LuaTimer::Add(delay, cycle, std::move(call), real_time_, std::move(arg0));
}

// The fields are set before the tick, so that the callbacks it runs already see this frame's
// times.
void TimerMng::Update() {
  deltaTime = engine::Time::delta();
  realtimeSinceStartup = engine::Time::real_now();
  unscale_deltaTime = engine::Time::real_delta();
  LuaTimer::tick(deltaTime, unscale_deltaTime);
}

void TimerMng::describe(Class<TimerMng>& c) {
  KEST_OPERATIONS(c, del_timer, Init, Release, Update);
  c.operation("add_once", &add_once).defaults(false, nullptr);
  c.operation("add_loop", &add_loop).defaults(false, nullptr);
}

}  // namespace kest

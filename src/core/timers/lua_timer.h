// Every timed callback of the client, on two hierarchical timing wheels: one follows game time and one real time.
// Times are in milliseconds, and timers come due in steps ("jiffies") of 20. Use it through TimerMng.
#pragma once

#include "base/delegate.h"

namespace kest {

// Gets the argument it was added with. A repeating timer goes on while it gives true.
using TimerCallback = Delegate<bool(const Value& arg0)>;

class LuaTimer {
 public:
  // Starts afresh, without timers.
  static void init();

  // Each gives the timer's serial number, which is never 0. A cycle below 1 runs once.
  static int Add(int delay, TimerCallback call, bool real_time_, Value arg0);
  static int Add(int delay, int cycle, TimerCallback call, bool real_time_, Value arg0);
  // False if no timer has that number any more.
  static bool Delete(int id);
  static void DeleteAll();
  // Of the pending timers. For finding leaks.
  static std::size_t count();

  // Advances both clocks, by seconds, and then runs what has come due: the game clock's timers first.
  static void tick(float deltaTime, float unscale_deltatime);

  static void describe(Class<LuaTimer>& c);
};

}  // namespace kest

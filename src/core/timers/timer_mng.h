// The core system that advances the timers once a frame, and the front for adding and deleting them.
// Delays are milliseconds of game time, or of real time with `real_time_`. A timer is known by its serial number.
#pragma once

#include "base/fields.h"
#include "core/systems/core_system.h"
#include "core/timers/lua_timer.h"

namespace kest {

class TimerMng : public TCoreSystem<TimerMng>, public IInitializable, public IUpdateable {
 public:
  // This frame's clocks, in seconds, for the scripts.
  float deltaTime = 0;
  float realtimeSinceStartup = 0;
  float unscale_deltaTime = 0;
  KEST_FIELDS(deltaTime, realtimeSinceStartup, unscale_deltaTime);

  static int add_once(int delay, TimerCallback call, bool real_time_ = false, Value arg0 = {});
  // Each cycle counts from the frame in which the timer last ran.
  static int add_loop(int delay, int cycle, TimerCallback call, bool real_time_ = false, Value arg0 = {});
  static bool del_timer(int sn) { return LuaTimer::Delete(sn); }

  void Init() override {}
  void Release() override {}
  void Update() override;

  static void describe(Class<TimerMng>& c);
};

}  // namespace kest

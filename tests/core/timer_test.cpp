/*
 * Feeds time to the timers by hand and listens for what their callbacks append. Time advances in
 * jiffies of 20 ms on two clocks, game and real, and a long tick works through several jiffies.
 * The last test instead lets engine frames supply the time, with scripts as callbacks.
 */
#include "core/timers/timer_mng.h"
#include "engine/time.h"
#include "support/engine_test.h"
#include "support/lua_test.h"

namespace kest::test {
namespace {

class Timers : public EngineTest {
 protected:
  std::string tick(float seconds = 0.02f) {
    LuaTimer::tick(seconds, seconds);
    return std::exchange(heard, {});
  }
  int ticks_until_heard(float seconds) {
    // The loop condition performs the first tick, so counting starts at one. The cap ends the wait
    // for a timer that never fires.
    int ticks = 1;
    while (tick(seconds).empty() && ticks < 1'000'000) ++ticks;
    return ticks;
  }

  std::string heard;
  const TimerCallback note = [this](const Value& name) {
    heard += name.as<std::string>();
    return true;
  };
};

TEST_F(Timers, RunJiffyByJiffyAndTheGameClockFirst) {
  EXPECT_EQ(TimerMng::add_once(0, note, true, "r"), 1);
  EXPECT_EQ(TimerMng::add_once(40, note, false, "c"), 2);
  TimerMng::add_once(15, note, false, "a");
  TimerMng::add_once(0, note, false, "b");
  TimerMng::add_loop(20, 20, note, false, "L");
  EXPECT_EQ(tick(0.01f), "");
  // Now 110 ms have passed, five whole jiffies. a and b share the first and keep the order they
  // were added in, L and c follow, and r waits for the game clock to finish. The loop is heard
  // once per tick, however many periods the tick spans.
  EXPECT_EQ(tick(0.1f), "abLcr");
  EXPECT_EQ(tick(0.1f), "L");
  EXPECT_FALSE(TimerMng::del_timer(1));
}

TEST_F(Timers, ComeDueOnTimeFromEveryWheel) {
  // In jiffies these are 255, 256, 300, 3000 and 70,000.
  for (const int delay : {5100, 5120, 6000, 60'000, 1'400'000}) {
    TimerMng::add_once(delay, note, false, "x");
    EXPECT_NEAR(ticks_until_heard(0.02f), delay / 20 + 1, 1) << delay;
  }
}

TEST_F(Timers, KeepTimeBeyond32BitsOfMilliseconds) {
  // Some 24.85 days, ten seconds short of 2^31 ms, on the real clock alone.
  for (int i = 0; i < 2147; ++i) LuaTimer::tick(0, 1000);
  LuaTimer::tick(0, 473);
  // Due 60 s from now, the timer has to cross the 2^31 ms mark: 60,000 / 20 + 1 = 3001 ticks.
  TimerMng::add_once(60'000, note, true, "x");
  EXPECT_NEAR(ticks_until_heard(0.02f), 3001, 1);
}

TEST_F(Timers, EndByDeletionFalseOrError) {
  int victim = 0;
  // Both serials are captured by reference, as neither is known yet; the callback first runs in a
  // tick. Its own deletion ends the loop although it returns true.
  const int killer = TimerMng::add_loop(
      0, 20, [&](const Value&) { return TimerMng::del_timer(victim) && TimerMng::del_timer(killer); });
  victim = TimerMng::add_once(0, note, false, "v");
  const int failing = TimerMng::add_loop(0, 20, [](const Value&) -> bool { throw StateError("broken"); });
  // The new timer's serial is not zero, so the callback returns false and ends. What it added
  // waits for the next tick.
  const int done =
      TimerMng::add_loop(0, 20, [&](const Value&) { return TimerMng::add_once(0, note, false, "later") == 0; });
  EXPECT_EQ(tick(), "");
  EXPECT_EQ(log.take_errors("timer: 3, 20\n"), 1);
  for (const int sn : {killer, victim, failing, done}) EXPECT_FALSE(TimerMng::del_timer(sn));
  EXPECT_EQ(tick(0.1f), "later");
}

TEST_F(Timers, OnlyRealTimersRunDuringAPause) {
  TimerMng manager;
  lua::Environment scripts;
  ASSERT_TRUE(runs(scripts, R"(
    heard = ""
    Kest.TimerMng.add_once(0, function() heard = heard .. "game" end)
    Kest.TimerMng.add_loop(0, 20, function(text) heard = heard .. text return #heard < 3 end, true, "r"))"));
  const auto frames = [&] {
    for (int i = 0; i < 10; ++i) run_frames(1), manager.Update();
    return scripts.globals().get("heard").as<std::string>();
  };
  engine::Time::set_scale(0);
  EXPECT_EQ(frames(), "rrr");
  engine::Time::set_scale(1);
  EXPECT_EQ(frames(), "rrrgame");
}

}  // namespace
}  // namespace kest::test

/*
 * Files each timer by its deadline on one of four wheels of 256 slots, and runs it once the finest
 * wheel has passed its slot. `Add` numbers a timer, enters it in `mapSnTimer` and arms it on the
 * game clock or the real one. `tick` moves both clocks on, collecting what is due in
 * `executeTimers`, and only then calls back. Callbacks can therefore add and delete timers without
 * changing the list being run, but cannot tick.
 */
#include "core/timers/lua_timer.h"

#include <algorithm>
#include <unordered_map>

#include "base/describe.h"
#include "base/lasting.h"
#include "base/scope_exit.h"
#include "core/kest_log.h"
#include "engine/console.h"

namespace kest {
namespace {

constexpr std::int64_t jiffies_msec = 20;
constexpr float jiffies_sec = 0.02f;
constexpr std::int64_t dial_scale = 256;  // the slots of a wheel
// Of one tick, in seconds. Taking a jiffy off a much larger float would leave it unchanged.
constexpr float kLongestTick = 86400;

struct Timer {
  int sn = 0;
  int cycle = 0;
  TimerCallback handler;
  Value arg0;
  bool un_scale = false;
  std::int64_t deadline = 0;
  // The slot that holds the timer, or null once it has been taken out to be run or filed again.
  std::vector<std::shared_ptr<Timer>>* container = nullptr;
  bool deleted = false;

  // Nil, false and an exception all end a repeating timer. Catching here also lets the other
  // timers of the tick run.
  bool invoke() const {
    try {
      const Value result = handler.call({&arg0, 1});
      return !result.is_nil() && result != Value(false);
    } catch (const std::exception& failure) {
      KestLog::err_format("timer: {0}, {1}\n{2}\n{3}", sn, cycle, engine::Console::call_stack(), failure.what());
      return false;
    }
  }
};

using TimerList = std::vector<std::shared_ptr<Timer>>;

struct Wheel {
  std::int64_t dialSize = 0;  // the span of one slot
  std::int64_t head = 0;
  std::array<TimerList, dial_scale> vecDial;

  std::int64_t timeRange() const { return dial_scale * dialSize; }

  // `head` is the slot to be taken next. On the finest wheel a delay of 50 goes 50 / 20 = 2 slots
  // past it; on the second, with slots of 5120, a delay of 5120 gives 20 / 5120 = 0, the very next
  // slot. On a coarser wheel the delay must be at least `dialSize`, as `file` ensures.
  void add(std::int64_t delay, const std::shared_ptr<Timer>& timer) {
    timer->container = &vecDial[(head + (delay - dialSize + jiffies_msec) / dialSize) % dial_scale];
    timer->container->push_back(timer);
  }

  void take_next_dial(TimerList& taken) {
    TimerList& dial = vecDial[head++];
    for (const auto& timer : dial) taken.emplace_back(timer)->container = nullptr;
    dial.clear();
  }
};

// One clock with its four wheels, each of which spans one slot of the next.
class WheelSet {
 public:
  WheelSet() {
    std::int64_t span = jiffies_msec;
    // The slots span 20, 5120, 1310720 and 335544320 milliseconds, so the last wheel reaches
    // further than any `int` delay.
    for (Wheel& wheel : wheels_) wheel.dialSize = std::exchange(span, span * dial_scale);
  }

  void arm(const std::shared_ptr<Timer>& timer, int delay) {
    timer->deadline = now() + delay;
    file(timer);
  }

  void advance(float seconds, TimerList& due) {
    seconds = seconds > 0 ? std::min(seconds, kLongestTick) : 0;
    nowTime += seconds;
    // A tick of 0.05 s takes two jiffies and leaves about 0.01 s for the next. Each turn has to
    // cascade at once, since `head` may now be 256, one past the last slot.
    for (pileSecs += seconds; pileSecs >= jiffies_sec; pileSecs -= jiffies_sec) {
      wheels_[0].take_next_dial(due);
      cascade();
    }
  }

 private:
  std::int64_t now() const { return static_cast<std::int64_t>(nowTime * 1000); }

  void file(const std::shared_ptr<Timer>& timer) {
    const std::int64_t remaining = std::max<std::int64_t>(0, timer->deadline - now());
    const auto reaches = [&](const Wheel& wheel) { return wheel.timeRange() > remaining; };
    std::find_if(wheels_.begin(), wheels_.end() - 1, reaches)->add(remaining, timer);
  }

  // A wheel that has come round takes over the next slot of the coarser one.
  void cascade() {
    // Giving up a slot may bring the coarser wheel round as well, and the loop then goes on to it.
    // The last wheel just starts over.
    for (std::size_t level = 0; level < wheels_.size() && wheels_[level].head == dial_scale; ++level) {
      wheels_[level].head = 0;
      TimerList nearer;
      if (level + 1 < wheels_.size()) wheels_[level + 1].take_next_dial(nearer);
      for (const auto& timer : nearer) file(timer);
    }
  }

  std::array<Wheel, 4> wheels_;
  float pileSecs = 0;  // not yet used up by whole jiffies
  double nowTime = 0;
};

struct Timers {
  WheelSet scaled;
  WheelSet unscaled;
  std::unordered_map<int, std::shared_ptr<Timer>> mapSnTimer;
  TimerList executeTimers;
  int nextSn = 0;
  bool ticking = false;

  WheelSet& set_of(const Timer& timer) { return timer.un_scale ? unscaled : scaled; }

  int fetchSn() {
    do {
      nextSn = nextSn == std::numeric_limits<int>::max() ? 1 : nextSn + 1;
    } while (mapSnTimer.contains(nextSn));
    return nextSn;
  }
};

Timers& timers() { return lasting<Timers>(); }

}  // namespace

void LuaTimer::init() {
  DeleteAll();
  timers().scaled = {};
  timers().unscaled = {};
}

int LuaTimer::Add(int delay, TimerCallback call, bool real_time_, Value arg0) {
  return Add(delay, 0, std::move(call), real_time_, std::move(arg0));
}

int LuaTimer::Add(int delay, int cycle, TimerCallback call, bool real_time_, Value arg0) {
  const auto timer =
      std::make_shared<Timer>(Timer{timers().fetchSn(), cycle, std::move(call), std::move(arg0), real_time_});
  timers().mapSnTimer.emplace(timer->sn, timer);
  timers().set_of(*timer).arm(timer, delay);
  return timer->sn;
}

bool LuaTimer::Delete(int id) {
  const auto entry = timers().mapSnTimer.extract(id);
  if (!entry) return false;
  const auto& timer = entry.mapped();
  // The flag is for a timer already waiting in `executeTimers`, which has no slot to be erased
  // from; `tick` looks at it before the call.
  timer->deleted = true;
  if (timer->container) std::erase(*timer->container, timer);
  return true;
}

void LuaTimer::DeleteAll() {
  while (!timers().mapSnTimer.empty()) Delete(timers().mapSnTimer.begin()->first);
}

std::size_t LuaTimer::count() { return timers().mapSnTimer.size(); }

void LuaTimer::tick(float deltaTime, float unscale_deltatime) {
  Timers& all = timers();
  // The check comes before `done` exists, so a refused inner call leaves the outer tick's list and
  // flag alone.
  if (std::exchange(all.ticking, true)) throw StateError("a timer cannot advance the timers");
  const ScopeExit done([&] {
    all.executeTimers.clear();
    all.ticking = false;
  });
  all.scaled.advance(deltaTime, all.executeTimers);
  all.unscaled.advance(unscale_deltatime, all.executeTimers);
  for (const auto& timer : all.executeTimers) {
    const bool repeats = !timer->deleted && timer->invoke() && timer->cycle > 0;
    // Checked again because the callback may have deleted its own timer. Both clocks already stand
    // at the end of the tick, so a frame of 1 s runs a timer with a cycle of 100 once, not ten
    // times.
    if (repeats && !timer->deleted) {
      all.set_of(*timer).arm(timer, timer->cycle);
    } else {
      Delete(timer->sn);
    }
  }
}

void LuaTimer::describe(Class<LuaTimer>& c) {
  KEST_OPERATIONS(c, Delete, DeleteAll);
  c.operation("Add", overload<int, TimerCallback, bool, Value>(&Add)).defaults(false, nullptr);
  c.operation("Add", overload<int, int, TimerCallback, bool, Value>(&Add)).defaults(false, nullptr);
}

}  // namespace kest

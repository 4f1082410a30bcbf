/*
 * Eases a value through a coroutine, or steps a component evenly, switching it off at the end.
 */
#include "engine/tween.h"

#include "base/describe.h"
#include "engine/time.h"

namespace kest::engine {

Routine tween(float from, float to, float duration, TweenClock clock, Delegate<void(float)> apply) {
  const auto now = clock == TweenClock::Real ? &Time::precise_real_now : &Time::precise_now;
  const double start = now();
  for (ClockWait end(now, duration); true;) {
    co_await next_frame();
    if (end.is_over()) break;
    const float left = 1 - static_cast<float>(now() - start) / duration;
    // Halfway through, `left` is 0.5 and the value has covered 1 - 0.25, or 75 percent, of its
    // way.
    apply(lerp(from, to, 1 - left * left));
  }
  apply(to);
}

void Tween::restart() {
  elapsed_ = 0;
  set_enabled(true);
}

void Tween::on_update() {
  elapsed_ += Time::real_delta();
  if (elapsed_ < delay) return;
  const float factor = duration > 0 ? clamp01((elapsed_ - delay) / duration) : 1;
  // Disabled before the last call, so a `restart` made inside `OnUpdate` stays in force.
  if (factor == 1) set_enabled(false);
  OnUpdate(factor, factor == 1);
}

void Tween::describe(Class<Tween>& c) { KEST_OPERATIONS(c, restart, OnUpdate); }

}  // namespace kest::engine

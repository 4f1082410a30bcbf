/*
 * Holds one set of clocks for the whole program. `begin_frame` advances them, and
 * `next_fixed_step` is then called until it returns false, which also switches `delta` back from
 * the fixed step to the frame's own length.
 */
#include "engine/time.h"

#include "base/describe.h"
#include "base/math.h"

namespace kest::engine {
namespace {

using WallClock = std::chrono::system_clock;

struct Clocks {
  double now = 0;
  double real_now = 0;
  float delta = 0;
  float real_delta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::int64_t fixed_steps = 0;
  bool in_fixed_step = false;
  // Moved by `set_wall`, so it need not be the true time of the start.
  WallClock::time_point wall_at_start;
};

Clocks clocks;

WallClock::duration since_start() {
  return std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(clocks.real_now));
}

}  // namespace

float Time::delta() { return clocks.in_fixed_step ? kFixedStep : clocks.delta; }
float Time::now() { return static_cast<float>(clocks.now); }
double Time::precise_now() { return clocks.now; }
float Time::scale() { return clocks.scale; }
// Negative values and NaN fail the comparison and give 0, which halts game time.
void Time::set_scale(float scale) { clocks.scale = scale > 0 ? std::min(scale, 100.0f) : 0; }
float Time::real_delta() { return clocks.real_delta; }
float Time::real_now() { return static_cast<float>(clocks.real_now); }
double Time::precise_real_now() { return clocks.real_now; }
WallClock::time_point Time::wall() { return clocks.wall_at_start + since_start(); }
// Takes off the real time gone by, so that `wall` returns `reading` right now. With 50 seconds
// run, the start is put 50 seconds before it.
void Time::set_wall(WallClock::time_point reading) { clocks.wall_at_start = reading - since_start(); }
std::int64_t Time::frame() { return clocks.frame; }

void Time::reset() { clocks = {.wall_at_start = WallClock::now()}; }

void Time::begin_frame(double real_seconds) {
  // Only game time is capped, and before scaling: a stall of 2 seconds at scale 0.5 adds about
  // 0.17 to `now` but 2 to `real_now`.
  const double game_seconds = std::min(real_seconds, kLongestFrame) * clocks.scale;
  ++clocks.frame;
  clocks.real_delta = static_cast<float>(real_seconds);
  clocks.real_now += real_seconds;
  clocks.delta = static_cast<float>(game_seconds);
  clocks.now += game_seconds;
}

bool Time::next_fixed_step() {
  // Multiplies a step count rather than adding up steps, so rounding errors do not build up. With
  // `now` at 0.05, the steps at 0.02 and 0.04 are taken and the one at 0.06 waits.
  clocks.in_fixed_step = static_cast<double>(clocks.fixed_steps + 1) * kFixedStep <= clocks.now;
  if (clocks.in_fixed_step) ++clocks.fixed_steps;
  return clocks.in_fixed_step;
}

void Time::describe(Class<Time>& c) {
  KEST_GETTERS(c, delta, now, real_delta, real_now, frame);
  c.property("scale", &scale, &set_scale);
}

}  // namespace kest::engine

// The clocks, in seconds. They move only when the engine begins a frame, so a run can be driven by hand.
#pragma once

#include <chrono>
#include <cstdint>

#include "base/object.h"

namespace kest::engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  // After a stall the game loses time rather than take one huge step.
  static constexpr double kLongestFrame = 1.0 / 3;

  // Game time follows `scale`. During a fixed step `delta` is `kFixedStep`.
  static float delta();
  static float now();
  static double precise_now();
  static float scale();
  // Takes effect with the next frame. Kept within 0..100.
  static void set_scale(float scale);

  // Real time ignores `scale`.
  static float real_delta();
  static float real_now();
  static double precise_real_now();
  // The calendar clock: its reading at the start plus real time.
  static std::chrono::system_clock::time_point wall();
  static void set_wall(std::chrono::system_clock::time_point reading);

  // The first frame is 1.
  static std::int64_t frame();

  static void describe(Class<Time>& c);

 private:
  friend class Engine;
  static void reset();
  static void begin_frame(double real_seconds);
  // True while another fixed step is due in this frame.
  static bool next_fixed_step();
};

}  // namespace kest::engine

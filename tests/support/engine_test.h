// A bare engine with a hand-driven clock.
#pragma once

#include <gtest/gtest.h>

#include "base/math.h"
#include "engine/engine.h"
#include "support/log_capture.h"

namespace kest::test {

class EngineTest : public testing::Test {
 protected:
  void run_frames(int count, double step = 0.02) {
    for (int i = 0; i < count; ++i) the_engine.run_frame(step);
  }

  // Declared before the engine, so that it is made first and destroyed last, and hears what the
  // engine logs at its start and end.
  LogCapture log;
  engine::Engine the_engine;
};

// A distance equal to the tolerance passes. A failure prints both points.
inline testing::AssertionResult near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.to_string() << " is not near " << expected.to_string();
}

}  // namespace kest::test

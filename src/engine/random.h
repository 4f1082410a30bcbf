// The game's one random generator. A seed gives the same numbers on every system. Main thread only.
#pragma once

#include <cstdint>

#include "base/object.h"

namespace kest::engine {

class Random {
 public:
  static void seed(std::uint32_t seed);
  // Seeds, and makes the rest of the run ignore `seed`.
  static void pin(std::uint32_t seed);

  // From 0 up to 1.
  static float value();
  static float range(float low, float high);
  // `high` is excluded; an empty range gives `low`.
  static std::int32_t range(std::int32_t low, std::int32_t high);

  static void describe(Class<Random>& c);

 private:
  friend class Engine;
  static void reset();
};

}  // namespace kest::engine

#pragma once

#include <vector>

#include "base/math.h"

namespace kest::engine {

struct CurveKey {
  float time = 0, value = 0;
  KEST_FIELDS(time, value);
};

// A number that changes with time: straight between its keys, level outside them, and 0 without any.
struct Curve {
  std::vector<CurveKey> keys;  // in rising time
  KEST_FIELDS(keys);

  float evaluate(float time) const;

  static void describe(Class<Curve>& c);
};

}  // namespace kest::engine

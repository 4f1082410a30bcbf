/*
 * Reads a number off a list of timed keys by mixing the two around the given time.
 */
#include "engine/animation/curve.h"

#include "base/describe.h"
#include "engine/animation/keys.h"

namespace kest::engine {

float Curve::evaluate(float time) const {
  // sample_keys() must not get an empty list.
  if (keys.empty()) return 0;
  return sample_keys(keys, time, [](CurveKey a, CurveKey b, float part) { return lerp(a.value, b.value, part); });
}

void Curve::describe(Class<Curve>& c) { KEST_OPERATIONS(c, evaluate); }

}  // namespace kest::engine

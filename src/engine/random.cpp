#include "engine/random.h"

#include <random>

#include "base/describe.h"

namespace kest::engine {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so the ranges are cut here.
std::mt19937 generator;
bool pinned = false;

}  // namespace

void Random::seed(std::uint32_t seed) {
  if (!pinned) generator.seed(seed);
}

void Random::pin(std::uint32_t seed) {
  generator.seed(seed);
  pinned = true;
}

void Random::reset() {
  generator.seed();
  pinned = false;
}

float Random::value() { return static_cast<float>(generator() >> 8) * 0x1p-24f; }

float Random::range(float low, float high) { return low + (high - low) * value(); }

std::int32_t Random::range(std::int32_t low, std::int32_t high) {
  if (high <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<std::int32_t>(low + static_cast<std::int64_t>(generator() * count >> 32));
}

void Random::describe(Class<Random>& c) {
  KEST_OPERATIONS(c, seed, value);
  c.operation("range", overload<std::int32_t, std::int32_t>(&range));
  c.operation("range", overload<float, float>(&range));
}

}  // namespace kest::engine

/*
 * Reads a particle system's settings to estimate how long it runs, without simulating it.
 * `GetParticleDuration` gathers the systems on a node, `GetDuration` rates each, and `GetMaxValue`
 * reduces a curve to one number.
 */
#include "resources/effects/pel_particle_extension.h"

#include <algorithm>

#include "base/describe.h"

namespace kest {

float PelParticleExtension::GetMaxValue(const engine::RangedCurve& min_max_curve) {
  const auto first = [&](const engine::Curve& curve) {
    return curve.keys.empty() ? 0 : curve.keys.front().value * min_max_curve.multiplier;
  };
  switch (min_max_curve.mode) {
    case engine::RangeMode::Constant:
    case engine::RangeMode::TwoConstants:
      return min_max_curve.constant;
    case engine::RangeMode::Curve:
      return first(min_max_curve.curve);
    case engine::RangeMode::TwoCurves:
      return std::max(first(min_max_curve.curve), first(min_max_curve.curve_min));
  }
  // Reached only for a mode outside the cases above.
  return -1;
}

float PelParticleExtension::emitting_length(const engine::ParticleSystem& particle) {
  // With a delay of 0.5, a lifetime of 2 and a duration of 5 the result is 5.5; with a lifetime of
  // 7 it is 7.5.
  return GetMaxValue(particle.start_delay) + std::max(GetMaxValue(particle.start_lifetime), particle.duration);
}

float PelParticleExtension::GetDuration(const engine::ParticleSystem& particle, bool loop) {
  if (!particle.emission_enabled) return 0;
  if (particle.loop && !loop) return -1;
  if (GetMaxValue(particle.rate_over_time) > 0) return emitting_length(particle);
  // Without a rate over time the duration does not count: a delay of 0.5 and a lifetime of 2 give
  // 2.5.
  return GetMaxValue(particle.start_delay) + GetMaxValue(particle.start_lifetime);
}

float PelParticleExtension::GetParticleDuration(engine::Node& go, bool include_children, bool inactive, bool loop) {
  if (!include_children) {
    const auto* own = go.get<engine::ParticleSystem>();
    return own ? GetDuration(*own, loop) : -1;
  }
  // A looping system also yields -1, so any finite one outweighs it: -1 and 3 give 3.
  float longest = -1;
  for (const auto* particle : go.all_in_children<engine::ParticleSystem>(inactive)) {
    longest = std::max(longest, GetDuration(*particle, loop));
  }
  return longest;
}

void PelParticleExtension::describe(Class<PelParticleExtension>& c) {
  KEST_OPERATIONS(c, GetMaxValue, GetDuration, GetParticleDuration);
}

}  // namespace kest

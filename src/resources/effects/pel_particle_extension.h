// Estimates of how long particles last, in seconds.
#pragma once

#include "engine/node.h"
#include "engine/render/particle_system.h"

namespace kest {

class PelParticleExtension {
 public:
  // Of a curve only the first key is read.
  static float GetMaxValue(const engine::RangedCurve& min_max_curve);
  // 0 without emission; -1 for a looping system, unless `loop` asks for one round.
  static float GetDuration(const engine::ParticleSystem& particle, bool loop);
  // The longest `GetDuration` on, or on and below, the node; -1 if there is no particle system.
  static float GetParticleDuration(engine::Node& go, bool include_children, bool inactive, bool loop);

  // One round of a system that emits all the while.
  static float emitting_length(const engine::ParticleSystem& particle);

  static void describe(Class<PelParticleExtension>& c);
};

}  // namespace kest

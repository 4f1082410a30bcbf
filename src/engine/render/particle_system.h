// A source of particles. It keeps only a clock: the particles of any moment follow from that and from the settings,
// so they cost nothing unless they are drawn, and never touch the game's random generator.
#pragma once

#include <optional>
#include <vector>

#include "base/enum.h"
#include "base/math.h"
#include "engine/animation/curve.h"
#include "engine/component.h"

namespace kest::engine {

KEST_ENUM(RangeMode, std::int32_t, Constant, Curve, TwoCurves, TwoConstants);

// A particle setting: one number, one drawn between two, or either of these changing over the system's duration.
struct RangedCurve {
  float constant = 0;  // the upper one of two
  float constant_min = 0;
  RangeMode mode = RangeMode::Constant;
  Curve curve{};  // the upper one of two
  Curve curve_min{};
  float multiplier = 1;  // of the curves
  KEST_FIELDS(constant, constant_min, mode, curve, curve_min, multiplier);

  // `phase` is the part of the duration that has passed; `draw`, in 0..1, chooses between the lower and upper value.
  float evaluate(float phase, float draw) const;
};

struct Particle {
  Vector3 position;  // in the frame of the system's node
  float age = 0;     // 0 at birth, 1 at death
};

class ParticleSystem final : public Behaviour {
 public:
  float duration = 1;  // seconds of emission, after the start delay
  bool loop = false;
  bool play_on_enable = true;
  RangedCurve start_delay;
  RangedCurve start_lifetime{1};
  RangedCurve start_speed{1};
  bool emission_enabled = true;
  RangedCurve rate_over_time;  // particles a second
  int burst = 0;               // particles at the start of each round
  int max_particles = 1000;
  float simulation_speed = 1;
  float spread = 180;  // the widest angle between a particle's way and the node's up axis
  float radius = 0;    // how far along its way a particle is born
  float gravity = 0;
  KEST_FIELDS(duration, loop, play_on_enable, start_delay, start_lifetime, start_speed, emission_enabled,
              rate_over_time, burst, max_particles, simulation_speed, spread, radius, gravity);

  // Starts from the beginning, unless it is emitting already.
  void play();
  // Ends the emission; the particles live out their time.
  void stop();
  // Removes the particles born so far.
  void clear();
  // Started, and neither stopped nor at the end of its duration.
  bool is_emitting() const;
  // Seconds since `play`, at the simulation speed.
  float time() const { return time_; }

  // Replaces the content of `particles`.
  void get_particles(std::vector<Particle>& particles) const;
  int particle_count() const;

  static void describe(Class<ParticleSystem>& c);

 private:
  void on_enable() override;
  void on_disable() override;
  void on_update() override;
  float delay() const { return start_delay.evaluate(0, 0.5f); }
  std::optional<Particle> particle(float birth, int serial) const;

  float time_ = 0;
  // Only births between these two times count.
  float cleared_at_ = 0;
  float stopped_at_ = -1;
};

}  // namespace kest::engine

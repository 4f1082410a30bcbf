#include "engine/render/particle_system.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/time.h"

namespace kest::engine {
namespace {

// Bounds the work that wild settings can cause.
constexpr int kMostBirthsExamined = 10000;

// A number in 0..1 that depends only on its arguments.
float draw(int serial, std::uint32_t purpose) {
  std::uint32_t bits = static_cast<std::uint32_t>(serial) * 0x9e3779b9u + purpose * 0x85ebca6bu;
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  return static_cast<float>(bits >> 8) / (1 << 24);
}

// Evenly spread over a cone around the up axis.
Vector3 direction(int serial, float spread) {
  const float height = lerp(1, std::cos(spread * kDegToRad), draw(serial, 1));
  const float width = std::sqrt(1 - height * height);
  const float turn = draw(serial, 2) * 360 * kDegToRad;
  return {width * std::cos(turn), height, width * std::sin(turn)};
}

}  // namespace

float RangedCurve::evaluate(float phase, float draw) const {
  switch (mode) {
    case RangeMode::Curve:
      return curve.evaluate(phase) * multiplier;
    case RangeMode::TwoCurves:
      return lerp(curve_min.evaluate(phase), curve.evaluate(phase), draw) * multiplier;
    case RangeMode::TwoConstants:
      return lerp(constant_min, constant, draw);
    default:
      return constant;
  }
}

void ParticleSystem::play() {
  if (is_emitting()) return;
  time_ = cleared_at_ = 0;
  stopped_at_ = kInfinity;
}

void ParticleSystem::stop() { stopped_at_ = std::min(stopped_at_, time_); }

void ParticleSystem::clear() { cleared_at_ = time_; }

bool ParticleSystem::is_emitting() const { return time_ < stopped_at_ && (loop || time_ < delay() + duration); }

void ParticleSystem::on_enable() {
  if (play_on_enable) play();
}

void ParticleSystem::on_disable() {
  stop();
  clear();
}

void ParticleSystem::on_update() { time_ += std::max(0.0f, Time::delta() * simulation_speed); }

std::optional<Particle> ParticleSystem::particle(float birth, int serial) const {
  if (birth < cleared_at_ || birth >= stopped_at_ || birth > time_) return std::nullopt;
  const float phase = duration > 0 ? std::fmod(birth - delay(), duration) / duration : 0;
  const float lifetime = start_lifetime.evaluate(phase, draw(serial, 3));
  const float seconds = time_ - birth;
  if (!(seconds < lifetime)) return std::nullopt;
  const float travelled = radius + start_speed.evaluate(phase, draw(serial, 4)) * seconds;
  const Vector3 fall = Vector3::down * (gravity * seconds * seconds / 2);
  return Particle{direction(serial, spread) * travelled + fall, seconds / lifetime};
}

// Bursts and the steady stream are each walked from the latest birth backwards.
void ParticleSystem::get_particles(std::vector<Particle>& particles) const {
  particles.clear();
  const float running = time_ - delay();
  if (!emission_enabled || running < 0) return;
  const float oldest = time_ - std::max(start_lifetime.evaluate(0, 1), start_lifetime.evaluate(1, 1));
  int examined = 0;
  const auto add = [&](float since_start, int serial) {
    const float birth = delay() + since_start;
    if (birth < oldest || std::ssize(particles) >= max_particles || ++examined > kMostBirthsExamined) return false;
    if (const auto born = particle(birth, serial)) particles.push_back(*born);
    return true;
  };

  bool more = burst > 0;
  for (int round = loop && duration > 0 ? floor_to_int(running / duration) : 0; more && round >= 0; --round) {
    for (int i = 0; more && i < burst; ++i) more = add(static_cast<float>(round) * duration, ~(round % 64 * 1024 + i));
  }
  const float rate = rate_over_time.evaluate(0, 0.5f);
  if (!(rate > 0)) return;
  int serial = floor_to_int((loop ? running : std::min(running, duration)) * rate);
  while (serial > 0 && add(static_cast<float>(serial) / rate, serial)) --serial;
}

int ParticleSystem::particle_count() const {
  std::vector<Particle> particles;
  get_particles(particles);
  return static_cast<int>(particles.size());
}

void ParticleSystem::describe(Class<ParticleSystem>& c) {
  KEST_OPERATIONS(c, play, stop, clear);
  KEST_GETTERS(c, is_emitting, time, particle_count);
}

}  // namespace kest::engine

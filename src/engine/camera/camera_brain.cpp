/*
 * Each late update picks a virtual camera, asks it for its view, blends from the view shown before
 * if the choice changed, and writes the result to the node and its Camera. `shown_` carries the
 * unshaken view from frame to frame, so that shake never feeds into a blend.
 */
#include "engine/camera/camera_brain.h"

#include "base/describe.h"
#include "engine/camera/camera.h"
#include "engine/console.h"
#include "engine/live_list.h"
#include "engine/node.h"
#include "engine/time.h"

namespace kest::engine {
namespace {

constexpr float kDegreesPerAmplitude = 0.1f;

View blend(const View& from, const View& to, float part) {
  // Eases in and out: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the way, and half
  // the time gives half.
  const float eased = part * part * (3 - 2 * part);
  return {lerp(from.position, to.position, eased), slerp(from.rotation, to.rotation, eased),
          lerp(from.field_of_view, to.field_of_view, eased)};
}

// Waves that never fall into step look random, and leave the game's generator alone.
Quaternion shake(float amplitude, float frequency) {
  const double phase = Time::precise_now() * frequency * 360 * kDegToRad;
  const auto wave = [phase](double a, double b) {
    // The mean of two sines stays within -1 and 1, so an amplitude of 10 turns each axis by at
    // most one degree.
    return static_cast<float>(std::sin(phase * a) + std::sin(phase * b)) / 2;
  };
  return Quaternion::euler(Vector3{wave(1, 0.57), wave(0.83, 1.31), wave(0.41, 0.73)} *
                           (amplitude * kDegreesPerAmplitude));
}

}  // namespace

void CameraBrain::force_update(Action done) {
  forced_ = true;
  if (done) after_update_.push_back(std::move(done));
}

// A paused brain goes on from where it stood; one whose camera was switched off starts with a cut.
void CameraBrain::on_disable() {
  if (!node().active_in_hierarchy()) shown_.reset();
}

void CameraBrain::on_late_update() {
  auto* output = node().get<Camera>();
  VirtualCamera* chosen = output ? choose(*output) : nullptr;
  if (chosen) show(*chosen, *output);
  // Set after `show`, which compares the new choice with the previous one.
  live_camera_ = chosen;
  forced_ = false;
  // The list is emptied and `forced_` cleared before the callbacks run, so a callback that calls
  // `force_update` again is served by the next update. They run even if no camera was found.
  for (const Action& done : std::exchange(after_update_, {})) guarded(done);
}

VirtualCamera* CameraBrain::choose(const Camera& output) const {
  const Node& own_root = node().root();
  VirtualCamera* best = nullptr;
  std::pair<bool, int> best_rank;
  for (VirtualCamera* candidate : LiveList<VirtualCamera>::all()) {
    if (!Layers::includes(output.culling_mask, candidate->node().layer)) continue;
    // Pairs compare the tree first: priority 5 in the brain's own tree beats priority 100 outside
    // it. On a tie the later candidate replaces the earlier.
    const std::pair rank(candidate->node().is_below(own_root), candidate->priority);
    if (best && rank < best_rank) continue;
    best = candidate;
    best_rank = rank;
  }
  return best;
}

void CameraBrain::show(VirtualCamera& chosen, Camera& output) {
  if (forced_ || live_camera_ != &chosen || !shown_) {
    // Starting from the view last shown avoids a jump when a blend is interrupted. With no such
    // view the blend lasts 0 seconds, which is a cut.
    blend_from_ = shown_.value_or(View());
    blend_seconds_ = shown_ ? blend_time : 0;
    blend_elapsed_ = 0;
  }
  blend_elapsed_ += Time::delta();
  View view = chosen.update_view(Time::delta(), output.aspect());
  // The chosen camera goes on moving during a blend, so the goal is fresh each frame. The division
  // is reached only while the elapsed time is below `blend_seconds_`.
  if (is_blending()) view = blend(blend_from_, view, blend_elapsed_ / blend_seconds_);
  shown_ = view;

  const float amplitude = noise_amplitude + chosen.noise_amplitude;
  node().set_position(view.position);
  node().set_rotation(amplitude > 0 ? view.rotation * shake(amplitude, chosen.noise_frequency) : view.rotation);
  output.field_of_view = view.field_of_view;
}

void CameraBrain::describe(Class<CameraBrain>& c) {
  KEST_GETTERS(c, live_camera, is_blending);
  c.operation("force_update", &CameraBrain::force_update).defaults(nullptr);
}

}  // namespace kest::engine

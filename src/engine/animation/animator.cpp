/*
 * Moves the clock of one state on, poses the nodes through the skeleton, and then sends the events
 * that the step has passed. Each change of state goes through enter(), which picks the clip, sets
 * the clock and raises `entries_`; start_fade() then holds the pose on show to blend from. A
 * controller is adopted lazily: clip() and state() compare it with the adopted one and start over
 * in the default state if they differ. Listeners may change the state in the middle of an update,
 * so `entries_` is compared after events have been sent.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/console.h"
#include "engine/node.h"
#include "engine/time.h"

namespace kest::engine {
namespace {

constexpr float kFadeToNextSeconds = 0.1f;
// A step that spans more rounds of a looping clip fires the events of only this many.
constexpr int kMostRoundsInStep = 8;

std::shared_ptr<AnimationClip> clip_of(const AnimatorController& controller, std::string_view state) {
  const AnimatorState* refinement = controller.find_state(state);
  return controller.find_clip(refinement && !refinement->clip.empty() ? refinement->clip : state);
}

bool loops(const AnimationClip& clip) { return clip.loop && clip.length > 0; }

}  // namespace

bool Animator::has_state(std::string_view state) const { return controller && clip_of(*controller, state); }

// With a fade of 0 seconds the new pose has full weight from the next update on.
void Animator::play(std::string_view state, float offset) { cross_fade(state, 0, offset); }

void Animator::cross_fade(std::string_view state, float duration, float offset) {
  // This must come before enter(), while state_length() still tells of the old state: a duration
  // of 0.25 on leaving a clip of 2 seconds fades for 0.5. The call also adopts a newly set
  // controller, which would otherwise happen inside enter() and replace the state just chosen.
  const float seconds = duration * state_length();
  if (enter(state, offset)) {
    start_fade(seconds);
  } else {
    Console::warning(node().path() + " has no animation state \"" + std::string(state) + "\"");
  }
}

void Animator::replay() {
  // The copy keeps the name from being a view into `state_`, which enter() overwrites.
  if (clip()) play(std::string(state_));
}

void Animator::update(float seconds) {
  const auto played = clip();
  if (!played) return;
  const double from = time_;
  const float step = seconds * speed * state_speed();
  // A negative or non-finite step leaves the clock alone, so play never runs backwards.
  if (step > 0 && std::isfinite(step)) time_ += step;
  // A fade ignores the speed parameter, so that a frozen fighter still reaches the pose of its hit.
  fade_elapsed_ += std::max(0.0f, seconds * speed);

  // `time_` itself is not wrapped, so it keeps counting rounds for normalized_time() and the
  // events.
  const auto time = static_cast<float>(loops(*played) ? std::fmod(time_, played->length) : time_);
  const float weight = fade_elapsed_ < fade_seconds_ ? fade_elapsed_ / fade_seconds_ : 1;
  skeleton_.pose(node(), root_motion, played, time, weight);

  const unsigned entry = entries_;
  // Events follow the pose, so listeners find the nodes where this step has put them.
  if (time_ > from && !played->events.empty()) fire_events(*played, from, time_);
  // After a listener's change `time_` belongs to another state and says nothing about `played`. A
  // looping clip counts as over after its first round.
  const bool is_over = entry == entries_ && time_ >= played->length;
  if (is_over && !refinement_.next.empty() && enter(std::string(refinement_.next), 0)) start_fade(kFadeToNextSeconds);
}

const std::string& Animator::state() {
  adopt_controller();
  return state_;
}

std::shared_ptr<AnimationClip> Animator::clip() {
  adopt_controller();
  // Looked up on every call, so a changed override takes effect within the running state.
  for (const ClipOverride& each : overrides) {
    if (state_clip_ && each.original == state_clip_ && each.substitute) return each.substitute;
  }
  return state_clip_;
}

float Animator::state_length() {
  const auto played = clip();
  return played ? played->length : 0;
}

float Animator::normalized_time() {
  const float length = state_length();
  return length > 0 ? static_cast<float>(time_ / length) : 0;
}

void Animator::set_float(std::string_view name, float value) {
  if (const auto found = parameters_.find(name); found != parameters_.end()) {
    found->second = value;
  } else {
    parameters_.emplace(name, value);
  }
}

float Animator::get_float(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

// A pooled model must not carry its last user's state along.
void Animator::on_disable() {
  if (node().active_in_hierarchy()) return;
  // With nothing adopted, the next query or update starts over in the default state.
  adopted_ = nullptr;
  parameters_.clear();
  // Stops fire_events() if it was a listener that switched the node off.
  ++entries_;
}

void Animator::on_update() { update(real_time ? Time::real_delta() : Time::delta()); }

void Animator::adopt_controller() {
  if (controller && adopted_ == controller) return;
  // Set before enter(), whose call of state_length() comes back here and would otherwise recurse
  // without end.
  adopted_ = controller;
  state_.clear();
  state_clip_ = nullptr;
  fade_seconds_ = 0;
  if (!controller) return;
  const bool has_first = !controller->clips.empty() && controller->clips.front();
  if (!enter(controller->default_state, 0) && has_first) enter(controller->clips.front()->name, 0);
}

bool Animator::enter(std::string_view state, float offset) {
  // The clip is found before any member changes, so a failed entry leaves the current state whole.
  auto entered = controller ? clip_of(*controller, state) : nullptr;
  if (!entered) return false;
  const AnimatorState* refinement = controller->find_state(state);
  refinement_ = refinement ? *refinement : AnimatorState();
  state_ = state;
  state_clip_ = std::move(entered);
  // Measured after `state_clip_` is set, so it counts the new clip or its override: 0.5 into 2
  // seconds starts at 1.
  const float start = offset * state_length();
  time_ = start > 0 && std::isfinite(start) ? start : 0;
  ++entries_;
  return true;
}

void Animator::start_fade(float seconds) {
  skeleton_.hold();
  fade_seconds_ = seconds;
  fade_elapsed_ = 0;
}

float Animator::state_speed() const {
  const std::string& own = refinement_.speed_parameter;
  // Needs an adopted controller; update() makes sure of one by returning early when clip() is
  // null.
  const auto found = parameters_.find(own.empty() ? adopted_->speed_parameter : own);
  // A parameter that was never set counts as 1 here, though get_float() reads it as 0.
  return found == parameters_.end() ? 1 : found->second;
}

// Those in [from, to). A listener that changes the state, or switches the node off, ends the run.
void Animator::fire_events(const AnimationClip& played, double from, double to) {
  const unsigned entry = entries_;
  const double length = std::max(0.0f, played.length);
  // Starts one round early, because an event at the very end of a round falls due as the next
  // begins. With a length of 2 and `from` at 4, round 1 puts such an event at 2 + 2 = 4, which is
  // in range.
  const double first_round = loops(played) ? std::max(0.0, std::floor(from / length) - 1) : 0;
  for (int round = 0; round < (loops(played) ? kMostRoundsInStep : 1); ++round) {
    for (std::size_t i = 0; i < played.events.size() && entry == entries_; ++i) {
      const double due = (first_round + round) * length + clamp<double>(played.events[i].time, 0, length);
      if (!(due >= from && due < to)) continue;
      AnimationEvent event = played.events[i];
      event.clip_name = played.name;
      node().send_message(event.function, to_value(event));
    }
  }
}

void Animator::describe(Class<Animator>& c) {
  KEST_OPERATIONS(c, has_state, replay, update, set_float, get_float, set_bool, get_bool);
  KEST_GETTERS(c, state, clip, state_length, normalized_time);
  c.operation("play", &Animator::play).defaults(0.0f);
  c.operation("cross_fade", &Animator::cross_fade).defaults(0.0f);
}

}  // namespace kest::engine

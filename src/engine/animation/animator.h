// Plays the states of a controller on the nodes below it, one state at a time, and fires their clips' events.
// It begins in the default state whenever its node becomes active. Disabling it only holds it still.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"
#include "engine/component.h"

namespace kest::engine {

// Kept for content and scripts: bones carry effects and grabbed fighters, so they are posed whether seen or not.
KEST_ENUM(AnimatorCulling, std::int32_t, Always, SkipUnseenPoses, SkipUnseen);

// `substitute` plays wherever `original` would.
struct ClipOverride {
  std::shared_ptr<AnimationClip> original, substitute;
  KEST_FIELDS(original, substitute);
};

class Animator final : public Behaviour {
 public:
  std::shared_ptr<AnimatorController> controller;
  std::vector<ClipOverride> overrides;
  float speed = 1;
  bool real_time = false;   // ignores the time scale
  bool root_motion = true;  // whether tracks may move the animator's own node
  AnimatorCulling culling = AnimatorCulling::Always;
  KEST_FIELDS(controller, overrides, speed, real_time, root_motion, culling);

  bool has_state(std::string_view state) const;
  // `offset` is a part of the new state's length. An unknown state gives a warning and changes nothing.
  void play(std::string_view state, float offset = 0);
  // `duration` is a part of the length of the state that is left.
  void cross_fade(std::string_view state, float duration, float offset = 0);
  // The current state, from its beginning.
  void replay();
  // Moves on by `seconds` at the speed of play and poses the nodes; 0 only poses them.
  void update(float seconds);

  // During a cross-fade these tell of the new state. Without a state: empty, null and 0.
  const std::string& state();
  std::shared_ptr<AnimationClip> clip();
  float state_length();
  // 1 at the end of the clip's first round.
  float normalized_time();

  // Parameters need no declaring; one that was never set reads 0.
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  void set_bool(std::string_view name, bool value) { set_float(name, value ? 1 : 0); }
  bool get_bool(std::string_view name) const { return get_float(name) != 0; }

  static void describe(Class<Animator>& c);

 private:
  void on_disable() override;
  void on_update() override;
  void adopt_controller();
  bool enter(std::string_view state, float offset);
  void start_fade(float seconds);
  float state_speed() const;
  void fire_events(const AnimationClip& played, double from, double to);

  std::shared_ptr<AnimatorController> adopted_;  // the controller that the members below belong to
  Skeleton skeleton_;
  std::string state_;
  std::shared_ptr<AnimationClip> state_clip_;  // before overrides
  AnimatorState refinement_;
  double time_ = 0;       // seconds into the state
  unsigned entries_ = 0;  // tells whether a listener has changed the state
  float fade_seconds_ = 0, fade_elapsed_ = 0;
  std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace kest::engine

/*
 * Finds an animator's clips and states by name, and measures a clip in whole frames.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "base/describe.h"

namespace kest::engine {

double AnimationClip::whole_frames_length() const {
  if (!(frame_rate > 0)) return length;
  // At 30 frames a second, a length of 0.75 is 22.5 frames; that rounds to 22 and gives about
  // 0.733.
  return std::nearbyint(length * frame_rate) / static_cast<double>(frame_rate);
}

std::shared_ptr<AnimationClip> AnimatorController::find_clip(std::string_view clip_name) const {
  const auto found =
      std::find_if(clips.rbegin(), clips.rend(), [&](const auto& clip) { return clip && clip->name == clip_name; });
  return found == clips.rend() ? nullptr : *found;
}

const AnimatorState* AnimatorController::find_state(std::string_view state_name) const {
  // Unlike with clips, the first of a name wins. The pointer is good until `states` changes.
  const auto found = std::ranges::find(states, state_name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

void AnimatorController::describe(Class<AnimatorController>& c) { KEST_OPERATIONS(c, find_clip); }

}  // namespace kest::engine
